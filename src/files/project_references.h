#pragma once
// Cross-reference checks of a model read from a file: every index must name an existing
// joint, member type, load, mass or load case, so nothing downstream indexes out of range.

#include <optional>
#include <string>

#include "model/model.h"

namespace vamora {

/// The first broken reference as "Stap[2].JI: joint index 7 out of range 0..3", or nothing.
std::optional<std::string> CheckReferences(const TModel& model);

}  // namespace vamora
