/*
 * Builds and runs the load dialog: one tab page per load type, shared load-case and name fields
 * and, in full mode, the element target lists, the list of defined loads and the definition
 * buttons. Field values travel as a LoadForm. form() reads every page, setForm() writes one, and
 * BuildLoad, DefineLoad, AssignLoad, RemoveLoads and ApplyLoadOnElements turn them into model
 * edits run through the document's apply(). After each edit, refill() or refreshAssigned() reloads
 * the lists from the model, and window activation refills them as well. An application-wide event
 * filter routes the keys Q, W and A, and an optional sketch window follows the active page and
 * direction.
 */
#include "ui/dialogs/load_dialog.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "model/assignment.h"
#include "model/load_edits.h"
#include "ui/dialogs/dialog_widgets.h"
#include "ui/dialogs/element_targets.h"
#include "ui/dialogs/load_sketch_window.h"
#include "ui/dialogs/number_edit.h"
#include "ui/document/project_document.h"

namespace vamora::ui {

namespace {

// Appends the new page as the next tab, so pages take indices in call order; LoadPage casts of the
// tab index depend on that order.
QWidget* addPage(QTabWidget* tabs, const char* name, const QString& title) {
    auto* w = new QWidget(tabs);
    w->setObjectName(QString::fromLatin1(name));
    tabs->addTab(w, title);
    return w;
}

QComboBox* combo(QWidget* parent, const char* name, const QStringList& items, int current,
                 const QString& accessible) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    c->setCurrentIndex(current);
    c->setAccessibleName(accessible);
    return c;
}

/// The elements selected in the drawing that still exist, in index order.
std::vector<int> drawingSelection(const std::vector<std::int32_t>& selected, int count) {
    // Drops indices outside 0..count-1, then sorts and removes duplicates; e.g. selected {4, -1,
    // 2, 4, 9} with count 5 gives {2, 4}.
    std::vector<int> rows;
    for (int i : selected)
        if (i >= 0 && i < count) rows.push_back(i);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

}  // namespace

// Order matters here: buildPages() must run before the layout builders and the connections, which
// use pages, loadCase, name and hint, and every button must exist before buildFullModeParts() or
// enterElementMode() places or hides it.
LoadDialog::LoadDialog(WindowParts& parts, Mode mode, QWidget* parent)
    : QDialog(parent), parts_(parts), mode_(mode) {
    setObjectName(QStringLiteral("TfrmOpterecenje"));
    setWindowTitle(mode == Mode::Full       ? tr("Load on Joint/Member")
                   : mode == Mode::OnJoints ? tr("Load on Joint")
                                            : tr("Load on Member"));
    buildPages();
    targets = new ElementTargets("lstPridruzenaOptStap", "lstPridruzenaOptCvor",
                                 tr("Assigned Loads :"), this);
    defined = new QListWidget(this);
    defined->setObjectName(QStringLiteral("lstDefOpterecenja"));
    defined->setAccessibleName(tr("Defined Loads"));
    define = MakeButton(this, "btnDefinisi", tr("&Define"));
    deleteAll = MakeButton(this, "btnIzbrisiOpt", tr("D&elete All !"));
    assign = MakeButton(this, "btnPridruzi", tr("&Assign"));
    remove = MakeButton(this, "btnIzbrisi", tr("&Delete"));
    help = MakeButton(this, "btnPomoc", tr("&Help"));
    ok = MakeButton(this, "btnOK", tr("&OK"));
    // The element modes still create targets, defined and the other buttons and keep their
    // connections; they are only hidden and left out of the layout.
    if (mode_ == Mode::Full)
        buildFullModeParts();
    else
        enterElementMode();

    connect(targets, &ElementTargets::elementsChanged, this, &LoadDialog::refreshAssigned);
    // Shows the first selected assigned load of the chosen kind; passing true for joints tells
    // ShowLoad the load was read from a joint's list.
    connect(targets, &ElementTargets::assignedChosen, this, [this](ElementKind kind) {
        const std::vector<int> chosen = targets->selectedAssigned(kind);
        if (!chosen.empty()) showLoad(chosen.front(), kind == ElementKind::Joint);
    });
    // Both signals are connected because clicking the row that is already current emits no
    // currentRowChanged, while itemClicked still fires.
    connect(defined, &QListWidget::currentRowChanged, this,
            [this](int row) { showLoad(row, false); });
    connect(defined, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showLoad(defined->row(item), false); });
    // The same two buttons serve both modes; in the element modes define reads "Apply Load" and
    // deleteAll reads "Close".
    connect(define, &QPushButton::clicked, this, [this] {
        if (mode_ == Mode::Full)
            defineLoad();
        else
            applyLoad(true);
    });
    connect(deleteAll, &QPushButton::clicked, this, [this] {
        if (mode_ == Mode::Full)
            deleteAllLoads();
        else
            reject();
    });
    connect(assign, &QPushButton::clicked, this, &LoadDialog::assignLoad);
    connect(remove, &QPushButton::clicked, this, &LoadDialog::removeLoads);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(hint, &QPushButton::clicked, this, &LoadDialog::openSketch);
    connect(help, &QPushButton::clicked, this, [this] { ShowHelpPage(this, "main1.htm"); });

