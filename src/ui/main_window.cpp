/*
 * Builds and runs the program's main window around one ProjectDocument and its AnalysisRunner. The
 * constructor fills the shared parts_ bundle (window, document, view state, panels, lists, repaint
 * hook), which every action group receives, and then creates the groups in an order the menus and
 * toolbars depend on. Document signals drive repaints, list refills, the title and the enabled
 * state of actions. resultsChanged compares the computed-results flags with the last ones seen, so
 * lists are refilled only when a flag flips. An application-wide event filter sends this window's
 * key presses to handleKey before the focused control sees them. Placement and per-user values are
 * read at start and written on close.
 */
#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/actions/action_factory.h"
#include "ui/actions/analysis_actions.h"
#include "ui/actions/draw_actions.h"
#include "ui/actions/edit_actions.h"
#include "ui/actions/file_actions.h"
#include "ui/actions/generator_actions.h"
#include "ui/actions/help_actions.h"
#include "ui/actions/load_actions.h"
#include "ui/actions/popup_actions.h"
#include "ui/actions/result_actions.h"
#include "ui/actions/structure_actions.h"
#include "ui/actions/study_actions.h"
#include "ui/actions/tool_actions.h"
#include "ui/document/analysis_runner.h"
#include "ui/document/project_document.h"
#include "ui/view/drawing_panel.h"
#include "ui/view/result_lists.h"
#include "ui/view/status_panel.h"
#include "ui/view/structure_view.h"

