#pragma once
// The analyses of `vamora-cli analyze` as sections of its results JSON: each kind runs through
// the one entry point (analysis/analysis_runs.h) and comes back with whether it succeeded and
// the message of its failure. The section itself is written from the model afterwards, only
// when it is asked for.

#include <cstdint>
#include <string>

#include "analysis/analysis_runs.h"
#include "model/messages.h"
#include "model/model.h"

namespace vamora::cli {

/// Outcome of one analysis: its section of the results JSON is {"error": error} when it
/// failed.
struct AnalysisSection {
    bool ok = false;
    std::string error;
};

/// Runs one analysis (the time history computes the modes itself when none are current);
/// `memoryLimit`: the most bytes a time history may plan to hold, 0 for the default (half the
/// physical memory).
AnalysisSection AnalyzeSection(TModel& m, AnalysisKind kind, Messages& messages,
                               std::uint64_t memoryLimit = 0);

}  // namespace vamora::cli