    // done() writes these keys; the saved position is used only when both are present.
    SettingsStore& settings = parts_.document->settings();
    const auto left = settings.readInt("FormLoadLeft");
    const auto top = settings.readInt("FormLoadTop");
    if (left && top) move(*left, *top);

    refill();
    // showPage fires the page change even when that tab is already current, so the name field
    // receives the default name; in full mode with loads defined, showLoad(0) then replaces the
    // fields with the first load and its page.
    showPage(mode_ == Mode::OnJoints ? LoadPage::Point : LoadPage::Distributed);
    if (mode_ == Mode::Full && !parts_.document->model().Opterecenje.empty()) showLoad(0, false);
    // Installed on the application rather than the dialog, so key presses aimed at any child
    // control pass through eventFilter first; the destructor removes it.
    qApp->installEventFilter(this);
}

LoadDialog::~LoadDialog() {
    qApp->removeEventFilter(this);
}

void LoadDialog::buildPages() {
    pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pgcOpterecenje"));
    pointPage = addPage(pages, "tbsKoncentrisano", tr("Point"));
    distributedPage = addPage(pages, "tbsRaspodjeljeno", tr("Distributed"));
    temperaturePage = addPage(pages, "tbsTemperatura", tr("Temperature"));
    settlementPage = addPage(pages, "tbsPomjeranje", tr("Support Settlement"));

    auto* pf = new QFormLayout(pointPage);
    pointDirection =
        combo(pointPage, "cboPravacKonc", {tr("Local "), tr("Global")}, 1, tr("Coordinate system"));
    pointPosition =
        combo(pointPage, "cboPolozajK", {tr("Absolute"), tr("Relative")}, 0, tr("Position"));
    forceX = MakeNumberEdit(pointPage, "edtSilaX", true);
    forceY = MakeNumberEdit(pointPage, "edtSilaY", true);
    moment = MakeNumberEdit(pointPage, "edtMomenatM", true);
    pointA = MakeNumberEdit(pointPage, "edtaSile", true);
    pf->addRow(tr("Coord. system. :"), pointDirection);
    pf->addRow(tr("Position :"), pointPosition);
    pf->addRow(tr("Force X="), forceX);
    pf->addRow(tr("Force Y="), forceY);
    pf->addRow(tr("Moment M="), moment);
    pf->addRow(tr("a="), pointA);

    auto* df = new QFormLayout(distributedPage);
    // Index 3, Global Y, is the default. The index order must match distributedSketch and the
    // KOORD_ picture numbers, where 4 and 5 are the projected directions.
    distDirection = combo(distributedPage, "cboPravacKont",
                          {tr("Local X"), tr("Local Y"), tr("Global X"), tr("Global Y"),
                           tr("Global X (projection)"), tr("Global Y (projection)")},
                          3, tr("Coordinate system"));
    // Index 2, On member, is the value positionChanged tests and copyP1ToP2 sets.
    distPosition = combo(distributedPage, "cboPolozaj",
                         {tr("Absolute"), tr("Relative"), tr("On member")}, 0, tr("Position"));
    p1 = MakeNumberEdit(distributedPage, "edtW1", true);
    p2 = MakeNumberEdit(distributedPage, "edtW2", true);
    a = MakeNumberEdit(distributedPage, "edta", true);
    b = MakeNumberEdit(distributedPage, "edtb", true);
    df->addRow(tr("Coord. system. :"), distDirection);
    df->addRow(tr("Position :"), distPosition);
    df->addRow(tr("p1= "), p1);
    df->addRow(tr("p2= "), p2);
    df->addRow(tr("a= "), a);
    df->addRow(tr("b= "), b);

    // The third column holds the units, and the stretch on row 2 keeps both fields at the top.
    auto* tg = new QGridLayout(temperaturePage);
    to = MakeNumberEdit(temperaturePage, "edtTempRav", true);
    dth = MakeNumberEdit(temperaturePage, "edtTempNeRav", true);
    auto* toLabel = new QLabel(tr("to = "), temperaturePage);
    auto* dthLabel = new QLabel(tr("dt/h = "), temperaturePage);
    toLabel->setBuddy(to);
    dthLabel->setBuddy(dth);
    tg->addWidget(toLabel, 0, 0);
    tg->addWidget(to, 0, 1);
    tg->addWidget(new QLabel(tr("[K]"), temperaturePage), 0, 2);
    tg->addWidget(dthLabel, 1, 0);
    tg->addWidget(dth, 1, 1);
    tg->addWidget(new QLabel(tr("[K/m]"), temperaturePage), 1, 2);
    tg->setRowStretch(2, 1);

    auto* sg = new QGridLayout(settlementPage);
    // The pointer parameters are references, so each call fills its own member pair. The edit
    // starts disabled to match its unchecked box.
    auto settle = [&](int row, const char* check, const char* field, const QString& caption,
                      QCheckBox*& box, NumberEdit*& edit) {
        box = new QCheckBox(caption, settlementPage);
        box->setObjectName(QString::fromLatin1(check));
        edit = MakeNumberEdit(settlementPage, field, true);
        edit->setEnabled(false);
        edit->setAccessibleName(caption.trimmed());
        sg->addWidget(box, row, 0);
        sg->addWidget(edit, row, 1);
        // A component not prescribed holds 0.
        connect(box, &QCheckBox::toggled, this, [edit](bool on) {
            // Each row's lambda captures only its own edit pointer, so each box drives just its
            // own field.
            edit->setEnabled(on);
            if (!on) edit->setText(QStringLiteral("0"));
        });
    };
    settle(0, "chkPomX", "edtPomX", tr("X= "), checkX, settleX);
    settle(1, "chkPomY", "edtPomY", tr("Y= "), checkY, settleY);
    settle(2, "chkRotfi", "edtRotfi", tr("fi= "), checkFi, settleFi);
    sg->setRowStretch(3, 1);

    // The dialog, not a page, is the parent, so both the full and the element layouts can place
    // these shared controls.
    loadCase = new QComboBox(this);
    loadCase->setObjectName(QStringLiteral("cboSlucajOpt"));
    name = new QLineEdit(this);
    name->setObjectName(QStringLiteral("edtNazivOpt"));
    hint = MakeButton(this, "spbPolozajOpt", tr("Hint"));
    hint->setToolTip(tr("Show a sketch of the load's quantities"));

    // The tab index is cast to LoadPage, so the tab order must match the enum. Every page change,
    // whether made by the user or in code, overwrites the name with the page default, which is why
    // setForm writes the name after showPage.
    connect(pages, &QTabWidget::currentChanged, this, [this](int index) {
        name->setText(QString::fromLatin1(DefaultLoadName(static_cast<LoadPage>(index))));
        hint->setEnabled(static_cast<LoadPage>(index) != LoadPage::Settlement);
        updateSketch();
    });
    connect(pointDirection, &QComboBox::currentIndexChanged, this, &LoadDialog::updateSketch);
    connect(distDirection, &QComboBox::currentIndexChanged, this, &LoadDialog::updateSketch);
    connect(distPosition, &QComboBox::currentIndexChanged, this, &LoadDialog::positionChanged);
}