namespace vamora::ui {

namespace {

// Joint radius as the settings dialog accepts it; the stored value is read with the same limits.
constexpr int kMinJointRadius = 2, kMaxJointRadius = 10;

// The bare letter of a key event, or 0.
int Letter(const QKeyEvent* k) {
    // Qt's key codes for A to Z are one contiguous range, so this also matches Shift+A or Ctrl+A;
    // handleKey checks the modifiers on its own.
    if (k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z) return k->key();
    return 0;
}

}  // namespace

MainWindow::MainWindow(const WindowServices& services, QWidget* parent)
    : QMainWindow(parent), services_(services) {
    setObjectName(QStringLiteral("TMainForm"));
    setMinimumSize(400, 400);
    setWindowIcon(QIcon(QStringLiteral(":/icons/vamora.svg")));
    // The document comes first because the runner below and every view and action group hold a
    // reference to it; services_ must carry non-null messages and settings pointers.
    document_ = std::make_unique<ProjectDocument>(*services_.messages, *services_.settings,
                                                  services_.chooseFile);
    runner_ = new AnalysisRunner(*document_, this);
    {
        // A missing value gives 3, and a stored value outside the dialog's range is clamped, e.g.
        // 15 becomes 10 and 1 becomes 2.
        const auto r = services_.settings->readInt("r_node");
        view_.r_cvora = std::clamp(r.value_or(3), kMinJointRadius, kMaxJointRadius);
    }

    parts_.window = this;
    parts_.document = document_.get();
    parts_.view = &view_;
    parts_.runner = runner_;
    // Action groups call this hook to redraw, which goes through MainWindow::repaint rather than a
    // plain widget repaint.
    parts_.repaint = [this] { repaint(); };

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    parts_.panel = new DrawingPanel(central);
    parts_.area = new StructureView(*document_, view_);
    parts_.panel->setArea(parts_.area);
    parts_.status = new StatusPanel(central);
    column->addWidget(parts_.panel, 1);
    column->addWidget(parts_.status);
    setCentralWidget(central);
    // The lists read parts_, so they are made only after the panel, area and status are in it.
    parts_.lists = new ResultLists(parts_, this);

    // The groups depend on each other in this order: buildMenus uses draw_, tools_, file_, edit_,
    // analysis_ and help_, and it creates menus.loadMass and the toolbar toggle actions.
    // LoadActions and buildToolbars need those, and buildToolbars also needs structure_.
    draw_ = new DrawActions(parts_, this);
    tools_ = new ToolActions(parts_, this);
    file_ = new FileActions(parts_, this);
    edit_ = new EditActions(parts_, this);
    analysis_ = new AnalysisActions(parts_, *draw_, this);
    help_ = new HelpActions(parts_, this);
    addActions({edit_->undo, edit_->redo});  // real shortcuts, window-wide
    buildMenus();
    structure_ = new StructureActions(parts_, this);
    new LoadActions(parts_, this);  // fills the Load/Mass menu and the element-load hook
    // Generator results replace the project just as File does, so they take the same reset path.
    connect(new GeneratorActions(parts_, this), &GeneratorActions::projectReplaced, this,
            &MainWindow::projectReplaced);  // templates, move, replicate
    buildToolbars();
    analysis_->addMenuItems();
    new ResultActions(parts_, this);  // result windows and the report, beside their neighbours
    new StudyActions(parts_, this);   // "Run in Study Mode", last in the Analysis menu

    StructureView* area = parts_.area;
    connect(area, &StructureView::pointerMoved, this, [this](QPoint pos) {
        // The text is worked out from the area's frame, the current model and whether snapping is
        // on, so it matches where a click would land.
        parts_.status->setCoordinates(
            CoordinateText(parts_.area->frame(), document_->model(), pos, tools_->snapping()));
    });
    connect(area, &StructureView::pressed, tools_, &ToolActions::press);
    auto* popups = new PopupActions(parts_, *tools_, *draw_, this);  // the drawing area's popups
    connect(area, &StructureView::rightReleased, popups, &PopupActions::rightReleased);
    connect(area, &StructureView::wheelZoom, this,
            [this](int direction, QPoint pos) { draw_->zoomStep(direction, pos); });
    connect(area, &StructureView::panBy, parts_.panel, &DrawingPanel::dragArea);
    connect(area, &StructureView::zoomAllRequested, draw_->zoomAll, &QAction::trigger);
    // Units set here go through setUnits, which the header lists among the changes that push no
    // undo step.
    connect(parts_.status, &StatusPanel::unitsChosen, document_.get(), &ProjectDocument::setUnits);

    ProjectDocument& doc = *document_;
    // The load-case list is refilled on every input change because an edit can add or remove
    // cases.
    connect(&doc, &ProjectDocument::modelChanged, this, [this] {
        parts_.lists->fillLoadCases();
        repaint();
    });
    connect(&doc, &ProjectDocument::resultsChanged, this, &MainWindow::resultsChanged);
    connect(&doc, &ProjectDocument::selectionChanged, area, &StructureView::selectionChanged);
    connect(&doc, &ProjectDocument::displayChanged, this, &MainWindow::repaint);
    connect(&doc, &ProjectDocument::titleChanged, this,
            [this] { setWindowTitle(document_->title()); });
    // The signal's bool is dropped; updateStates reads the lock state from the document through
    // each group.
    connect(&doc, &ProjectDocument::editingLockChanged, this, &MainWindow::updateStates);
    connect(file_, &FileActions::projectReplaced, this, &MainWindow::projectReplaced);

    // Installing the filter on the application makes key presses to any widget pass through
    // eventFilter, including widgets inside toolbars and lists.
    qApp->installEventFilter(this);
    resize(1000, 700);
    // resize first gives readPlacement a default geometry, which it uses as the minimum size on a
    // first start.
    readPlacement();
    resetView();
    parts_.lists->fillLoadCases();
    parts_.lists->fillModeList();
    parts_.lists->fillTimeList();
    // The startup state is set up directly; resultsChanged is not called here, so the last-seen
    // flags keep their initial values.
    parts_.lists->fillResultList(true);
    updateStates();
    setWindowTitle(doc.title());
}

MainWindow::~MainWindow() {
    // The filter is removed so the application never calls into a window that is being destroyed.
    qApp->removeEventFilter(this);
}

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    WindowMenus& menus = parts_.menus;
    QMenu* fileMenu = menus.file = bar->addMenu(tr("&File"));
    fileMenu->setObjectName(QStringLiteral("mnuFile"));
    fileMenu->addActions({file_->fileNew, file_->open, file_->save, file_->saveAs});
    fileMenu->addSeparator();
    fileMenu->addActions({file_->copyScreen, file_->exportPicture});
    fileMenu->addSeparator();
    // Each recent-file entry is its own action, added in the order file_ keeps them.
    for (QAction* a : file_->recent)
        fileMenu->addAction(a);
    fileMenu->addSeparator();
    fileMenu->addAction(file_->exit);

