#pragma once
// The "Analysis" family of the window: the static, modal and dynamic analyses (run by the
// analysis runner, off the GUI thread, the last two with the progress window and its "Stop
// Analysis"), stopping a run, the number of modes, the options of the time history, and the
// dynamic-load dialog of the Load/Mass menu.

#include <QObject>
#include <QPointer>

#include "ui/document/analysis_adapter.h"
#include "ui/window_parts.h"

namespace vamora::ui {

class AnalysisProgressWindow;
class DrawActions;

class AnalysisActions : public QObject {
    Q_OBJECT
public:
    AnalysisActions(WindowParts& parts, DrawActions& draw, QObject* parent);

    QAction *staticAnalysis, *stop;
    QAction *modalAnalysis, *analysisOptions, *runDinAn, *dynamicOptions, *dynamicLoad;

    /// Puts the modal and dynamic items into the Analysis menu and "Dynamic Load" at the end
    /// of the Load/Mass menu (once the menus exist).
    void addMenuItems();
    void updateState();

    /// The window shown while a modal or dynamic run goes on (nullptr otherwise).
    AnalysisProgressWindow* progressWindow() const;
    /// Opens the dialogs window-modal, without a nested event loop; returned for tests.
    QDialog* openModesDialog();
    QDialog* openDynamicOptions();
    QDialog* openDynamicLoads();

private:
    /// The modal or time-history run a user started: asks first when the user's settings say
    /// so (and the model passes the pre-check), then starts the run.
    void startAsking(AnalysisKind kind);
    void start(AnalysisKind kind);
    void finished(AnalysisKind kind, bool ok);

    WindowParts& parts_;
    DrawActions& draw_;
    QPointer<AnalysisProgressWindow> progress_;
};

}  // namespace vamora::ui
