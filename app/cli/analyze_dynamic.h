#pragma once
// The analyses of the vamora-cli commands: which ones a project has data for, and for
// `vamora-cli analyze` one function per analysis that runs it and says whether it succeeded
// (with the message of its failure). The results JSON is written from the model afterwards,
// only when it is asked for.

#include <cstdint>
#include <string>

#include "model/messages.h"
#include "model/model.h"

namespace vamora::cli {

/// Outcome of one analysis: its section of the results JSON is {"error": error} when it
/// failed.
struct AnalysisSection {
    bool ok = false;
    std::string error;
};

/// Whether a static analysis applies: some joint or member carries a load.
bool StaticApplies(const TModel& m);
/// Whether a modal analysis applies: some joint carries a mass.
bool ModalApplies(const TModel& m);
/// Whether a time history applies: masses and dynamic loads exist.
bool DynamicApplies(const TModel& m);

/// Runs the static analysis and marks its results current, as the window does after a
/// successful run.
AnalysisSection AnalyzeStatic(TModel& m, Messages& messages);
/// Runs the modal analysis (the project's number of modes).
AnalysisSection AnalyzeModal(TModel& m, Messages& messages);
/// Runs the time history (the modal analysis first when no current modal results exist);
/// `memoryLimit`: the most bytes the run may plan to hold, 0 for the
/// default (half the physical memory).
AnalysisSection AnalyzeDynamic(TModel& m, Messages& messages, std::uint64_t memoryLimit = 0);

}  // namespace vamora::cli
