/*
 * Builds and drives the masses dialog, which changes the document's model only through
 * ProjectDocument::apply, so each button press becomes one document edit. The constructor lays out
 * the fields, the defined-mass list and an ElementTargets panel, pins both tab widgets to their
 * point and joint pages, and wires the buttons. Values flow from the fields through form() into
 * the model helpers (BuildMass, DefineMass, AssignMass, RemoveMasses, DeleteAllMassesEdit). They
 * come back through refill() and refreshAssigned(), which rebuild the lists from the model. The
 * window position is read from the settings on construction and written back in done().
 */
#include "ui/dialogs/mass_dialog.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "model/assignment.h"
#include "ui/dialogs/dialog_widgets.h"
#include "ui/dialogs/element_targets.h"
#include "ui/dialogs/number_edit.h"
#include "ui/document/project_document.h"

namespace vamora::ui {

MassDialog::MassDialog(WindowParts& parts, QWidget* parent) : QDialog(parent), parts_(parts) {
    setObjectName(QStringLiteral("TfrmMase"));
    setWindowTitle(tr("Masses"));

    pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pgcOpterecenje"));
    auto* point = new QWidget(pages);
    point->setObjectName(QStringLiteral("tbsKoncentrisano"));
    auto* spread = new QLabel(tr("This option will be enabled soon..."), pages);
    spread->setObjectName(QStringLiteral("tbsRaspodjeljeno"));
    pages->addTab(point, tr("Point"));
    pages->addTab(spread, tr("Distributed"));
    // The distributed tab is created but hidden; keepPage below also turns back any switch away
    // from the point page.
    pages->setTabVisible(1, false);

    auto* form = new QFormLayout(point);
    name = new QLineEdit(QString::fromLatin1(kDefaultMassName), point);
    name->setObjectName(QStringLiteral("edtNazivOpt"));
    direction = new QComboBox(point);
    direction->setObjectName(QStringLiteral("cboPravac"));
    direction->addItem(tr("Global"));
    // Direction, position and a are disabled so the user cannot change them, but showMass still
    // fills position and a from the chosen mass, and form() passes them on.
    direction->setEnabled(false);
    direction->setAccessibleName(tr("Coordinate system"));
    massX = MakeNumberEdit(point, "edtSilaX", false);
    massY = MakeNumberEdit(point, "edtSilaY", false);
    inertia = MakeNumberEdit(point, "edtMomenatM", false);
    positionA = MakeNumberEdit(point, "edtaSile", false);
    positionA->setEnabled(false);
    position = new QComboBox(point);
    position->setObjectName(QStringLiteral("cboPolozajK"));
    position->addItems({tr("Absolute"), tr("Relative")});
    position->setEnabled(false);
    position->setAccessibleName(tr("Position"));
    auto withUnit = [point](QWidget* field, const QString& unit) {
        auto* row = new QHBoxLayout;
        row->addWidget(field, 1);
        row->addWidget(new QLabel(unit, point));
        return row;
    };
    form->addRow(tr("Mass Name :"), name);
    form->addRow(tr("Coord. system. :"), direction);
    form->addRow(tr("Mass X="), withUnit(massX, tr("[ton]")));
    form->addRow(tr("Mass Y="), withUnit(massY, tr("[ton]")));
    form->addRow(tr("Moment of Inertia M="), withUnit(inertia, tr("[ton.m2]")));
    form->addRow(tr("a="), positionA);
    form->addRow(tr("Position :"), position);
    for (auto [field, caption] : {std::pair{massX, tr("Mass X")},
                                  {massY, tr("Mass Y")},
                                  {inertia, tr("Moment of Inertia M")}})
        field->setAccessibleName(caption);

    // The joint page is current and the member tab is hidden, so masses are assigned to joints
    // only.
    targets = new ElementTargets("lstPridruzeneMaseStap", "lstPridruzeneMaseCvor",
                                 tr("Assigned Masses :"), this);
    targets->setCurrentWidget(targets->jointPage);
    targets->setTabVisible(targets->indexOf(targets->memberPage), false);

    defined = new QListWidget(this);
    defined->setObjectName(QStringLiteral("lstDefMase"));
    defined->setAccessibleName(tr("Defined Masses"));
    define = MakeButton(this, "btnDefinisi", tr("&Define"));
    assign = MakeButton(this, "btnPridruzi", tr("&Assign"));
    remove = MakeButton(this, "btnIzbrisi", tr("&Delete"));
    deleteAll = MakeButton(this, "btnIzbrisiOpt", tr("D&elete All !"));
    ok = MakeButton(this, "btnOK", tr("&OK"));
    help = MakeButton(this, "btnPomoc", tr("&Help"));

    auto* root = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(pages);
    auto* definedLabel = new QLabel(tr("Defined Masses :"), this);
    definedLabel->setBuddy(defined);
    left->addWidget(definedLabel);
    left->addWidget(defined, 1);
    root->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(targets, 1);
    right->addLayout(DefinitionButtons(define, assign, remove, deleteAll, help, ok));
    root->addLayout(right, 1);
    resize(640, 460);

    keepPage(pages, point);
    keepPage(targets, targets->jointPage);
    connect(targets, &ElementTargets::elementsChanged, this, &MassDialog::refreshAssigned);
    // Picking in an assigned list shows the first of the picked masses; an empty pick leaves the
    // fields as they are.
    connect(targets, &ElementTargets::assignedChosen, this, [this](ElementKind kind) {
        const std::vector<int> chosen = targets->selectedAssigned(kind);
        if (!chosen.empty()) showMass(chosen.front(), true);
    });
    // Both signals are used: currentRowChanged does not fire for a click on the row that is
    // already current, and itemClicked covers that case, so clicking reloads the fields after they
    // were edited.
    connect(defined, &QListWidget::currentRowChanged, this,
            [this](int row) { showMass(row, false); });
    connect(defined, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showMass(defined->row(item), false); });
    connect(define, &QPushButton::clicked, this, &MassDialog::defineMass);
    connect(assign, &QPushButton::clicked, this, &MassDialog::assignMass);
    connect(remove, &QPushButton::clicked, this, &MassDialog::removeMasses);
    connect(deleteAll, &QPushButton::clicked, this, &MassDialog::deleteAllMasses);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, [this] { ShowHelpPage(this, "main2.htm"); });

    SettingsStore& settings = parts_.document->settings();
    const auto x = settings.readInt("FormLoadLeft");
    const auto y = settings.readInt("FormLoadTop");
    // Both coordinates must be stored for the window to be moved; a lone left or top value is
    // ignored.
    if (x && y) move(*x, *y);
    refill();
    // With at least one defined mass the fields start from the first one; otherwise they keep
    // their initial contents.
    if (!parts_.document->model().Masa.empty()) showMass(0, false);
}

