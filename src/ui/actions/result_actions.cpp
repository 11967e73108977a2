/*
 * Builds the result commands: the static, modal and dynamic tables, the response plot and the
 * printed report. place() slots them after named actions in the File and Analysis menus and in two
 * toolbars. updateState enables each command only when editing is free and the analysis it needs
 * has run. It runs on result, model and lock changes. Each opener checks its action's enabled
 * state first and returns nullptr when it is off. The table windows open at the drawing panel's
 * corner, clamped to the screen's work area.
 */
#include "ui/actions/result_actions.h"

#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QToolBar>
#include <algorithm>

#include "ui/actions/action_factory.h"
#include "ui/dialogs/modal_results_window.h"
#include "ui/dialogs/report_dialog.h"
#include "ui/dialogs/response_plot_window.h"
#include "ui/dialogs/results_window.h"
#include "ui/document/analysis_runner.h"
#include "ui/document/project_document.h"
#include "ui/view/drawing_panel.h"
#include "ui/view/result_lists.h"

namespace vamora::ui {

namespace {

/// Opens a result window with its top-left corner at the top-left of the drawing panel, moved
/// back into the screen's work area where it would stick out.
void OpenAtPanel(QDialog* d, const WindowParts& parts) {
    d->setAttribute(Qt::WA_DeleteOnClose);
    // Without a panel the window keeps the position the window system gives it.
    if (parts.panel) {
        const QPoint corner = parts.panel->mapToGlobal(QPoint(0, 0));
        // With no screen or an invalid area, the corner is used unclamped.
        QRect area = d->screen() ? d->screen()->availableGeometry() : QRect();
        QPoint at = corner;
        if (area.isValid()) {
            const QSize size = d->frameGeometry().size();
            // QRect::right() is left + width - 1, hence the + 1. With an area spanning x 0 to
            // 1919, a width of 800 and a corner at x 1500, x becomes min(1500, 1120) = 1120. The
            // outer max then keeps a window wider than the area at its left edge.
            at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - size.width())));
            at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - size.height())));
        }
        d->move(at);
    }
    d->open();
}

}  // namespace

ResultActions::ResultActions(WindowParts& parts, QObject* parent) : QObject(parent), parts_(parts) {
    tabulate = MakeAction(this, "actAnalysisTab", tr("Tabulate Static Analysis Results"),
                          tr("Tabulate Results"), "tabulate", QStringLiteral("T"));
    tabulate->setIconText(tr("Tabulate Results"));
    tabulateModal =
        MakeAction(this, "actAnalysisModalTabulate", tr("Tabulate Modal Analysis Results"),
                   tr("Tabulate Modal Analysis Results"), "tabulate_modal");
    tabulateDynamic = MakeAction(this, "actDinResults", tr("Tabulate Dynamic Analysis Results"),
                                 tr("Tabulate Dynamic Analysis Results"), "tabulate_dynamic");
    plotFunction =
        MakeAction(this, "actCrtajDinFunkciju", tr("Plot Function"),
                   tr("Plot the response of a joint or member in time"), "plot_function");
    print = MakeAction(this, "actFilePrint", tr("Print..."), tr("Print the report"), "print");
    // T shows the tables wherever the focus is in the window (the other letters are the
    // window's own keys).
    tabulate->setShortcut(QKeySequence(Qt::Key_T));
    tabulate->setShortcutContext(Qt::WindowShortcut);
    // Adding the action to the main window gives the WindowShortcut context a widget to live on,
    // so T works even when no menu or toolbar holding the action has focus.
    parts_.window->addAction(tabulate);

    connect(tabulate, &QAction::triggered, this, &ResultActions::openResults);
    connect(tabulateModal, &QAction::triggered, this, &ResultActions::openModalResults);
    connect(tabulateDynamic, &QAction::triggered, this, &ResultActions::openDynamicResults);
    connect(plotFunction, &QAction::triggered, this, &ResultActions::openPlot);
    connect(print, &QAction::triggered, this, &ResultActions::openReport);

    ProjectDocument& doc = *parts_.document;
    connect(&doc, &ProjectDocument::resultsChanged, this, &ResultActions::updateState);
    connect(&doc, &ProjectDocument::modelChanged, this, &ResultActions::updateState);
    connect(&doc, &ProjectDocument::editingLockChanged, this, &ResultActions::updateState);
    // place runs before updateState, so the items are in their menus and toolbars before their
    // first enabled state is set.
    place();
    updateState();
}