    QMenu* editMenu = menus.edit = bar->addMenu(tr("&Edit"));
    editMenu->setObjectName(QStringLiteral("mnuEdit"));
    editMenu->addActions({edit_->undo, edit_->redo});
    editMenu->addSeparator();
    editMenu->addActions({tools_->selectAll, tools_->clearSelection, tools_->deleteSelection});

    QMenu* viewMenu = menus.view = bar->addMenu(tr("&View"));
    viewMenu->setObjectName(QStringLiteral("mnuView"));
    QMenu* toolbars = viewMenu->addMenu(tr("Toolbars"));
    showStandard_ = MakeAction(this, "actPrikaziToolbarStandard", tr("Standard"),
                               tr("Show or hide the Standard toolbar"));
    showView_ =
        MakeAction(this, "actPrikaziToolbarView", tr("View"), tr("Show or hide the View toolbar"));
    showStructure_ = MakeAction(this, "actPrikaziToolbarStructure", tr("Structure"),
                                tr("Show or hide the Structure toolbar"));
    showStatus_ =
        MakeAction(this, "actPrikaziStatus", tr("Status Bar"), tr("Show or hide the status bar"));
    // All four start checked because the toolbars and the status panel start visible; the toggled
    // signals below keep each one in step.
    for (QAction* a : {showStandard_, showView_, showStructure_, showStatus_}) {
        a->setCheckable(true);
        a->setChecked(true);
    }
    toolbars->addActions({showStandard_, showView_, showStructure_});
    viewMenu->addAction(showStatus_);
    connect(showStatus_, &QAction::toggled, parts_.status, &QWidget::setVisible);

    QMenu* drawMenu = menus.draw = bar->addMenu(tr("&Draw"));
    drawMenu->setObjectName(QStringLiteral("mnuDraw"));
    // "Switch Load/Mass View" has no menu entry of its own: it is the key W.
    drawMenu->addActions({draw_->structure, draw_->load, draw_->mass, draw_->types});
    // The action is kept on the window so it still belongs to a widget without a menu entry;
    // handleKey triggers it for W.
    addAction(draw_->switchLoadMass);
    drawMenu->addSeparator();
    drawMenu->addActions({draw_->moment, draw_->shear, draw_->axial, draw_->reactions,
                          draw_->deformations, draw_->mode});
    drawMenu->addSeparator();
    drawMenu->addActions({draw_->numValues, draw_->showGrid, draw_->defineGrid});
    drawMenu->addSeparator();
    drawMenu->addActions({draw_->zoomPlus, draw_->zoomMinus, draw_->zoomAll, draw_->handMove,
                          draw_->ordinatePlus, draw_->ordinateMinus});
    drawMenu->addSeparator();
    drawMenu->addAction(draw_->settings);

    QMenu* structureMenu = menus.structure = bar->addMenu(tr("&Structure"));
    structureMenu->setObjectName(QStringLiteral("mnuStructure"));
    structureMenu->addActions({tools_->pointer, tools_->joint, tools_->member, tools_->moveJoint});
    structureMenu->addSeparator();
    structureMenu->addAction(tools_->snap);

