#include "ui/document/analysis_adapter.h"

#include "analysis/static_run.h"
#include "model/invalidation.h"

namespace vamora::ui {

bool RunAnalysis(TModel& model, AnalysisKind kind, Messages& messages, Progress& progress) {
    switch (kind) {
        case AnalysisKind::Static: {
            // The static run forms the results but leaves the "results current" flag to its
            // caller; set it here on success and clear stale results on failure.
            const bool ok = StaticAnalysis(model, messages, progress);
            if (ok) {
                model.Sistem.ProracunatSistem = true;
            } else {
                PostaviPromjenjeno(model, false, false);
            }
            return ok;
        }
    }
    return false;
}

}  // namespace vamora::ui