void LoadDialog::buildFullModeParts() {
    auto* root = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(pages);
    auto* shared = new QFormLayout;
    shared->addRow(tr("Load Case :"), loadCase);
    shared->addRow(tr("Load Name :"), name);
    left->addLayout(shared);
    left->addWidget(hint, 0, Qt::AlignLeft);
    left->addStretch(1);
    auto* definedLabel = new QLabel(tr("Defined Loads :"), this);
    definedLabel->setBuddy(defined);
    left->addWidget(definedLabel);
    left->addWidget(defined, 2);
    // The left column gets three stretch parts and the right column two.
    root->addLayout(left, 3);

    auto* right = new QVBoxLayout;
    right->addWidget(targets, 1);
    right->addLayout(DefinitionButtons(define, assign, remove, deleteAll, help, ok));
    root->addLayout(right, 2);
    resize(820, 540);
}

void LoadDialog::enterElementMode() {
    // Only the definition pages and two buttons: "Close" left, "Apply Load" right.
    const bool joints = mode_ == Mode::OnJoints;
    // Joints see Point and Settlement; members see Point, Distributed and Temperature.
    pages->setTabVisible(pages->indexOf(distributedPage), !joints);
    pages->setTabVisible(pages->indexOf(temperaturePage), !joints);
    pages->setTabVisible(pages->indexOf(settlementPage), joints);
    pages->setUsesScrollButtons(false);
    for (QWidget* w : std::initializer_list<QWidget*>{targets, defined, assign, ok, remove, help})
        w->hide();
    define->setText(tr("Apply Load"));
    deleteAll->setText(tr("Close"));
    auto* root = new QVBoxLayout(this);
    root->addWidget(pages);
    auto* shared = new QFormLayout;
    shared->addRow(tr("Load Case :"), loadCase);
    shared->addRow(tr("Load Name :"), name);
    root->addLayout(shared);
    root->addWidget(hint, 0, Qt::AlignLeft);
    root->addSpacing(7);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(deleteAll);
    row->addStretch(1);
    row->addWidget(define);
    row->addStretch(1);
    root->addLayout(row);
    setFixedWidth(330);
}

