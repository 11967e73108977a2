#include "ui/document/analysis_adapter.h"

#include "analysis/analysis_runs.h"

namespace vamora::ui {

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