    // This menu is left empty here; LoadActions fills it later in the constructor.
    menus.loadMass = bar->addMenu(tr("&Load/Mass"));
    menus.loadMass->setObjectName(QStringLiteral("mnuLoadMass"));

    QMenu* analysisMenu = menus.analysis = bar->addMenu(tr("&Analysis"));
    analysisMenu->setObjectName(QStringLiteral("mnuAnalysis"));
    // Only static analysis and Stop go in now; analysis_->addMenuItems, ResultActions and
    // StudyActions append their entries after this.
    analysisMenu->addActions({analysis_->staticAnalysis, analysis_->stop});

    QMenu* helpMenu = menus.help = bar->addMenu(tr("&Help"));
    helpMenu->setObjectName(QStringLiteral("mnuHelp"));
    helpMenu->addActions({help_->quickIntro, help_->about});
}

void MainWindow::buildToolbars() {
    // Each bar gets a fixed object name and 22-pixel icons and is docked in the given area.
    auto bar = [this](const char* name, const QString& title, Qt::ToolBarArea where) {
        auto* t = new QToolBar(title, this);
        t->setObjectName(QString::fromLatin1(name));
        t->setIconSize(QSize(22, 22));
        addToolBar(where, t);
        return t;
    };
    standardBar_ = bar("toolbarStandard", tr("Standard"), Qt::TopToolBarArea);
    standardBar_->addActions({file_->fileNew, file_->open, file_->save});
    standardBar_->addSeparator();
    standardBar_->addActions({edit_->undo, edit_->redo});
    standardBar_->addSeparator();
    standardBar_->addActions({structure_->coordinates, structure_->members});
    standardBar_->addSeparator();
    // The load-case combo from ResultLists sits in the toolbar itself, so switching cases needs no
    // dialog.
    standardBar_->addWidget(parts_.lists->loadCases());
    standardBar_->addSeparator();
    standardBar_->addAction(draw_->structure);
    standardBar_->addSeparator();
    standardBar_->addAction(analysis_->staticAnalysis);
    standardBar_->addSeparator();
    standardBar_->addActions(
        {draw_->moment, draw_->shear, draw_->axial, draw_->deformations, draw_->reactions});
    standardBar_->addWidget(parts_.lists->results());

    // The view bar on a row of its own, so the mode and time lists show on a usual screen.
    addToolBarBreak(Qt::TopToolBarArea);
    viewBar_ = bar("toolBarView", tr("View"), Qt::TopToolBarArea);
    viewBar_->addAction(draw_->settings);
    viewBar_->addSeparator();
    viewBar_->addActions({draw_->zoomMinus, draw_->zoomPlus});
    viewBar_->addSeparator();
    viewBar_->addAction(draw_->handMove);
    viewBar_->addSeparator();
    viewBar_->addAction(draw_->zoomAll);
    viewBar_->addSeparator();
    viewBar_->addActions({draw_->ordinateMinus, draw_->ordinatePlus});
    viewBar_->addSeparator();
    viewBar_->addAction(analysis_->modalAnalysis);
    viewBar_->addSeparator();
    viewBar_->addAction(draw_->mode);
    viewBar_->addWidget(parts_.lists->modes());
    viewBar_->addSeparator();
    viewBar_->addActions({analysis_->dynamicLoad, analysis_->runDinAn});
    viewBar_->addSeparator();
    viewBar_->addWidget(parts_.lists->timeLabel());
    viewBar_->addWidget(parts_.lists->timeSteps());

    structureBar_ = bar("KonstrukcijaTool", tr("Structure"), Qt::LeftToolBarArea);
    structureBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    structureBar_->addActions({tools_->pointer, tools_->joint, tools_->member, tools_->moveJoint,
                               draw_->defineGrid, draw_->showGrid, tools_->snap, tools_->selectAll,
                               tools_->clearSelection});
    // These connections can only be made here, once the bars exist; the check actions themselves
    // were made in buildMenus.
    connect(showStandard_, &QAction::toggled, standardBar_, &QWidget::setVisible);
    connect(showView_, &QAction::toggled, viewBar_, &QWidget::setVisible);
    connect(showStructure_, &QAction::toggled, structureBar_, &QWidget::setVisible);
}