int LoadDialog::jedinice() const {
    return parts_.document->model().Sistem.Jedinice;
}

LoadForm LoadDialog::form() const {
    // A field whose value() is empty reads 0.0, so every LoadForm number is set.
    const auto num = [](const NumberEdit* e) { return e->value().value_or(0.0); };
    LoadForm f;
    // Correct only while the tab order matches LoadPage.
    f.page = static_cast<LoadPage>(pages->currentIndex());
    // An empty load-case combo reports -1, which is clamped to 0.
    f.loadCase = std::max(loadCase->currentIndex(), 0);
    f.name = name->text().toStdString();
    f.pointDirection = pointDirection->currentIndex();
    f.pointPosition = pointPosition->currentIndex();
    // The fields of every page are read, not just those of the active one.
    f.forceX = num(forceX);
    f.forceY = num(forceY);
    f.moment = num(moment);
    f.pointA = num(pointA);
    f.distDirection = distDirection->currentIndex();
    f.distPosition = distPosition->currentIndex();
    f.p1 = num(p1);
    f.p2 = num(p2);
    f.a = num(a);
    f.b = num(b);
    f.to = num(to);
    f.dth = num(dth);
    f.px = checkX->isChecked();
    f.py = checkY->isChecked();
    f.pt = checkFi->isChecked();
    f.sx = num(settleX);
    f.sy = num(settleY);
    f.sfi = num(settleFi);
    return f;
}

void LoadDialog::showPage(LoadPage page) {
    const int index = static_cast<int>(page);
    // setCurrentIndex emits nothing when the index is unchanged, so the signal is emitted by hand
    // to refresh the name, hint button and sketch.
    if (pages->currentIndex() == index)
        emit pages->currentChanged(index);  // the page change runs also for the same page
    else
        pages->setCurrentIndex(index);
}

