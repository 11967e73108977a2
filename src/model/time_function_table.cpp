/*
 * Checks a time function's two columns in one pass: equal lengths, finite entries and each time
 * greater than the one before; empty columns pass.
 */
#include "model/time_function_table.h"

#include <cmath>

namespace vamora {

bool TimeFunctionTableIsUsable(const std::vector<double>& time, const std::vector<double>& value) {
    if (time.size() != value.size()) return false;
    for (std::size_t i = 0; i < time.size(); ++i) {
        if (!std::isfinite(time[i]) || !std::isfinite(value[i])) return false;
        if (i > 0 && !(time[i] > time[i - 1])) return false;
    }
    return true;
}

}  // namespace vamora
