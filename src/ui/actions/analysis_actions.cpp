/*
 * Creates the analysis actions and joins them to the analysis runner, then reacts to the runner's
 * started and finished signals. A static run goes straight to start, while modal and dynamic runs
 * go through startAsking. startAsking may first open the modes or dynamic-options dialog and start
 * the run when that dialog closes. On started, progress shows in the status panel, and modal and
 * dynamic runs also get a progress window whose stop request reaches the runner. On finished, that
 * window is removed, the actions are re-enabled through updateState, and the result lists and the
 * picture are refreshed for the kind of run.
 */
#include "ui/actions/analysis_actions.h"

#include "analysis/analysis_runs.h"
#include "analysis/precheck.h"
#include "model/recording_messages.h"
#include "ui/actions/action_factory.h"
#include "ui/actions/draw_actions.h"
#include "ui/dialogs/analysis_progress_window.h"
#include "ui/dialogs/dynamic_load_dialog.h"
#include "ui/dialogs/dynamic_options_dialog.h"
#include "ui/dialogs/modes_dialog.h"
#include "ui/document/analysis_runner.h"
#include "ui/document/project_document.h"
#include "ui/view/result_lists.h"
#include "ui/view/status_panel.h"

namespace vamora::ui {

namespace {

/// What the pre-check of a run needs besides a stable structure.
int PrecheckFlags(const TModel& m, AnalysisKind kind) {
    // A modal run needs only masses; a static run, the fall-through, needs static loads.
    if (kind == AnalysisKind::Modal) return kNeedMasses;
    if (kind == AnalysisKind::Dynamic)
        return kNeedMasses | kNeedDynamicLoads | (m.Sistem.DinLoadType == 0 ? kNeedStaticLoads : 0);
    return kNeedStaticLoads;
}

}  // namespace

AnalysisActions::AnalysisActions(WindowParts& parts, DrawActions& draw, QObject* parent)
    : QObject(parent), parts_(parts), draw_(draw) {
    staticAnalysis = MakeAction(this, "actAnalysisRun", tr("Static Analysis"),
                                tr("Static Analysis"), "static", QStringLiteral("Enter"));
    stop = MakeAction(this, "actAnalysisStop", tr("Stop Analysis"), tr("Stop Analysis"), "stop");
    // Stop starts disabled; updateState enables it only while the runner is running.
    stop->setEnabled(false);
    modalAnalysis =
        MakeAction(this, "actModalAnalysis", tr("Modal Analysis"), tr("Modal Analysis"), "modal");
    analysisOptions = MakeAction(this, "actAnalysisOptions", tr("Searched number of modes"),
                                 tr("Number of modes the modal analysis finds"));
    runDinAn =
        MakeAction(this, "actRunDinAn", tr("Dynamic Analysis"), tr("Dynamic Analysis"), "dynamic");
    dynamicOptions = MakeAction(this, "actDinAnOpcije", tr("Dynamic Analysis Options"),
                                tr("Time step, number of steps and damping of the time history"));
    dynamicLoad =
        MakeAction(this, "actDinOpt", tr("Dynamic Load"), tr("Dynamic Load"), "dynamic_load");

    AnalysisRunner& runner = *parts_.runner;
    connect(staticAnalysis, &QAction::triggered, this, [this] { start(AnalysisKind::Static); });
    connect(modalAnalysis, &QAction::triggered, this, [this] { startAsking(AnalysisKind::Modal); });
    connect(runDinAn, &QAction::triggered, this, [this] { startAsking(AnalysisKind::Dynamic); });
    connect(analysisOptions, &QAction::triggered, this, &AnalysisActions::openModesDialog);
    connect(dynamicOptions, &QAction::triggered, this, &AnalysisActions::openDynamicOptions);
    connect(dynamicLoad, &QAction::triggered, this, &AnalysisActions::openDynamicLoads);
    // Stop goes straight to the runner; the run's own finished signal restores the actions.
    connect(stop, &QAction::triggered, &runner, &AnalysisRunner::requestStop);
    connect(&runner, &AnalysisRunner::started, this, [this](AnalysisKind kind) {
        parts_.status->showProgress(true);
        // A static run shows progress only in the status panel. Modal and dynamic runs also get a
        // progress window, built with 2 for a modal run and 4 for a dynamic one, whose stop
        // request reaches the runner like the Stop action.
        if (kind != AnalysisKind::Static) {
            progress_ =
                new AnalysisProgressWindow(kind == AnalysisKind::Modal ? 2 : 4, parts_.window);
            connect(progress_, &AnalysisProgressWindow::stopRequested, parts_.runner,
                    &AnalysisRunner::requestStop);
            progress_->show();
        }
        // Disables the run actions and enables Stop now that the runner reports running.
        updateState();
    });
    connect(&runner, &AnalysisRunner::progressChanged, parts_.status, &StatusPanel::setProgress);
    connect(&runner, &AnalysisRunner::finished, this, &AnalysisActions::finished);
}

void AnalysisActions::addMenuItems() {
    // Each menu is optional; a missing one is skipped.
    if (QMenu* m = parts_.menus.analysis) {
        m->addSeparator();
        m->addActions({modalAnalysis, analysisOptions});
        m->addSeparator();
        m->addActions({runDinAn, dynamicOptions});
    }
    if (QMenu* m = parts_.menus.loadMass) m->addAction(dynamicLoad);
}

void AnalysisActions::startAsking(AnalysisKind kind) {
    // A second trigger while a run goes on does nothing, so no dialog opens over a running
    // analysis.
    if (parts_.runner->running()) return;
    ProjectDocument& doc = *parts_.document;
    // The question comes only for a model the run will take; otherwise the run reports what
    // is missing at once.
    RecordingMessages quiet;
    const bool ask = kind == AnalysisKind::Modal ? ModesDialog::AskBeforeRun(doc)
                                                 : DynamicOptionsDialog::AskBeforeRun(doc);
    if (ask && AnalysisPrecheck(doc.model(), PrecheckFlags(doc.model(), kind), quiet)) {
        // The dialog opens window-modal and returns at once, so the run is chained to its finished
        // signal rather than called here.
        QDialog* d = kind == AnalysisKind::Modal ? openModesDialog() : openDynamicOptions();
        // However the dialog is closed, the run follows with the values stored then.
        connect(d, &QDialog::finished, this, [this, kind] { start(kind); });
        return;
    }
    start(kind);
}

void AnalysisActions::start(AnalysisKind kind) {
    // The status message is cleared only when the runner accepts the run.
    if (parts_.runner->start(kind)) parts_.status->setMessage(QString());
}

void AnalysisActions::finished(AnalysisKind kind, bool ok) {
    parts_.status->showProgress(false);
    // progress_ is a QPointer, so a window already destroyed reads as null here. deleteLater
    // defers the deletion to the event loop instead of deleting inside this slot.
    if (progress_) {
        progress_->hide();
        progress_->deleteLater();
        progress_ = nullptr;
    }
    updateState();
    ResultLists& lists = *parts_.lists;
    switch (kind) {
        case AnalysisKind::Static:
            // The result list from its first entry and the deformed shape; a failed run shows
            // the structure.
            lists.fillResultList(true);
            // draw_.updateState must come before showPicture: it enables the result pictures from
            // the new results, and showPicture does nothing for a disabled picture action.
            draw_.updateState();
            draw_.showPicture(ok ? icDefLinija : icKonstr);
            break;
        case AnalysisKind::Modal:
            // New modes (or none): the mode list anew, and the time history built on the old
            // modes is gone.
            lists.fillModeList();
            lists.fillTimeList();
            lists.fillResultList(true);
            draw_.updateState();
            draw_.showPicture(ok ? icMod : icKonstr);
            break;
        case AnalysisKind::Dynamic:
            // The run may have found the modes itself; "DYNAMIC", the last entry, is shown.
            lists.fillModeList();
            lists.fillTimeList();
            lists.fillResultList(false);
            draw_.updateState();
            draw_.showPicture(ok ? icDefLinija : icKonstr);
            break;
    }
}

AnalysisProgressWindow* AnalysisActions::progressWindow() const {
    // Null after the window was destroyed as well as before any modal or dynamic run.
    return progress_.data();
}

QDialog* AnalysisActions::openModesDialog() {
    // Each call builds a new dialog that deletes itself on close. open() shows it window-modal and
    // returns at once.
    auto* d = new ModesDialog(*parts_.document, parts_.window);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
    return d;
}

QDialog* AnalysisActions::openDynamicOptions() {
    auto* d = new DynamicOptionsDialog(*parts_.document, parts_.window);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
    return d;
}

QDialog* AnalysisActions::openDynamicLoads() {
    auto* d = new DynamicLoadDialog(*parts_.document, parts_.window);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
    return d;
}

void AnalysisActions::updateState() {
    // The six run and option actions and Stop are always in opposite states, so nothing can start
    // or reconfigure a run that is already going.
    const bool running = parts_.runner->running();
    for (QAction* a :
         {staticAnalysis, modalAnalysis, runDinAn, analysisOptions, dynamicOptions, dynamicLoad})
        a->setEnabled(!running);
    stop->setEnabled(running);
}

}  // namespace vamora::ui