bool MainWindow::event(QEvent* event) {
    // Qt sends status tips when the pointer hovers an action. They go to the custom status panel,
    // and returning true keeps the default status bar from handling them.
    if (event->type() == QEvent::StatusTip) {
        parts_.status->setHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Keys reach the window before the focused control, as long as they are meant for this
    // window (not for a dialog or a popup menu).
    if (event->type() == QEvent::KeyPress) {
        // Watched objects that are not widgets give null and are passed on. w->window() == this
        // leaves dialogs their own keys, and an open popup menu keeps its keys.
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this && !QApplication::activePopupWidget() &&
            handleKey(static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::handleKey(QKeyEvent* k) {
    // The keypad flag is removed from the modifiers so keypad keys compare like the main keys; it
    // is kept apart for the plus and minus case.
    const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    const bool keypad = k->modifiers() & Qt::KeypadModifier;
    // The result is true even when the action is disabled, so a key this window owns is swallowed
    // rather than reaching the focused control.
    auto run = [](QAction* a) {
        if (a->isEnabled()) a->trigger();
        return true;
    };
    switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter with any modifier is left to the focused control, for example a dialog-like
            // field in a toolbar.
            if (mods != Qt::NoModifier) return false;
            return run(analysis_->staticAnalysis);
        case Qt::Key_Escape:
            return run(tools_->clearSelection);
        case Qt::Key_Delete:
            return run(tools_->deleteSelection);
        case Qt::Key_F1:
            return run(help_->quickIntro);
        case Qt::Key_Plus:
        case Qt::Key_Minus: {
            const int direction = k->key() == Qt::Key_Plus ? 1 : -1;
            if (mods == Qt::ControlModifier)
                return run(direction > 0 ? draw_->zoomPlus : draw_->zoomMinus);
            // Ctrl zooms. Keypad plus and minus change the ordinate scale with any modifiers. A
            // main-keyboard plus typed with Shift has mods equal to Shift and keypad false, so it
            // is passed on.
            if (!keypad && mods != Qt::NoModifier) return false;
            return run(direction > 0 ? draw_->ordinatePlus : draw_->ordinateMinus);
        }
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (mods != Qt::NoModifier) return false;
            // Each press drags the area by 10 pixels; left is -10 and right is +10.
            parts_.panel->dragArea(QPoint(k->key() == Qt::Key_Left ? -10 : 10, 0));
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Only Shift with Up or Down changes the ordinate scale; bare arrows are left to the
            // control.
            if (mods != Qt::ShiftModifier) return false;
            return run(k->key() == Qt::Key_Up ? draw_->ordinatePlus : draw_->ordinateMinus);
        default:
            break;
    }
    // Ctrl+C is checked before the letters because every letter below needs no modifiers at all.
    if (mods == Qt::ControlModifier && k->key() == Qt::Key_C) return run(file_->copyScreen);
    const int letter = Letter(k);
    // Letters with any modifier, and keys that are not letters, go on to the focused control.
    if (!letter || mods != Qt::NoModifier) return false;
    switch (letter) {
        case Qt::Key_A:
            return run(draw_->axial);
        case Qt::Key_D:
            return run(draw_->deformations);
        case Qt::Key_F:
            return run(draw_->mode);
        case Qt::Key_G:
            return run(draw_->showGrid);
        case Qt::Key_H:
            return run(draw_->shear);
        case Qt::Key_I:
            return run(draw_->mass);
        case Qt::Key_L:
            return run(draw_->load);
        case Qt::Key_M:
            return run(draw_->moment);
        case Qt::Key_P:
            return run(draw_->types);
        case Qt::Key_R:
            return run(draw_->reactions);
        case Qt::Key_S:
            // S shortly after E opens the about box instead of showing the structure.
            if (keyE_.isValid() && keyE_.elapsed() < 500) {
                // The timer is reset so a second S right away shows the structure again instead of
                // repeating the about box.
                keyE_.invalidate();
                return run(help_->about);
            }
            return run(draw_->structure);
        case Qt::Key_E:
            // E alone only starts the timer; it is consumed so the control never sees it.
            keyE_.start();
            return true;
        case Qt::Key_C:
            // C, J and N flip display bits directly and have no action of their own.
            draw_->toggleBit(kShowLocalAxes);
            return true;
        case Qt::Key_J:
            draw_->toggleBit(kShowJoints);
            return true;
        case Qt::Key_N:
            draw_->toggleBit(kShowValues);
            return true;
        case Qt::Key_W:
            return run(draw_->switchLoadMass);
        default:
            return false;
    }
}

void MainWindow::repaint() {
    // All three follow the model: the area is invalidated, the lists are recoloured, and the
    // status panel shows the model's current units.
    parts_.area->invalidate();
    parts_.lists->updateColours();
    parts_.status->setUnits(document_->model().Sistem.Jedinice);
}

void MainWindow::resultsChanged() {
    const TSistem& s = document_->model().Sistem;
    TCrtez& v = view_;
    // Static or dynamic results count as results; modal results are judged on their own for the
    // mode diagram.
    const bool results = s.ProracunatSistem || s.ProracunatDinSistem;
    // Stale results: the structure is shown again.
    if ((!results && v.IndexCrteza != icKonstr && v.IndexCrteza != icMod) ||
        (!s.ProracunatModalSistem && v.IndexCrteza == icMod))
        v.IndexCrteza = icKonstr;
    // Each list is refilled only when its flag changed since the last call. For example, an edit
    // that clears only ProracunatSistem refills the result list but not the mode or time list.
    if (s.ProracunatModalSistem != lastModal_) parts_.lists->fillModeList();
    if (s.ProracunatDinSistem != lastDynamic_) parts_.lists->fillTimeList();
    if (s.ProracunatSistem != lastStatic_ || s.ProracunatDinSistem != lastDynamic_)
        parts_.lists->fillResultList(!s.ProracunatDinSistem);
    lastStatic_ = s.ProracunatSistem;
    lastModal_ = s.ProracunatModalSistem;
    lastDynamic_ = s.ProracunatDinSistem;
    // The draw actions are updated after the lists so their enabled state matches the diagram
    // index chosen above.
    draw_->updateState();
    repaint();
}

void MainWindow::resetView() {
    // The view of a new project; the per-user joint radius and font stay.
    TCrtez fresh;
    fresh.r_cvora = view_.r_cvora;
    fresh.FontFamily = view_.FontFamily;
    fresh.FontPixelSize = view_.FontPixelSize;
    fresh.FontBold = view_.FontBold;
    fresh.FontItalic = view_.FontItalic;
    view_ = fresh;
    draw_->syncOptionChecks();
    draw_->updateState();
    // Triggering the pointer action resets the current drawing tool together with the view.
    tools_->pointer->trigger();
    // The area is fitted to the panel again after the view was replaced.
    parts_.panel->fillArea();
}

void MainWindow::projectReplaced(bool gridOff) {
    resetView();
    // A file that was read starts with the grid off, overriding the default the reset just gave
    // it.
    if (gridOff) view_.Mreza = false;
    // When the new model's flags are all false, every comparison in resultsChanged differs, so
    // each list is refilled.
    lastStatic_ = lastModal_ = lastDynamic_ = true;  // refill every list
    parts_.lists->fillLoadCases();
    resultsChanged();
    // The option checks are synced again because the grid flag may have changed after resetView
    // already synced them.
    draw_->syncOptionChecks();
    // Opening a file can change the recent-file list, so its entries are rebuilt.
    file_->refreshRecent();
    setWindowTitle(document_->title());
}

bool MainWindow::openStartupFile(const QString& path) {
    const auto r = document_->openStartupFile(path);
    // Only a completed open replaces the view; the caller gets the same result to decide what to
    // do.
    if (r.done()) projectReplaced(r.gridOff);
    return r.done();
}

void MainWindow::updateStates() {
    // Called at start and whenever the editing lock changes, so actions that edit are disabled
    // while an analysis runs.
    tools_->updateState();
    file_->updateState();
    edit_->updateState();
    analysis_->updateState();
}

void MainWindow::readPlacement() {
    SettingsStore& s = *services_.settings;
    QRect g = geometry();
    // The first start fills most of a large screen (so every toolbar list shows), centred.
    if (!s.readInt("FormWidth")) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect work = screen->availableGeometry();
            // Example: a work area of 1920x1040 and a window of 1000x700 give 1728x936, centred at
            // (96,52).
            const QSize size(std::max(g.width(), work.width() * 9 / 10),
                             std::max(g.height(), work.height() * 9 / 10));
            // If even the 9/10 size is larger than the work area, the window keeps its default
            // geometry.
            if (size.width() <= work.width() && size.height() <= work.height())
                g = QRect(work.center() - QPoint(size.width() / 2, size.height() / 2), size);
        }
    }
    if (auto v = s.readInt("FormLeft")) g.moveLeft(*v);
    if (auto v = s.readInt("FormTop")) g.moveTop(*v);
    // Stored sizes are raised to 400, the minimum set in the constructor.
    if (auto v = s.readInt("FormWidth")) g.setWidth(std::max(*v, 400));
    if (auto v = s.readInt("FormHeight")) g.setHeight(std::max(*v, 400));
    // A placement from another screen layout is brought back onto this one.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect work = screen->availableGeometry();
        // If the window would not overlap the work area at all, it is moved to the work area's
        // top-left corner with its size kept.
        if (!work.intersects(g)) g.moveTopLeft(work.topLeft());
    }
    setGeometry(g);
    if (auto state = s.readInt("WindowState")) {
        // 2 is the maximized code that writeSettings stores; the minimized code 1 is written but
        // never restored.
        if (*state == 2) setWindowState(Qt::WindowMaximized);
    }
}

