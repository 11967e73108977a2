/*
 * Builds the study window from three parts, all reading one StudySession made from the model:
 * member tiles, a middle column of step buttons with two text boxes, and tabs holding three table
 * models and a pattern view. Each button handler calls one session operation and may fill the text
 * boxes from the session's matrices and vectors. It then calls refresh, which enables the buttons
 * from the session's StudyButtons, relabels, and redraws the tiles, tables and pattern. After step
 * 4, nodal forces or fixed displacements, suggest points a tooltip at the button for the session's
 * proposed next action. Closing runs the session's finish once.
 */
#include "ui/study/study_mode_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

#include "model/counting_progress.h"
#include "report/study_text.h"
#include "ui/dialogs/dialog_widgets.h"
#include "ui/study/dof_edit_dialog.h"
#include "ui/study/element_tiles.h"
#include "ui/study/matrix_pattern_view.h"
#include "ui/study/study_help_window.h"
#include "ui/study/study_tables.h"

namespace vamora::ui {

namespace {

/// The fixed-width font of the matrices, a point smaller than the system's, so that a row of
/// six element values and several columns of the system matrix fit beside each other.
QFont FixedFont() {
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Fonts of 8.5 points or less are kept, so a 10-point font becomes 9 and an 8-point one stays
    // 8.
    if (f.pointSizeF() > 8.5) f.setPointSizeF(f.pointSizeF() - 1);
    return f;
}

// The boxes are read-only and do not wrap, so long rows scroll sideways and the columns of the
// fixed-width texts stay aligned.
QPlainTextEdit* Memo(QWidget* parent, const char* name, const QString& accessible) {
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(QString::fromLatin1(name));
    m->setAccessibleName(accessible);
    m->setReadOnly(true);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setFont(FixedFont());
    return m;
}

}  // namespace

// sep_ takes the locale's decimal character once; the table models and every text built here
// format with it. The constructor ends with reset, so the window opens at the session's start
// state, on the first tab, with the tiles at the top.
StudyModeWindow::StudyModeWindow(const TModel& model, Messages& messages, const TCrtez& view,
                                 QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      session_(std::make_unique<StudySession>(model)),
      messages_(messages),
      view_(view),
      sep_(LocaleDecimalChar()) {
    setObjectName(QStringLiteral("TfStudyMode"));
    setWindowTitle(tr("Study Mode"));
    // Nothing is selected in the study's drawings.
    session_->model().Sistem.OznacenCvor.clear();
    session_->model().Sistem.OznacenStap.clear();

    auto* row = new QHBoxLayout(this);
    tiles_ = new ElementTiles(*session_, view_, this);
    tiles_->setFixedWidth(260);
    // A tile click goes through select, which changes the session's member before anything is
    // redrawn.
    connect(tiles_, &ElementTiles::memberClicked, this, &StudyModeWindow::select);
    row->addWidget(tiles_);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(buildMiddle());
    split->addWidget(buildTabs());
    // Only the tabs take extra width when the window grows.
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    // The element texts need about 90 characters; the system matrix gets the rest.
    split->setSizes(
        {QFontMetrics(FixedFont()).horizontalAdvance(QString(96, QLatin1Char('0'))), 1000});
    row->addWidget(split, 1);
    resize(1400, 900);
    reset();
}

// help_ is a QPointer, so it is null once the help window has been deleted. Closing it deletes it,
// because it sets WA_DeleteOnClose.
StudyModeWindow::~StudyModeWindow() {
    if (help_) help_->close();
}

QPushButton* StudyModeWindow::button(const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QWidget* StudyModeWindow::buildMiddle() {
    auto* middle = new QWidget(this);
    auto* column = new QVBoxLayout(middle);

    auto* analysis = new QComboBox(middle);
    analysis->setObjectName(QStringLiteral("cboAnalysis"));
    analysis->setAccessibleName(tr("Analysis"));
    analysis->addItem(tr("Static Analysis"));
    // The combo box holds a single item and is disabled, so static analysis is the only choice.
    analysis->setEnabled(false);
    column->addWidget(analysis);

    lblSelected_ = new QLabel(middle);
    lblSelected_->setObjectName(QStringLiteral("lblSelected"));
    lblProcessed_ = new QLabel(middle);
    lblProcessed_->setObjectName(QStringLiteral("lblProcessed"));
    lblPostProcessed_ = new QLabel(middle);
    lblPostProcessed_->setObjectName(QStringLiteral("lblPostProcessed"));
    auto* labels = new QHBoxLayout;
    for (QLabel* l : {lblSelected_, lblProcessed_, lblPostProcessed_})
        labels->addWidget(l);
    column->addLayout(labels);
    // The arrays are shown as the analysis holds them, whatever the display units.
    auto* units = new QLabel(tr("Values in the units of the analysis: kN, m, rad."), middle);
    units->setObjectName(QStringLiteral("lblUnits"));
    column->addWidget(units);

    auto* pre = new QGroupBox(tr("Pre-processing"), middle);
    pre->setObjectName(QStringLiteral("pnlPreProcessing"));
    pnlPre_ = pre;
    auto* preGrid = new QGridLayout(pre);
    const char* stepNames[4] = {"btnStep1", "btnStep2", "btnStep3", "btnStep4"};
    const QString stepCaptions[4] = {
        tr("Step1: Stiffness Matrix"), tr("Step2: Static Condensation"),
        tr("Step3: Transformation to global CS"), tr("Step4: Addition")};
    // k is captured by value, so button k calls preStep(k + 1): array indices 0..3 become steps
    // 1..4.
    for (int k = 0; k < 4; ++k) {
        btnStep_[static_cast<std::size_t>(k)] = button(stepNames[k], stepCaptions[k]);
        preGrid->addWidget(btnStep_[static_cast<std::size_t>(k)], k, 0);
        connect(btnStep_[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
                [this, k] { preStep(k + 1); });
    }
    btnAddNodalLoads_ = button("btnAddNodalLoads", tr("Add Nodal Forces"));
    btnSupportDisplVect_ = button("btnSupportDisplVect", tr("Form Fixed Displacements Vector"));
    btnSolveEquations_ = button("btnSolveEquations", tr("Solve system of equations"));
    preGrid->addWidget(btnAddNodalLoads_, 0, 1);
    preGrid->addWidget(btnSupportDisplVect_, 1, 1);
    // Row 2 of the second column stays empty, so Solve lines up with Step4.
    preGrid->addWidget(btnSolveEquations_, 3, 1);
    connect(btnAddNodalLoads_, &QPushButton::clicked, this, &StudyModeWindow::addNodalForces);
    connect(btnSupportDisplVect_, &QPushButton::clicked, this,
            &StudyModeWindow::formFixedDisplacements);
    connect(btnSolveEquations_, &QPushButton::clicked, this, &StudyModeWindow::solve);
    column->addWidget(pre);

    auto* post = new QGroupBox(tr("Post-processing"), middle);
    post->setObjectName(QStringLiteral("pnlPostProcessing"));
    pnlPost_ = post;
    auto* postGrid = new QGridLayout(post);
    const char* postNames[4] = {"btnPostStep1", "btnPostStep2", "btnPostStep3", "btnPostStep4"};
    const QString postCaptions[4] = {
        tr("Step1: Get Displacements"), tr("Step2: Transformation to local CS"),
        tr("Step3: Extract Condensed Displ."), tr("Step4: Calculate F-u along Element")};
    for (int k = 0; k < 4; ++k) {
        btnPostStep_[static_cast<std::size_t>(k)] = button(postNames[k], postCaptions[k]);
        // The four post-processing buttons form a 2×2 grid: k = 0 goes to (0,0), 1 to (0,1), 2 to
        // (1,0) and 3 to (1,1).
        postGrid->addWidget(btnPostStep_[static_cast<std::size_t>(k)], k / 2, k % 2);
        connect(btnPostStep_[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
                [this, k] { postStep(k + 1); });
    }
    column->addWidget(post);

    auto* prints = new QGroupBox(tr("Show"), middle);
    prints->setObjectName(QStringLiteral("pnlElementPrints"));
    pnlPrints_ = prints;
    auto* printGrid = new QGridLayout(prints);
    btnPrintLocalMatrix_ = button("btnPrintLocalMatrix", tr("Local stiffness matrix"));
    btnPrintTansformationMatrix_ =
        button("btnPrintTansformationMatrix", tr("Transformation matrix"));
    btnPrintGlobalStiffnessMatrix_ =
        button("btnPrintGlobalStiffnessMatrix", tr("Global stiffness matrix"));
    btnPrintLocalLoad_ =
        button("btnPrintLocalLoad", tr("Element load vector in local coord. sys."));
    btnPrintGlobalLoad_ = button("btnPrintGlobalLoad", tr("Element load in global coord. sys"));
    printGrid->addWidget(btnPrintLocalMatrix_, 0, 0);
    printGrid->addWidget(btnPrintTansformationMatrix_, 1, 0);
    printGrid->addWidget(btnPrintGlobalStiffnessMatrix_, 2, 0);
    printGrid->addWidget(btnPrintLocalLoad_, 0, 1);
    printGrid->addWidget(btnPrintGlobalLoad_, 1, 1);
    // These buttons only show what the session already holds for the selected member; they run no
    // step.
    connect(btnPrintLocalMatrix_, &QPushButton::clicked, this,
            [this] { showMatrix(session_->localMatrix()); });
    connect(btnPrintTansformationMatrix_, &QPushButton::clicked, this,
            [this] { showMatrix(session_->transformation()); });
    connect(btnPrintGlobalStiffnessMatrix_, &QPushButton::clicked, this,
            [this] { showMatrix(session_->globalMatrix()); });
    connect(btnPrintLocalLoad_, &QPushButton::clicked, this,
            [this] { showLoads(session_->localLoads()); });
    connect(btnPrintGlobalLoad_, &QPushButton::clicked, this,
            [this] { showLoads(session_->globalLoads()); });
    column->addWidget(prints);

    memElMatrix_ = Memo(middle, "memElMatrix", tr("Element matrix"));
    memElLoadVector_ = Memo(middle, "memElLoadVector", tr("Element vectors"));
    const int memoWidth =
        QFontMetrics(FixedFont()).horizontalAdvance(QString(92, QLatin1Char('0')));
    for (QPlainTextEdit* m : {memElMatrix_, memElLoadVector_})
        m->setMinimumWidth(std::min(memoWidth + 30, 760));
    lblElMatrix_ = new QLabel(middle);
    lblElMatrix_->setBuddy(memElMatrix_);
    lblElLoadVector_ = new QLabel(middle);
    lblElLoadVector_->setBuddy(memElLoadVector_);
    column->addWidget(lblElMatrix_);
    column->addWidget(memElMatrix_, 1);
    column->addWidget(lblElLoadVector_);
    column->addWidget(memElLoadVector_, 1);

    btnEditDof_ = button("btnEditDof", tr("Edit DOF array"));
    btnReset_ = button("btnReset", tr("Reset"));
    btnHelp_ = button("btnHelp", tr("Help"));
    btnClose_ = button("btnClose", tr("Close"));
    auto* bottom = new QHBoxLayout;
    for (QPushButton* b : {btnEditDof_, btnReset_, btnHelp_, btnClose_})
        bottom->addWidget(b);
    column->addLayout(bottom);
    connect(btnEditDof_, &QPushButton::clicked, this, &StudyModeWindow::openDofEditor);
    connect(btnReset_, &QPushButton::clicked, this, &StudyModeWindow::reset);
    connect(btnHelp_, &QPushButton::clicked, this, &StudyModeWindow::showHelp);
    // Close goes through accept and then done, which runs the session's finish.
    connect(btnClose_, &QPushButton::clicked, this, &QDialog::accept);
    return middle;
}

QTableView* StudyModeWindow::table(StudyTableModel* model, const char* name) {
    auto* t = new QTableView(this);
    t->setObjectName(QString::fromLatin1(name));
    t->setModel(model);
    t->setFont(FixedFont());
    t->setWordWrap(false);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every column has one fixed width, large enough for "-00000000.0000" plus 10 pixels. Because
    // the sections are fixed, refreshing the tables never resizes them.
    const int cell =
        QFontMetrics(FixedFont()).horizontalAdvance(QStringLiteral("-00000000.0000")) + 10;
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->horizontalHeader()->setDefaultSectionSize(cell);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->verticalHeader()->setDefaultSectionSize(QFontMetrics(FixedFont()).height() + 6);
    return t;
}

QWidget* StudyModeWindow::buildTabs() {
    pgc_ = new QTabWidget(this);
    pgc_->setObjectName(QStringLiteral("pgcSystem"));
    // The three models share the session and the decimal character; their Kind decides which array
    // each one shows.
    matrixModel_ = new StudyTableModel(StudyTableModel::Kind::SystemMatrix, *session_, sep_, this);
    forceModel_ = new StudyTableModel(StudyTableModel::Kind::Forces, *session_, sep_, this);
    displModel_ = new StudyTableModel(StudyTableModel::Kind::Displacements, *session_, sep_, this);
    redtSysStiffMat_ = table(matrixModel_, "redtSysStiffMat");
    redtGlobForceVec_ = table(forceModel_, "redtGlobForceVec");
    redtGlobalDisplVect_ = table(displModel_, "redtGlobalDisplVect");
    redtSysStiffMat_->setAccessibleName(tr("System stiffness matrix"));
    redtGlobForceVec_->setAccessibleName(tr("Global force vector"));
    redtGlobalDisplVect_->setAccessibleName(tr("Global displacement vector"));

    auto* matrixTab = new QWidget(pgc_);
    auto* matrixColumn = new QVBoxLayout(matrixTab);
    chkPlotStiffMat_ =
        new QCheckBox(tr("Print stiffness matrix as it is stored in memory"), matrixTab);
    chkPlotStiffMat_->setObjectName(QStringLiteral("chkPlotStiffMat"));
    matrixColumn->addWidget(chkPlotStiffMat_);
    auto* split = new QSplitter(Qt::Horizontal, matrixTab);
    split->addWidget(redtSysStiffMat_);

    patternPanel_ = new QWidget(split);
    patternPanel_->setObjectName(QStringLiteral("pnlMatrixPattern"));
    auto* patternColumn = new QVBoxLayout(patternPanel_);
    patternColumn->setContentsMargins(0, 0, 0, 0);
    auto* zoomRow = new QHBoxLayout;
    auto* zoomLabel = new QLabel(tr("Pattern of the matrix (Ctrl + wheel zooms):"), patternPanel_);
    auto* zoomOut = new QToolButton(patternPanel_);
    zoomOut->setObjectName(QStringLiteral("btnPatternZoomOut"));
    zoomOut->setText(QStringLiteral("\u2212"));
    zoomOut->setAccessibleName(tr("Zoom out"));
    zoomOut->setToolTip(tr("Zoom out"));
    auto* zoomIn = new QToolButton(patternPanel_);
    zoomIn->setObjectName(QStringLiteral("btnPatternZoomIn"));
    zoomIn->setText(QStringLiteral("+"));
    zoomIn->setAccessibleName(tr("Zoom in"));
    zoomIn->setToolTip(tr("Zoom in"));
    auto* fit = new QToolButton(patternPanel_);
    fit->setObjectName(QStringLiteral("btnPatternFit"));
    fit->setText(tr("Fit"));
    fit->setToolTip(tr("Show the whole matrix"));
    zoomRow->addWidget(zoomLabel, 1);
    zoomRow->addWidget(zoomOut);
    zoomRow->addWidget(zoomIn);
    zoomRow->addWidget(fit);
    patternColumn->addLayout(zoomRow);
    patternScroll_ = new QScrollArea(patternPanel_);
    pattern_ = new MatrixPatternView(*session_, patternScroll_);
    patternScroll_->setWidget(pattern_);
    // The view is not resized to the scroll area, so its zoom sets its size and the area scrolls
    // it.
    patternScroll_->setWidgetResizable(false);
    patternScroll_->setBackgroundRole(QPalette::Dark);
    patternColumn->addWidget(patternScroll_, 1);
    split->addWidget(patternPanel_);
    matrixColumn->addWidget(split, 1);
    // The pattern panel is hidden until the stored-layout box is checked.
    patternPanel_->setVisible(false);
    connect(zoomOut, &QToolButton::clicked, pattern_, &MatrixPatternView::zoomOut);
    connect(zoomIn, &QToolButton::clicked, pattern_, &MatrixPatternView::zoomIn);
    connect(fit, &QToolButton::clicked, this, &StudyModeWindow::fitPattern);
    // Checking the box switches the matrix model to the stored layout and shows the pattern. The
    // splitter is then divided 55/45 of its width, using at least 200 pixels: a width of 1000
    // gives 550 and 450, and a width of 0 before layout gives 110 and 90.
    connect(chkPlotStiffMat_, &QCheckBox::toggled, this, [this, split](bool on) {
        matrixModel_->setStored(on);
        patternPanel_->setVisible(on);
        if (!on) return;
        const int total = std::max(split->width(), 200);
        split->setSizes({total * 55 / 100, total * 45 / 100});
        // The whole pattern once the panel has its size.
        QTimer::singleShot(0, this, &StudyModeWindow::fitPattern);
    });

    pgc_->addTab(matrixTab, tr("System Stiffness matrix"));
    pgc_->addTab(redtGlobForceVec_, tr("Global force vector"));
    pgc_->addTab(redtGlobalDisplVect_, tr("Global displacement vector"));
    return pgc_;
}

// The session selects first, so the refresh and the scroll use the new member. The text boxes are
// cleared because they held the previous member's data.
void StudyModeWindow::select(int member) {
    session_->select(member);
    clearMemos();
    tiles_->ensureVisible(member);
    refresh();
    scrollTablesToMember();
}

void StudyModeWindow::preStep(int n) {
    // When the session refuses the step, only the buttons and labels are brought up to date and
    // the text boxes are left unchanged.
    if (!session_->step(n, messages_)) {
        refresh();
        return;
    }
    switch (n) {
        case 1:
        case 2:
            showMatrix(session_->localMatrix());
            showLoads(session_->localLoads());
            break;
        case 3:
            showMatrix(session_->globalMatrix());
            showLoads(session_->globalLoads());
            break;
        // Step 4 adds into the system arrays, so only the tables change, and no element text is
        // shown.
        default:
            break;
    }
    refresh();
    if (n == 4) {
        scrollTablesToMember();
        suggest();
    }
}

void StudyModeWindow::postStep(int n) {
    if (session_->postStep(n, messages_)) {
        const TModel& m = session_->model();
        // Steps 1 to 3 show the selected member's end displacements q in the matrix box; step 4
        // shows the values along the member in the vector box. refresh runs whether or not the
        // step succeeded.
        if (n < 4) {
            const TStap& s = m.Konstrukcija.Stap[static_cast<std::size_t>(session_->selected())];
            memElMatrix_->setPlainText(
                QString::fromStdString(MemberDisplacementText(m, s.q, sep_)));
        } else {
            memElLoadVector_->setPlainText(
                QString::fromStdString(AlongMemberText(m, session_->selected(), sep_)));
        }
    }
    refresh();
}

void StudyModeWindow::addNodalForces() {
    // The force-vector tab is shown only when the session accepted; refresh and suggest run either
    // way.
    if (session_->addNodalForces()) pgc_->setCurrentIndex(1);
    refresh();
    suggest();
}

void StudyModeWindow::formFixedDisplacements() {
    if (session_->formFixedDisplacements()) pgc_->setCurrentIndex(2);
    refresh();
    suggest();
}

void StudyModeWindow::solve() {
    CountingProgress progress;
    const bool ok = session_->solve(messages_, progress);
    // The boxes are cleared because after solving they are relabelled for post-processing data.
    clearMemos();
    refresh();
    // The post-processing hint points at the whole panel rather than at one button.
    if (ok) hint(pnlPost_, QString::fromStdString(SuggestionHint(StudySuggestion::PostProcess)));
}

void StudyModeWindow::reset() {
    session_->reset();
    clearMemos();
    pgc_->setCurrentIndex(0);
    tiles_->scrollToTop();
    refresh();
}

void StudyModeWindow::suggest() {
    const StudySuggestion s = session_->suggestion();
    const QString text = QString::fromStdString(SuggestionHint(s));
    // PostProcess gives no hint here, because solve shows that hint itself.
    switch (s) {
        case StudySuggestion::AddNodalForces:
            pgc_->setCurrentIndex(1);
            hint(btnAddNodalLoads_, text);
            break;
        case StudySuggestion::FormFixedDisplacements:
            pgc_->setCurrentIndex(2);
            hint(btnSupportDisplVect_, text);
            break;
        case StudySuggestion::Solve:
            hint(btnSolveEquations_, text);
            break;
        case StudySuggestion::PostProcess:
        case StudySuggestion::None:
            break;
    }
}

// The text and its target are stored for lastHint and lastHintTarget before the tooltip is shown.
void StudyModeWindow::hint(QWidget* at, const QString& text) {
    lastHint_ = text;
    lastHintTarget_ = at;
    // The title and the text are trimmed and HTML-escaped, so a '<' or '&' in either shows
    // literally.
    const QString html = QStringLiteral("<b>%1</b><br>%2")
                             .arg(QString::fromLatin1(kHintTitle).trimmed().toHtmlEscaped(),
                                  text.trimmed().toHtmlEscaped());
    // The tooltip is anchored at the bottom centre of its target: a 200×30 button puts it at local
    // point (100,30).
    QToolTip::showText(at->mapToGlobal(QPoint(at->width() / 2, at->height())), html, at);
}

void StudyModeWindow::showMatrix(const TMatrica66& k) {
    memElMatrix_->setPlainText(QString::fromStdString(ElementMatrixText(k, sep_)));
}

void StudyModeWindow::showLoads(const TNizVektor6& loads) {
    memElLoadVector_->setPlainText(
        QString::fromStdString(ElementLoadText(session_->model(), loads, sep_)));
}

void StudyModeWindow::clearMemos() {
    memElMatrix_->clear();
    memElLoadVector_->clear();
}

void StudyModeWindow::refresh() {
    const StudyButtons b = session_->buttons();
    for (std::size_t k = 0; k < 4; ++k) {
        btnStep_[k]->setEnabled(b.step[k]);
        btnPostStep_[k]->setEnabled(b.postStep[k]);
    }
    btnAddNodalLoads_->setEnabled(b.addNodalForces);
    btnSupportDisplVect_->setEnabled(b.formFixedDisplacements);
    btnSolveEquations_->setEnabled(b.solve);
    btnPrintLocalLoad_->setEnabled(b.printLocalLoad);
    btnPrintGlobalLoad_->setEnabled(b.printGlobalLoad);
    // The post-processing panel is visible exactly when the pre-processing panel is not.
    pnlPre_->setVisible(b.preProcessingPanel);
    pnlPost_->setVisible(!b.preProcessingPanel);
    pnlPrints_->setVisible(b.elementPrints);
    // The same two boxes show the element's matrix and vectors before the solution and the
    // member's end displacements and values along it afterwards.
    lblElMatrix_->setText(b.preProcessingPanel ? tr("Element matrix:")
                                               : tr("Member end displacements q:"));
    lblElLoadVector_->setText(b.preProcessingPanel ? tr("Element load vectors:")
                                                   : tr("Values along the member:"));
    const int i = session_->selected();
    lblSelected_->setText(QString::fromStdString(SelectedLabel(i)));
    lblProcessed_->setText(QString::fromStdString(ProcessedLabel(session_->preProcessed(i))));
    lblPostProcessed_->setText(
        QString::fromStdString(PostProcessedLabel(session_->postProcessed(i))));
    tiles_->update();
    // Each table model re-reads the session, and then the pattern repaints from the same state.
    for (StudyTableModel* m : {matrixModel_, forceModel_, displModel_})
        m->refresh();
    pattern_->refresh();
}

// memberCode gives the equation numbers of the member's degrees of freedom. For example,
// {6,7,8,12,13,14} scrolls to row 6, while any negative entry, as in {-1,3,4,…}, makes the minimum
// negative and nothing scrolls.
void StudyModeWindow::scrollTablesToMember() {
    const auto code = session_->memberCode(session_->selected());
    const std::int32_t first = *std::min_element(code.begin(), code.end());
    if (first < 0) return;
    redtGlobForceVec_->scrollTo(forceModel_->index(first, 0));
    redtGlobalDisplVect_->scrollTo(displModel_->index(first, 0));
    // The matrix is scrolled only in the full layout, where index (first, first) is the member's
    // first diagonal entry.
    if (!matrixModel_->stored()) redtSysStiffMat_->scrollTo(matrixModel_->index(first, first));
}

// open returns at once. The dialog deletes itself on close, and each applied change refreshes the
// window and scrolls back to the member.
DofEditDialog* StudyModeWindow::openDofEditor() {
    auto* d = new DofEditDialog(*session_, messages_, view_, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    connect(d, &DofEditDialog::applied, this, [this] {
        refresh();
        scrollTablesToMember();
    });
    d->open();
    return d;
}

StudyHelpWindow* StudyModeWindow::showHelp() {
    // A new help window is made only when none exists. It is placed 40 pixels in from the window's
    // right edge and 80 down: a 1400-wide window and a 330-wide help window give x = 1030.
    if (!help_) {
        help_ = new StudyHelpWindow(this);
        help_->move(mapToGlobal(QPoint(width() - help_->width() - 40, 80)));
    }
    help_->show();
    help_->raise();
    return help_;
}

void StudyModeWindow::done(int result) {
    // finished_ makes finish run only once, even if done is reached again.
    if (!finished_) {
        finished_ = true;
        resultsFormed_ = session_->finish(messages_);
        if (help_) help_->close();
    }
    QDialog::done(result);
}

void StudyModeWindow::fitPattern() {
    // The whole pattern in the visible part of its panel.
    const QSize s = patternScroll_->viewport()->size();
    // The side is the viewport's smaller dimension less 2 pixels, so the square fits without
    // scroll bars: an 800×600 viewport gives fitTo(598).
    pattern_->fitTo(std::min(s.width(), s.height()) - 2);
}

}  // namespace vamora::ui