void LoadDialog::setForm(const LoadForm& f) {
    // showPage runs first because its page change overwrites the name; f.name is then written over
    // it. Only the fields of f's page are written, and the other pages keep their values.
    showPage(f.page);
    // An out-of-range load case leaves the combo as it is.
    if (f.loadCase >= 0 && f.loadCase < loadCase->count()) loadCase->setCurrentIndex(f.loadCase);
    name->setText(QString::fromStdString(f.name));
    switch (f.page) {
        case LoadPage::Point:
            pointDirection->setCurrentIndex(f.pointDirection);
            pointPosition->setCurrentIndex(f.pointPosition);
            forceX->setValue(f.forceX, 2);
            forceY->setValue(f.forceY, 2);
            moment->setValue(f.moment, 2);
            pointA->setValue(f.pointA, 2);
            break;
        case LoadPage::Distributed:
            distDirection->setCurrentIndex(f.distDirection);
            distPosition->setCurrentIndex(f.distPosition);
            // positionChanged runs before a and b are written, so for On member it sets 0 and 1
            // and disables the fields, and then the stored values replace that text in the
            // disabled fields.
            positionChanged();
            p1->setValue(f.p1, 2);
            p2->setValue(f.p2, 2);
            a->setValue(f.a, 2);
            b->setValue(f.b, 2);
            break;
        case LoadPage::Temperature:
            to->setValue(f.to, 2);
            dth->setValue(f.dth, 2);
            break;
        case LoadPage::Settlement:
            // The boxes are set before the values. Unchecking a box resets its field to 0, which
            // the following setValue then overwrites.
            checkX->setChecked(f.px);
            checkY->setChecked(f.py);
            checkFi->setChecked(f.pt);
            // Settlements show three decimals; the other pages show two.
            settleX->setValue(f.sx, 3);
            settleY->setValue(f.sy, 3);
            settleFi->setValue(f.sfi, 3);
            break;
    }
    updateSketch();
}

void LoadDialog::showLoad(int index, bool fromJointList) {
    const auto& loads = parts_.document->model().Opterecenje;
    if (index < 0 || index >= static_cast<int>(loads.size())) return;
    // ShowLoad receives the load, the jedinice() value, the joint flag and the current form(), and
    // setForm writes back its result. An index outside the load list does nothing.
    setForm(ShowLoad(loads[static_cast<std::size_t>(index)], jedinice(), fromJointList, form()));
}

void LoadDialog::positionChanged() {
    // For On member (index 2), a and b become 0 and 1 and are locked. Any other position only
    // unlocks them and keeps their last text, e.g. the 0 and 1 left behind by On member.
    const bool onMember = distPosition->currentIndex() == 2;
    if (onMember) {
        a->setText(QStringLiteral("0"));
        b->setText(QStringLiteral("1"));
    }
    a->setEnabled(!onMember);
    b->setEnabled(!onMember);
}

void LoadDialog::copyP1ToP2() {
    p2->setText(p1->text());
    distPosition->setCurrentIndex(2);
    // Called directly as well, because the combo emits no change when its index is already 2.
    positionChanged();
}

// Rebuilds the combo and the list under signal blockers, so clearing and refilling them fires no
// showLoad or other handler. The old index is kept while it is still in range, otherwise 0 is
// used; e.g. row 5 stays current with 6 loads, but with 3 loads row 0 becomes current.
void LoadDialog::refill() {
    const TModel& m = parts_.document->model();
    targets->fillElements(static_cast<int>(m.Konstrukcija.Cvor.size()),
                          static_cast<int>(m.Konstrukcija.Stap.size()));
    {
        const QSignalBlocker block(loadCase);
        const int keep = loadCase->currentIndex();
        loadCase->clear();
        for (const TSlucajOpterecenja& c : m.SlucajOpterecenja)
            loadCase->addItem(QString::fromStdString(c.Naziv));
        loadCase->setCurrentIndex(keep >= 0 && keep < loadCase->count() ? keep : 0);
    }
    {
        const QSignalBlocker block(defined);
        const int keep = defined->currentRow();
        defined->clear();
        for (const TOpterecenje& o : m.Opterecenje)
            defined->addItem(QString::fromStdString(o.NazivOpterecenja));
        // After clear() an empty list keeps current row -1.
        if (defined->count() > 0)
            defined->setCurrentRow(keep >= 0 && keep < defined->count() ? keep : 0);
    }
    // Runs after the blockers end and after fillElements has reset the element lists.
    refreshAssigned();
}

