#include "ui/actions/analysis_actions.h"

#include "ui/actions/action_factory.h"
#include "ui/actions/draw_actions.h"
#include "ui/document/analysis_runner.h"
#include "ui/document/project_document.h"
#include "ui/view/result_lists.h"
#include "ui/view/status_panel.h"

namespace vamora::ui {

AnalysisActions::AnalysisActions(WindowParts& parts, DrawActions& draw, QObject* parent)
    : QObject(parent), parts_(parts), draw_(draw) {
    staticAnalysis = MakeAction(this, "actAnalysisRun", tr("Static Analysis"),
                                tr("Static Analysis"), "static", QStringLiteral("Enter"));
    stop = MakeAction(this, "actAnalysisStop", tr("Stop Analysis"), tr("Stop Analysis"), "stop");
    stop->setEnabled(false);

    AnalysisRunner& runner = *parts_.runner;
    connect(staticAnalysis, &QAction::triggered, this, [this] {
        if (parts_.runner->start(AnalysisKind::Static)) parts_.status->setMessage(QString());
    });
    connect(stop, &QAction::triggered, &runner, &AnalysisRunner::requestStop);
    connect(&runner, &AnalysisRunner::started, this, [this] {
        parts_.status->showProgress(true);
        updateState();
    });
    connect(&runner, &AnalysisRunner::progressChanged, parts_.status, &StatusPanel::setProgress);
    connect(&runner, &AnalysisRunner::finished, this, [this](AnalysisKind, bool ok) {
        parts_.status->showProgress(false);
        updateState();
        // The window side of a finished static run: the result list from its first entry and
        // the deformed shape; a failed run shows the structure.
        parts_.lists->fillResultList(true);
        draw_.updateState();
        if (ok)
            draw_.showPicture(icDefLinija);
        else
            draw_.showPicture(icKonstr);
    });
}

void AnalysisActions::updateState() {
    const bool running = parts_.runner->running();
    staticAnalysis->setEnabled(!running);
    stop->setEnabled(running);
}

}  // namespace vamora::ui