void MainWindow::writeSettings() {
    SettingsStore& s = *services_.settings;
    const TSistem& sys = document_->model().Sistem;
    s.writeInt("Units", sys.Jedinice);
    s.writeInt("NumOfPOnMem", sys.BrTacNaSt);
    s.writeInt("r_node", view_.r_cvora);
    // The codes are 2 for maximized, 1 for minimized and 0 for normal, which readPlacement reads
    // back.
    s.writeInt("WindowState", isMaximized() ? 2 : isMinimized() ? 1 : 0);
    // The normal geometry is the rectangle from before maximizing, so a restore brings back the
    // unmaximized size. The current geometry is used only when that is invalid.
    const QRect g = normalGeometry().isValid() ? normalGeometry() : geometry();
    s.writeInt("FormLeft", g.left());
    s.writeInt("FormTop", g.top());
    s.writeInt("FormWidth", g.width());
    s.writeInt("FormHeight", g.height());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A running analysis is stopped and awaited before the prompt, so no analysis is still running
    // once the window is allowed to close.
    if (runner_->running()) {
        runner_->requestStop();
        runner_->waitForFinished();
    }
    // Cancelling the save prompt, or a failed save, keeps the window and the program open.
    if (!document_->confirmClose()) {
        event->ignore();
        return;
    }
    // Settings are written only when the close goes ahead, so the saved units and placement match
    // the window as it was when closed.
    writeSettings();
    event->accept();
}

}  // namespace vamora::ui