// For members and joints alike, lists the loads CommonLoads finds for the elements selected in the
// targets and passes their indices with their names.
void LoadDialog::refreshAssigned() {
    const TModel& m = parts_.document->model();
    for (ElementKind kind : {ElementKind::Member, ElementKind::Joint}) {
        const std::vector<int> loads = CommonLoads(m, kind, targets->selectedElements(kind));
        QStringList names;
        for (int i : loads)
            names << QString::fromStdString(
                m.Opterecenje[static_cast<std::size_t>(i)].NazivOpterecenja);
        targets->setAssigned(kind, loads, names);
    }
}

bool LoadDialog::defineLoad() {
    ProjectDocument& doc = *parts_.document;
    // BuildLoad checks the form and reports to the document's messages; a refused form returns
    // false before any edit. Inside apply, a negative index from DefineLoad makes the edit return
    // false.
    const auto load = BuildLoad(form(), jedinice(), doc.messages());
    if (!load) return false;
    int index = -1;
    if (!doc.apply(tr("Define Load"), std::nullopt, [&](TModel& m, Messages&) {
            index = DefineLoad(m, *load);
            return index >= 0;
        }))
        return false;
    // refill keeps the old current row, so the new load is made current afterwards; the blocker
    // stops that from reloading it into the fields, which already hold it.
    refill();
    const QSignalBlocker block(defined);
    defined->setCurrentRow(index);
    return true;
}

bool LoadDialog::assignLoad() {
    // Works on the kind the targets currently show and on the current defined row, which is -1
    // when none is current. AssignLoad reports problems through msg, and the assigned lists are
    // refreshed whether or not the edit succeeds.
    const ElementKind kind = targets->kind();
    const std::vector<int> elements = targets->selectedElements(kind);
    const int iLoad = defined->currentRow();
    const bool done = parts_.document->apply(
        tr("Assign Load"), EditKind::Loads,
        [&](TModel& m, Messages& msg) { return AssignLoad(m, kind, elements, iLoad, msg); });
    refreshAssigned();
    return done;
}

bool LoadDialog::removeLoads() {
    // The loads to remove are the ones selected in the assigned list of the same kind as the
    // selected elements.
    const ElementKind kind = targets->kind();
    const std::vector<int> elements = targets->selectedElements(kind);
    const std::vector<int> loads = targets->selectedAssigned(kind);
    const bool done = parts_.document->apply(
        tr("Remove Loads"), EditKind::Loads,
        [&](TModel& m, Messages& msg) { return RemoveLoads(m, kind, elements, loads, msg); });
    refreshAssigned();
    return done;
}

bool LoadDialog::deleteAllLoads() {
    const bool done =
        parts_.document->apply(tr("Delete All Loads"), EditKind::Loads,
                               [](TModel& m, Messages&) { return DeleteAllLoadsEdit(m); });
    // Uses refill rather than refreshAssigned, so the defined list and the assigned lists both
    // follow the model.
    refill();
    return done;
}

