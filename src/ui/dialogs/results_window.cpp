/*
 * Builds the tabulated results window, either for the static result sets or for the time points of
 * the time history, together with two helpers that fill and create its read-only grids. A change
 * of result set or time refills all pages, while the member and displacement/force lists refill
 * only the member pages. Every fill stores its TextGrid in grids_ (joint displacements, reactions,
 * member-end forces, member-end displacements, along the member) before showing it, and pageAsTsv
 * reads the same grids, so the copied tables match what is shown. In dynamic mode, choosing a time
 * also writes the view's time point and recomputes the dynamic diagram points through the
 * document.
 */
#include "ui/dialogs/results_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "model/report_layout.h"
#include "ui/dialogs/copy_results_dialog.h"
#include "ui/dialogs/dialog_widgets.h"
#include "ui/document/project_document.h"
#include "ui/view/draw_adapter.h"

namespace vamora::ui {

namespace {

// Pixel sizes of the first column, of each other column and of every row.
constexpr int kFirstColumn = 40, kColumn = 105, kRow = 18;

// One hint per tab, indexed by the page number.
const char* const kHints[4] = {"Joint displacement in global coordinate system",
                               "Reactions in global coordinate system",
                               "Displacements in global, forces in local coord. system",
                               "Displacements and forces in local coord. system"};

}  // namespace

// Row 0 holds the titles; the data rows start at row 1. clear() removes the previous items first,
// data cells beyond the title count are dropped, and short rows leave their remaining cells empty.
void ShowGrid(QTableWidget* table, const TextGrid& grid) {
    const int columns = static_cast<int>(grid.titles.size());
    table->clear();
    table->setColumnCount(columns);
    table->setRowCount(grid.RowCount(2));
    const QColor face = table->palette().color(QPalette::Button);
    for (int c = 0; c < columns; ++c) {
        auto* item =
            new QTableWidgetItem(QString::fromStdString(grid.titles[static_cast<std::size_t>(c)]));
        // Title cells are enabled but not selectable, so the single-row selection can only land on
        // data rows.
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(face);
        table->setItem(0, c, item);
        table->setColumnWidth(c, c == 0 ? kFirstColumn : kColumn);
    }
    for (std::size_t r = 0; r < grid.rows.size(); ++r)
        for (int c = 0; c < columns && static_cast<std::size_t>(c) < grid.rows[r].size(); ++c) {
            // One space before the text, on one line, vertically centred.
            auto* item = new QTableWidgetItem(
                QLatin1Char(' ') +
                QString::fromStdString(grid.rows[r][static_cast<std::size_t>(c)]));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            // The first data column is shaded like the titles so it reads as a row header.
            if (c == 0) item->setBackground(face);
            table->setItem(static_cast<int>(r) + 1, c, item);
        }
    // Every row, the title row included, gets the same fixed height.
    for (int r = 0; r < table->rowCount(); ++r)
        table->setRowHeight(r, kRow);
    // A column is as wide as its texts need where the usual width would cut them off.
    for (int c = 0; c < columns; ++c)
        table->setColumnWidth(
            c, std::max(table->columnWidth(c),
                        static_cast<QAbstractItemView*>(table)->sizeHintForColumn(c)));
}

QTableWidget* MakeResultGrid(QWidget* parent, const char* name, QObject* keyFilter) {
    auto* t = new QTableWidget(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setWordWrap(false);
    // A selected row keeps the normal window colours.
    QPalette pal = t->palette();
    // Highlight colours are set to the normal base and text colours, so selecting a row does not
    // change how it looks.
    pal.setColor(QPalette::Highlight, pal.color(QPalette::Base));
    pal.setColor(QPalette::HighlightedText, pal.color(QPalette::Text));
    t->setPalette(pal);
    // Mouse events arrive at the viewport and not at the table, which is why eventFilter compares
    // the watched object against each grid's viewport.
    t->viewport()->installEventFilter(keyFilter);
    t->installEventFilter(keyFilter);  // Ctrl+C before the grid copies its current cell
    return t;
}

ResultsWindow::ResultsWindow(bool dynamic, ProjectDocument& document, TCrtez& view, QWidget* parent)
    : QDialog(parent), dynamic_(dynamic), document_(document), view_(view) {
    setObjectName(dynamic ? QStringLiteral("TfrmDinRezultati") : QStringLiteral("TfrmRezultati"));
    setWindowTitle(tr("Tabulated Results"));
    const TModel& m = document_.model();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    auto* bar = new QHBoxLayout;
    column->addLayout(bar);
    cboKombinacije = new QComboBox(this);
    cboKombinacije->setObjectName(dynamic ? QStringLiteral("cboTimeStep")
                                          : QStringLiteral("cboKombinacije"));
    if (dynamic) {
        // The loop runs from 0 to BrTimeStep inclusive, so BrTimeStep = 100 gives 101 entries.
        for (int k = 0; k <= m.Sistem.BrTimeStep; ++k)
            cboKombinacije->addItem(QStringLiteral("TIME: ") + QString::fromStdString(TimePointText(
                                                                   m, k, LocaleDecimalChar())));
    } else {
        // Load cases come first, then combinations; the list index goes straight into
        // source().index, so it counts the cases first and then the combinations.
        for (const auto& c : m.SlucajOpterecenja)
            cboKombinacije->addItem(QString::fromStdString(c.Naziv));
        for (const auto& c : m.KombOpterecenja)
            cboKombinacije->addItem(QString::fromStdString(c.Naziv));
    }
    cboKombinacije->setAccessibleName(dynamic ? tr("Time") : tr("Load case or combination"));
    cboStap = new QComboBox(this);
    cboStap->setObjectName(QStringLiteral("cboStap"));
    cboStap->setAccessibleName(tr("Member"));
    for (std::size_t i = 0; i < m.Konstrukcija.Stap.size(); ++i)
        cboStap->addItem(QStringLiteral("Member  %1").arg(i));
    cboUticaji = new QComboBox(this);
    cboUticaji->setObjectName(QStringLiteral("cboUticaji"));
    cboUticaji->setAccessibleName(tr("Displacements or forces"));
    cboUticaji->addItems({tr("Displacements"), tr("Forces")});
    // The along-member page starts on Forces; fillMemberPages treats index 1 as forces.
    cboUticaji->setCurrentIndex(1);
    btnPrint = new QPushButton(QIcon(QStringLiteral(":/icons/print.svg")), QString(), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnPrint->setToolTip(tr("Print"));
    btnPrint->setAccessibleName(tr("Print"));
    btnCopyToClip = new QPushButton(dynamic ? tr("Copy ") : tr("Copy"), this);
    btnCopyToClip->setObjectName(QStringLiteral("btnCopyToClip"));
    btnCopyTable = new QPushButton(tr("Copy Table"), this);
    btnCopyTable->setObjectName(QStringLiteral("btnCopyTable"));
    btnCopyTable->setToolTip(tr("Copy the tables of this page as tab-separated columns"));
    for (QWidget* w : std::initializer_list<QWidget*>{cboKombinacije, cboStap, cboUticaji, btnPrint,
                                                      btnCopyToClip, btnCopyTable})
        bar->addWidget(w);
    bar->addStretch(1);

    pgcRezultati = new QTabWidget(this);
    pgcRezultati->setObjectName(QStringLiteral("pgcRezultati"));
    column->addWidget(pgcRezultati, 1);
    const QStringList captions =
        dynamic ? QStringList{tr("Displ. of Joints"), tr("Reactions"),
                              tr("Displ and forc on memb end"), tr("Displ and forc along memb")}
                : QStringList{tr("&Displacements "), tr("&Reactions "),
                              tr("{u} and {f} on &member ends "), tr("{u} and {f} &along member")};
    auto* page0 = new QWidget;
    auto* page1 = new QWidget;
    auto* page2 = new QWidget;
    auto* page3 = new QWidget;
    stgPomjeranja = MakeResultGrid(page0, "stgPomjeranja", this);
    stgReakcije = MakeResultGrid(page1, "stgReakcije", this);
    stgSile = MakeResultGrid(page2, "stgSile", this);
    // Both member-end grids share page 2, one above the other.
    stgPom = MakeResultGrid(page2, "stgPom", this);
    stgPomjeranjaDuzStapa = MakeResultGrid(page3, "stgPomjeranjaDuzStapa", this);
    stgPomjeranja->setAccessibleName(tr("Joint displacements"));
    stgReakcije->setAccessibleName(tr("Reactions"));
    stgSile->setAccessibleName(tr("Forces on member ends"));
    stgPom->setAccessibleName(tr("Displacements of member ends"));
    stgPomjeranjaDuzStapa->setAccessibleName(tr("Values along the member"));
    (new QVBoxLayout(page0))->addWidget(stgPomjeranja);
    (new QVBoxLayout(page1))->addWidget(stgReakcije);
    auto* twin = new QVBoxLayout(page2);
    twin->addWidget(stgSile);
    twin->addWidget(stgPom);
    (new QVBoxLayout(page3))->addWidget(stgPomjeranjaDuzStapa);
    for (QWidget* p : {page0, page1, page2, page3})
        pgcRezultati->addTab(p, captions[pgcRezultati->count()]);
    if (dynamic) {
        // The active tab in bold on white, the others on the button face.
        pgcRezultati->setStyleSheet(
            QStringLiteral("QTabBar::tab:selected { background: white; font-weight: bold; }"));
    }

    lblHint = new QLabel(this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    QFont bold = lblHint->font();
    bold.setBold(true);
    lblHint->setFont(bold);
    column->addWidget(lblHint);
    if (!dynamic) {
        lblEquilibrium = new QLabel(this);
        lblEquilibrium->setObjectName(QStringLiteral("lblEquilibrium"));
        lblEquilibrium->setWordWrap(true);
        lblEquilibrium->setTextInteractionFlags(Qt::TextSelectableByMouse);
        lblEquilibrium->setAccessibleDescription(
            tr("Sums of the loads and reactions of the shown result set"));
        column->addWidget(lblEquilibrium);
    }

    if (dynamic) {
        // The view's time point is clamped into the list: TimeStep 250 with 101 entries selects
        // 100, and a negative value selects 0.
        const int step = std::clamp(view_.TimeStep, 0, std::max(cboKombinacije->count() - 1, 0));
        cboKombinacije->setCurrentIndex(step);
    } else if (cboKombinacije->count() > 0) {
        cboKombinacije->setCurrentIndex(0);
    }
    // The first fill runs before the connections below exist, so the index changes above neither
    // refill anything nor call timeChosen; opening the window leaves the view's time point
    // unchanged.
    fillJointPages();
    // The member index is set before the member pages fill; it is -1 when there are no members.
    cboStap->setCurrentIndex(cboStap->count() > 0 ? 0 : -1);
    fillMemberPages();

    connect(cboKombinacije, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The time point and the diagram points are updated before the grids are refilled.
        if (dynamic_) timeChosen(i);
        fillJointPages();
        fillMemberPages();
    });
    connect(cboStap, &QComboBox::currentIndexChanged, this, [this] { fillMemberPages(); });
    connect(cboUticaji, &QComboBox::currentIndexChanged, this, [this] { fillMemberPages(); });
    connect(pgcRezultati, &QTabWidget::currentChanged, this, &ResultsWindow::pageChanged);
    connect(btnCopyToClip, &QPushButton::clicked, this, [this] { openCopyDialog(false); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { openCopyDialog(true); });
    connect(btnCopyTable, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(pageAsTsv()); });

    pgcRezultati->setCurrentIndex(3);
    // pageChanged is also called directly, so the hint and the enabled lists are set even if
    // currentChanged does not fire.
    pageChanged(3);
    resize(640, 380);  // all four tabs in view
}

GridSource ResultsWindow::source() const {
    GridSource s;
    s.dynamic = dynamic_;
    // A negative index, as with an empty list, falls back to 0.
    s.index = std::max(cboKombinacije->currentIndex(), 0);
    return s;
}

void ResultsWindow::timeChosen(int index) {
    if (index < 0) return;
    view_.TimeStep = index;
    // The dynamic diagram points are recomputed through changeDisplayState for the chosen step,
    // with the document's message sink passed along.
    document_.changeDisplayState(
        [this, index](TModel& m) { DynamicStepPoints(m, index, document_.messages()); });
}

void ResultsWindow::fillJointPages() {
    const TModel& m = document_.model();
    const char sep = LocaleDecimalChar();
    grids_[0] = JointDisplacementGrid(m, source(), sep);
    grids_[1] = ReactionGrid(m, source(), sep);
    ShowGrid(stgPomjeranja, grids_[0]);
    ShowGrid(stgReakcije, grids_[1]);
    // lblEquilibrium exists only for static results, so the equilibrium line is built only in that
    // mode.
    if (lblEquilibrium)
        lblEquilibrium->setText(QString::fromStdString(EquilibriumText(m, source().index, sep)));
}

void ResultsWindow::fillMemberPages() {
    const TModel& m = document_.model();
    const char sep = LocaleDecimalChar();
    const int member = cboStap->currentIndex();
    grids_[2] = MemberEndForceGrid(m, source(), member, sep);
    grids_[3] = MemberEndDisplacementGrid(m, source(), member, sep);
    grids_[4] = AlongMemberGrid(m, source(), member, cboUticaji->currentIndex() == 1, sep);
    ShowGrid(stgSile, grids_[2]);
    ShowGrid(stgPom, grids_[3]);
    ShowGrid(stgPomjeranjaDuzStapa, grids_[4]);
}

void ResultsWindow::pageChanged(int page) {
    // The displacement/force choice applies only to the along-member page, and the member choice
    // only to the two member pages.
    cboUticaji->setEnabled(page == 3);
    cboStap->setEnabled(page == 2 || page == 3);
    // The time history's member-end page leaves the hint as it was.
    if (page >= 0 && page < 4 && !(dynamic_ && page == 2)) lblHint->setText(tr(kHints[page]));
}

QString ResultsWindow::pageAsTsv() const {
    switch (pgcRezultati->currentIndex()) {
        case 0:
            return QString::fromStdString(GridAsTsv(grids_[0]));
        case 1:
            return QString::fromStdString(GridAsTsv(grids_[1]));
        case 2:
            // Page 2 copies the force grid first, then a CRLF, then the displacement grid. Page 3,
            // and a missing page (-1), fall to the default branch.
            return QString::fromStdString(GridAsTsv(grids_[2]) + "\r\n" + GridAsTsv(grids_[3]));
        default:
            return QString::fromStdString(GridAsTsv(grids_[4]));
    }
}

CopyResultsDialog* ResultsWindow::openCopyDialog(bool printMode) {
    // While a copy dialog is open, it is returned as it is, in whatever mode it was opened.
    if (copy_) return copy_;
    // The dialog gets the view's time point as it stands at this call.
    copy_ = new CopyResultsDialog(
        dynamic_ ? CopyResultsDialog::Kind::Dynamic : CopyResultsDialog::Kind::Static, document_,
        view_.TimeStep, printMode, this);
    copy_->setAttribute(Qt::WA_DeleteOnClose);
    copy_->open();
    return copy_;
}

bool ResultsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // Only Ctrl on its own matches, so Ctrl+Shift+C passes through. Returning true stops the
        // grid from handling the key itself.
        if (k->modifiers() == Qt::ControlModifier &&
            (k->key() == Qt::Key_C || k->key() == Qt::Key_X)) {
            openCopyDialog(false);
            return true;
        }
    }
    // A right-button release on the viewport of any grid opens the copy dialog; the null check
    // skips grids that are not built yet.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        for (QTableWidget* t : {stgPomjeranja, stgReakcije, stgSile, stgPom, stgPomjeranjaDuzStapa})
            if (t && watched == t->viewport()) {
                openCopyDialog(false);
                return true;
            }
    }
    // Every other event goes on to the base class.
    return QDialog::eventFilter(watched, event);
}

void ResultsWindow::keyPressEvent(QKeyEvent* event) {
    // This catches the same keys when they reach the dialog itself rather than a filtered grid.
    if (event->modifiers() == Qt::ControlModifier &&
        (event->key() == Qt::Key_C || event->key() == Qt::Key_X)) {
        openCopyDialog(false);
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace vamora::ui
