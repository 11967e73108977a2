#pragma once
// The diagram points of a time step of the time history, computed from the stored end forces
// and end displacements of that step without changing the model. The drawing, the texts and
// the command line all take the points of a step from here.

#include <vector>

#include "analysis/member_results.h"
#include "model/messages.h"
#include "model/model.h"

namespace vamora {

/// Diagram points of member iStap at time step t into `points`, from dinFres[t] (start
/// components already negated) and the local dinq[t]. `points` is emptied on failure, which
/// `msg` then names.
MemberResult DynamicMemberPoints(const TModel& m, int iStap, int t,
                                 std::vector<TTackaDijagrama>& points, Messages& msg);

/// The diagram points of every member at one time step.
struct DynamicStepPoints {
    /// [member][0][point], the layout of the static table with a single column; a member whose
    /// points could not be formed has no column.
    TTacke table;
    bool complete = true;  // every member's points were formed
};

/// The points of time step `step` for every member.
DynamicStepPoints DynamicPointsAt(const TModel& m, int step, Messages& msg);

}  // namespace vamora
