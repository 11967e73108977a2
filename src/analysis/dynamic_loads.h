#pragma once
// Dynamic loads as the time history sees them: the value of a time function at any time, and
// the check that the time-history settings and every dynamic load can be integrated. Editing
// the dynamic loads and the options is in model/dynamic_load_edits.h and
// model/dynamic_options.h; time-function files are read by files/time_function_file.h.

#include "model/messages.h"
#include "model/model.h"

namespace vamora {

/// ValueOfTime: the function value at time t, linear between the points, the first value
/// before the table and the last value after it. An empty table gives 0.
double ValueOfTime(const TDinamickoOpterecenje& load, double t);

/// Checks that the time-history settings and every dynamic load can be integrated; on failure
/// reports the first problem through `msg` and returns false.
bool CheckTimeHistoryInputs(const TModel& m, Messages& msg);

}  // namespace vamora
