#pragma once
// The pre-check shared by every analysis: is the structure defined, consistent, stable at every
// joint, and does it carry what the analysis needs (static loads, masses, dynamic loads)?

#include "model/messages.h"
#include "model/model.h"

namespace vamora {

/// What an analysis needs besides a stable structure (bits of the pre-check flags).
enum PrecheckFlag : int {
    kNeedStaticLoads = 1,
    kNeedMasses = 2,
    kNeedDynamicLoads = 4,
};

/// Runs the pre-check; the first failure shows its message and returns false. Besides the
/// joint stability and the needed loads it refuses references outside the model's arrays,
/// input values that are not finite (naming the object and field), members of zero length and
/// member types whose E, A or I is not positive, so that no matrix is ever formed from them;
/// runs that read the static loads also refuse loads they cannot interpret (load_precheck.h).
bool AnalysisPrecheck(const TModel& m, int flags, Messages& messages);

}  // namespace vamora