void MassDialog::keepPage(QTabWidget* tabs, QWidget* page) {
    // Point masses on joints are all the mass matrix takes: the page stays where it is.
    connect(tabs, &QTabWidget::currentChanged, this, [this, tabs, page] {
        // Nothing to do when the kept page is already current.
        if (tabs->currentWidget() == page) return;
        {
            // The tab widget's signals are blocked while switching back, so currentChanged does
            // not fire for the restore and the message is shown once per attempt.
            const QSignalBlocker block(tabs);
            tabs->setCurrentWidget(page);
        }
        parts_.document->messages().information("This option will be enabled soon...");
    });
}

MassForm MassDialog::form() const {
    // An empty or unreadable field counts as 0 instead of failing; checking the values is left to
    // BuildMass, which receives this form in defineMass.
    const auto num = [](const NumberEdit* e) { return e->value().value_or(0.0); };
    MassForm f;
    f.name = name->text().toStdString();
    f.mx = num(massX);
    f.my = num(massY);
    f.irot = num(inertia);
    f.position = position->currentIndex();
    f.a = num(positionA);
    return f;
}

void MassDialog::showMass(int index, bool fromAssignedList) {
    const TModel& m = parts_.document->model();
    // Out-of-range indices, including -1 from a list with no current row, are ignored and leave
    // the fields unchanged.
    if (index < 0 || index >= static_cast<int>(m.Masa.size())) return;
    const MassForm f = ShowMass(m.Masa[static_cast<std::size_t>(index)], m.Sistem.Jedinice);
    name->setText(QString::fromStdString(f.name));
    massX->setValue(f.mx, 2);
    massY->setValue(f.my, 2);
    inertia->setValue(f.irot, 2);
    // Coming from an assigned list, the position becomes Absolute (index 0) and a becomes 0; from
    // the defined list, the mass's own position and a are shown.
    position->setCurrentIndex(fromAssignedList ? 0 : f.position);
    positionA->setValue(fromAssignedList ? 0.0 : f.a, 2);
}

