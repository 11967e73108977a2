#include "ui/document/analysis_adapter.h"

#include "analysis/analysis_runs.h"

namespace vamora::ui {

namespace {

vamora::AnalysisKind CoreKind(AnalysisKind kind) {
    switch (kind) {
        case AnalysisKind::Static:
            return vamora::AnalysisKind::Static;
        case AnalysisKind::Modal:
            return vamora::AnalysisKind::Modal;
        case AnalysisKind::Dynamic:
            return vamora::AnalysisKind::Dynamic;
    }
    return vamora::AnalysisKind::Static;
}

}  // namespace

void DiscardStoppedRun(TModel& model, AnalysisKind kind, Messages& messages) {
    vamora::DiscardRun(model, CoreKind(kind));
    messages.information(vamora::StoppedMessage(CoreKind(kind)));
}

bool RunAnalysis(TModel& model, AnalysisKind kind, Messages& messages, Progress& progress) {
    switch (kind) {
        case AnalysisKind::Static:
            // The core's entry point leaves the result flags consistent whatever the outcome
            // (success, failure or a stop), so nothing is patched here.
            return vamora::Run(model, vamora::AnalysisKind::Static, messages, progress);
        case AnalysisKind::Modal:
            return vamora::Run(model, vamora::AnalysisKind::Modal, messages, progress);
        case AnalysisKind::Dynamic:
            // Runs the modal analysis first when no current modes exist.
            return vamora::Run(model, vamora::AnalysisKind::Dynamic, messages, progress);
    }
    return false;
}

}  // namespace vamora::ui
