#pragma once
// The modal and time-history parts of `vamora-cli analyze`: each runs its analysis and returns
// its section of the results JSON, or {"error": message} when it failed.

#include <nlohmann/json.hpp>

#include "model/messages.h"
#include "model/model.h"

namespace vamora::cli {

/// Outcome of one analysis for the results JSON.
struct DynamicSection {
    bool ok = false;
    nlohmann::json value;
};

/// Whether a static analysis applies: some joint or member carries a load.
bool StaticApplies(const TModel& m);
/// Whether a modal analysis applies: some joint carries a mass.
bool ModalApplies(const TModel& m);
/// Whether a time history applies: masses and dynamic loads exist.
bool DynamicApplies(const TModel& m);

/// Runs the modal analysis (the project's number of modes); the "modal" section.
DynamicSection AnalyzeModal(TModel& m, Messages& messages);
/// Runs the time history (the modal analysis first when no current modal results exist);
/// the "dynamic" section.
DynamicSection AnalyzeDynamic(TModel& m, Messages& messages);

}  // namespace vamora::cli