bool LoadDialog::applyLoad(bool close) {
    ProjectDocument& doc = *parts_.document;
    // Unlike assignLoad, this targets the drawing's selection, OznacenCvor for joints or
    // OznacenStap for members, filtered by drawingSelection against the current counts. It closes
    // with accept only when close is set and the edit succeeds; the W and A keys pass false, so
    // the dialog stays open.
    const auto load = BuildLoad(form(), jedinice(), doc.messages());
    if (!load) return false;
    const TModel& model = doc.model();
    const bool joints = mode_ == Mode::OnJoints;
    const ElementKind kind = joints ? ElementKind::Joint : ElementKind::Member;
    const std::vector<int> elements =
        joints ? drawingSelection(model.Sistem.OznacenCvor,
                                  static_cast<int>(model.Konstrukcija.Cvor.size()))
               : drawingSelection(model.Sistem.OznacenStap,
                                  static_cast<int>(model.Konstrukcija.Stap.size()));
    const bool done = doc.apply(joints ? tr("Load on Joint") : tr("Load on Member"),
                                EditKind::Loads, [&](TModel& m, Messages& msg) {
                                    return ApplyLoadOnElements(m, *load, kind, elements, msg);
                                });
    if (done && close) accept();
    return done;
}

LoadSketchWindow* LoadDialog::openSketch() {
    // sketch_ is a QPointer and the sketch deletes itself on close, so after a close it reads null
    // and the next call creates a new window. updateSketch runs before show so the first paint
    // already has the right picture.
    if (!sketch_) sketch_ = new LoadSketchWindow(parts_.document->settings(), this);
    updateSketch();
    sketch_->show();
    sketch_->raise();
    return sketch_;
}

void LoadDialog::updateSketch() {
    if (!sketch_) return;
    // Picture names carry the combo index: KONC_0 or KONC_1 for local or global point loads, and
    // KOORD_0 to KOORD_5 for distributed directions. Settlement gets an empty name, which paints
    // only the frame.
    switch (static_cast<LoadPage>(pages->currentIndex())) {
        case LoadPage::Point:
            sketch_->setPicture(QStringLiteral("KONC_%1").arg(pointDirection->currentIndex()));
            break;
        case LoadPage::Distributed:
            sketch_->setPicture(QStringLiteral("KOORD_%1").arg(distDirection->currentIndex()));
            break;
        case LoadPage::Temperature:
            sketch_->setPicture(QStringLiteral("TEMPERATURA"));
            break;
        case LoadPage::Settlement:
            sketch_->setPicture(QString());
            break;
    }
}

bool LoadDialog::handleKey(int key) {
    // Q copies p1 to p2. W copies and then applies (element modes) or defines and assigns (full
    // mode). A applies or assigns without copying. Returning true consumes the key.
    switch (key) {
        case Qt::Key_Q:
            copyP1ToP2();
            return true;
        case Qt::Key_W:
            copyP1ToP2();
            if (mode_ != Mode::Full)
                applyLoad(false);
            else if (defineLoad())  // a refused definition assigns nothing
                assignLoad();
            return true;
        case Qt::Key_A:
            if (mode_ == Mode::Full)
                assignLoad();
            else
                applyLoad(false);
            return true;
        default:
            return false;
    }
}

bool LoadDialog::eventFilter(QObject* watched, QEvent* event) {
    // The keys Q, W and A reach the dialog before the focused control; the name field takes
    // them as letters.
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        auto* k = static_cast<QKeyEvent*>(event);
        // Shift and keypad flags are masked out, so Shift+Q still triggers the shortcut while
        // Ctrl+Q does not.
        const auto mods = k->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        // Only keys aimed at widgets in this dialog's window count, and none while a popup such as
        // an open combo list is up.
        if (w && w->window() == this && w != name && mods == Qt::NoModifier &&
            !QApplication::activePopupWidget() && handleKey(k->key()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool LoadDialog::event(QEvent* event) {
    // Back from a message box or another window: the lists follow the model, selections stay.
    if (event->type() == QEvent::WindowActivate) refill();
    return QDialog::event(event);
}

// Runs for accept and reject alike. It saves the position the constructor restores, and it closes
// an open sketch, which deletes it and stores the sketch's own position.
void LoadDialog::done(int result) {
    SettingsStore& settings = parts_.document->settings();
    settings.writeInt("FormLoadLeft", x());
    settings.writeInt("FormLoadTop", y());
    if (sketch_) sketch_->close();
    QDialog::done(result);
}

}  // namespace vamora::ui
