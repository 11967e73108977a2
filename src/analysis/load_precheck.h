#pragma once
// Whether every load assigned to a joint or a member is one the analysis can interpret. The
// equation assembly reads only point loads and settlements at joints and only point,
// distributed and temperature loads on members, each with the direction and position codes of
// its kind; anything else would be dropped or misread without a word, and a position beyond
// the member's end would be integrated as if the member were longer.

#include "model/messages.h"
#include "model/model.h"

namespace vamora {

/// Checks every assigned load of every joint and member (indices and member geometry must
/// already be valid); the first load that cannot be interpreted is named together with its
/// joint or member in an error message and the result is false.
bool LoadsInterpretable(const TModel& m, Messages& messages);

}  // namespace vamora