void MassDialog::refill() {
    const TModel& m = parts_.document->model();
    targets->fillElements(static_cast<int>(m.Konstrukcija.Cvor.size()),
                          static_cast<int>(m.Konstrukcija.Stap.size()));
    {
        // Signals are blocked during the rebuild, so clearing and re-adding items does not call
        // showMass and overwrite what is typed in the fields.
        const QSignalBlocker block(defined);
        // The current row is restored when still in range, else the first row is used; e.g. with
        // row 3 current and only 2 masses left, row 0 becomes current.
        const int keep = defined->currentRow();
        defined->clear();
        for (const TMasa& mass : m.Masa)
            defined->addItem(QString::fromStdString(mass.NazivMase));
        if (defined->count() > 0)
            defined->setCurrentRow(keep >= 0 && keep < defined->count() ? keep : 0);
    }
    // The element lists were just refilled, so the assigned lists are rebuilt from the new
    // selection.
    refreshAssigned();
}

void MassDialog::refreshAssigned() {
    const TModel& m = parts_.document->model();
    // Both kinds are refreshed even though the member page is hidden. For each kind, CommonMasses
    // gives mass indices for the selected elements, and their names are looked up in Masa by those
    // indices.
    for (ElementKind kind : {ElementKind::Member, ElementKind::Joint}) {
        const std::vector<int> masses = CommonMasses(m, kind, targets->selectedElements(kind));
        QStringList names;
        for (int i : masses)
            names << QString::fromStdString(m.Masa[static_cast<std::size_t>(i)].NazivMase);
        targets->setAssigned(kind, masses, names);
    }
}

bool MassDialog::defineMass() {
    ProjectDocument& doc = *parts_.document;
    // On failure BuildMass yields nothing and reports through the document's messages; no edit is
    // made then.
    const auto mass = BuildMass(form(), doc.model().Sistem.Jedinice, doc.messages());
    if (!mass) return false;
    int index = -1;
    // The lambda stores the new index, and a negative index is returned as false; the dialog goes
    // on to refill and select only when apply returns true. No edit kind is passed here, unlike
    // assign and remove.
    if (!doc.apply(tr("Define Mass"), std::nullopt, [&](TModel& m, Messages&) {
            index = DefineMass(m, *mass);
            return index >= 0;
        }))
        return false;
    refill();
    // The new mass becomes current with signals blocked, so the typed values stay in the fields
    // instead of being reloaded through showMass.
    const QSignalBlocker block(defined);
    defined->setCurrentRow(index);
    return true;
}

bool MassDialog::assignMass() {
    const ElementKind kind = targets->kind();
    const std::vector<int> elements = targets->selectedElements(kind);
    // The current defined row is the mass to assign, -1 when none is current; it is passed to
    // AssignMass as is, with the selected elements of the active kind.
    const int iMasa = defined->currentRow();
    const bool done = parts_.document->apply(
        tr("Assign Mass"), EditKind::Masses,
        [&](TModel& m, Messages& msg) { return AssignMass(m, kind, elements, iMasa, msg); });
    // The assigned lists are refreshed whether or not the edit succeeded.
    refreshAssigned();
    return done;
}

bool MassDialog::removeMasses() {
    const ElementKind kind = targets->kind();
    const std::vector<int> elements = targets->selectedElements(kind);
    const std::vector<int> masses = targets->selectedAssigned(kind);
    const bool done = parts_.document->apply(
        tr("Remove Masses"), EditKind::Masses,
        [&](TModel& m, Messages& msg) { return RemoveMasses(m, kind, elements, masses, msg); });
    // As in assignMass, the refresh runs on success and failure alike.
    refreshAssigned();
    return done;
}

bool MassDialog::deleteAllMasses() {
    const bool done =
        parts_.document->apply(tr("Delete All Masses"), EditKind::Masses,
                               [](TModel& m, Messages&) { return DeleteAllMassesEdit(m); });
    // Deleting all masses changes the defined list too, so the whole dialog is refilled, whereas
    // assign and remove only touch the assigned lists.
    refill();
    return done;
}

bool MassDialog::event(QEvent* event) {
    // The lists are rebuilt whenever the window becomes active, so model changes made while
    // another window had focus show up here.
    if (event->type() == QEvent::WindowActivate) refill();
    return QDialog::event(event);
}

// The position is stored whenever the dialog is finished through accept or reject; the constructor
// reads the same two keys back.
void MassDialog::done(int result) {
    SettingsStore& settings = parts_.document->settings();
    settings.writeInt("FormLoadLeft", x());
    settings.writeInt("FormLoadTop", y());
    QDialog::done(result);
}

}  // namespace vamora::ui