void ResultActions::place() {
    const WindowMenus& menus = parts_.menus;
    InsertAfter(menus.file, "actFileSaveAs", {print});
    InsertAfter(menus.analysis, "actAnalysisRun", {tabulate});
    InsertAfter(menus.analysis, "actAnalysisOptions", {tabulateModal});
    InsertAfter(menus.analysis, "actDinAnOpcije", {tabulateDynamic});
    InsertAfter(menus.analysis, "actDinResults", {plotFunction});
    auto* standard = parts_.window->findChild<QToolBar*>(QStringLiteral("toolbarStandard"));
    InsertAfter(standard, "actFileSave", {print});
    InsertAfter(standard, "actAnalysisRun", {tabulate});
    auto* viewBar = parts_.window->findChild<QToolBar*>(QStringLiteral("toolBarView"));
    InsertAfter(viewBar, "actModalAnalysis", {tabulateModal});
    InsertAfter(viewBar, "actRunDinAn", {tabulateDynamic});
    InsertAfter(viewBar, "actDinResults", {plotFunction});
}

// The modal tables need both the ProracunatModalSistem flag and ModalResults to be present; the
// dynamic tables and the plot share one condition.
void ResultActions::updateState() {
    const TModel& m = parts_.document->model();
    const bool idle = !parts_.document->editingLocked();
    tabulate->setEnabled(idle && m.Sistem.ProracunatSistem);
    tabulateModal->setEnabled(idle && m.Sistem.ProracunatModalSistem && m.ModalResults);
    tabulateDynamic->setEnabled(idle && m.Sistem.ProracunatDinSistem);
    plotFunction->setEnabled(idle && m.Sistem.ProracunatDinSistem);
    print->setEnabled(idle);
}

QDialog* ResultActions::openResults() {
    // This guard applies to direct calls too, not only to triggers of the action: with no static
    // results, or while an analysis holds the model, nothing opens.
    if (!tabulate->isEnabled()) return nullptr;
    auto* d = new ResultsWindow(false, *parts_.document, *parts_.view, parts_.window);
    OpenAtPanel(d, parts_);
    return d;
}

QDialog* ResultActions::openModalResults() {
    if (!tabulateModal->isEnabled()) return nullptr;
    auto* d = new ModalResultsWindow(*parts_.document, parts_.window);
    OpenAtPanel(d, parts_);
    return d;
}

QDialog* ResultActions::openDynamicResults() {
    if (!tabulateDynamic->isEnabled()) return nullptr;
    auto* d = new ResultsWindow(true, *parts_.document, *parts_.view, parts_.window);
    d->setAttribute(Qt::WA_DeleteOnClose);
    // Afterwards the window's time list shows the time point the tables ended on.
    connect(d, &QDialog::finished, this, [this] {
        // The view's TimeStep is copied back to the time list only when it is below the list's
        // count. The repaint then shows that time point.
        if (QComboBox* times = parts_.lists->timeSteps())
            if (parts_.view->TimeStep < times->count())
                times->setCurrentIndex(parts_.view->TimeStep);
        parts_.repaint();
    });
    OpenAtPanel(d, parts_);
    return d;
}

QDialog* ResultActions::openPlot() {
    if (!plotFunction->isEnabled()) return nullptr;
    auto* d = new ResponsePlotWindow(*parts_.document, parts_.window);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
    return d;
}

// Print needs only the editing lock to be free, not any results.
QDialog* ResultActions::openReport() {
    if (!print->isEnabled()) return nullptr;
    // The report draws on copies of the view and of the model's scales, so the drawing area
    // keeps its picture, grid and time point.
    auto* d = new ReportDialog(*parts_.document, *parts_.view, parts_.window);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
    return d;
}

}  // namespace vamora::ui
