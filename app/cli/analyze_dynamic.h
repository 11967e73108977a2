#pragma once
// The analyses of the vamora-cli commands: which ones a project has data for, and for
// `vamora-cli analyze` one function per analysis that runs it and returns its section of the
// results JSON, or {"error": message} when it failed.

#include <cstdint>

#include <nlohmann/json.hpp>

#include "model/messages.h"
#include "model/model.h"

namespace vamora::cli {

/// Outcome of one analysis for the results JSON.
struct AnalysisSection {
    bool ok = false;
    nlohmann::json value;
};

/// Whether a static analysis applies: some joint or member carries a load.
bool StaticApplies(const TModel& m);
/// Whether a modal analysis applies: some joint carries a mass.
bool ModalApplies(const TModel& m);
/// Whether a time history applies: masses and dynamic loads exist.
bool DynamicApplies(const TModel& m);

/// Runs the static analysis and marks its results current, as the window does after a
/// successful run; the "static" section.
AnalysisSection AnalyzeStatic(TModel& m, Messages& messages);
/// Runs the modal analysis (the project's number of modes); the "modal" section.
AnalysisSection AnalyzeModal(TModel& m, Messages& messages);
/// Runs the time history (the modal analysis first when no current modal results exist);
/// the "dynamic" section. `memoryLimit`: the most bytes the run may plan to hold, 0 for the
/// default (half the physical memory).
AnalysisSection AnalyzeDynamic(TModel& m, Messages& messages, std::uint64_t memoryLimit = 0);

}  // namespace vamora::cli
