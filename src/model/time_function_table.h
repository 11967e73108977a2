#pragma once
// The rule a dynamic load's table must meet before it can be integrated: one value per time,
// every number finite, the times strictly increasing. The edits refuse a table that breaks it
// and the time history checks it again for tables that came from a file.

#include <vector>

namespace vamora {

/// Whether `time` and `value` have equal lengths, hold finite numbers only and the times
/// strictly increase. The number of points is not checked here.
bool TimeFunctionTableIsUsable(const std::vector<double>& time, const std::vector<double>& value);

}  // namespace vamora
