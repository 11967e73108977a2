#pragma once
// Dynamic loads: time functions given as (time, value) tables, their evaluation at any time,
// the editing operations of the dynamic-load list and the options of the time-history
// analysis. Time-function files (accelerograms) are read by model/time_function_text.h.

#include <string>
#include <vector>

#include "model/basic_types.h"
#include "model/messages.h"
#include "model/model.h"
#include "model/time_function_text.h"

namespace vamora {

/// ValueOfTime: the function value at time t, linear between the points, the first value
/// before the table and the last value after it. An empty table gives 0.
double ValueOfTime(const TDinamickoOpterecenje& load, double t);

/// Removes dynamic load `index` (later loads move down) and discards the dynamic results.
/// False for an index out of range.
bool DeleteDynamicLoad(TModel& m, int index);
/// Removes every dynamic load and discards the dynamic results.
void DeleteAllDynamicLoads(TModel& m);

/// "Define": a new dynamic load on load case `slucaj` (ignored for ground acceleration) from
/// `table`. Warns "At least two points are required!" and returns -1 for fewer than two points;
/// refuses times that do not increase. Returns the new index.
int DefineDynamicLoad(TModel& m, int slucaj, const std::vector<TTimeValue>& table, Messages& msg);
/// "Change": gives load `index` the load case and a copy of `table`. The same checks as Define
/// (an analysis evaluates every dynamic load, so a table of one point is refused here too).
bool ChangeDynamicLoad(TModel& m, int index, int slucaj, const std::vector<TTimeValue>& table,
                       Messages& msg);

/// "Scale": multiplies every value (not the time) by `factor`.
void ScaleTimeFunction(std::vector<TTimeValue>& table, double factor);

/// The four values of the "Dynamic Analysis Options" dialog as typed.
struct DynamicOptionsText {
    std::string NumberOfModes, TimeStep, NumberOfTimeSteps, DRatio;
};

/// "OK" of the options dialog: reads the four fields and stores them in Sistem, marking the
/// project modified when a value changes. A field that is not a number, or a value the time
/// history cannot use (modes or steps outside 1..32767, time step not positive, damping outside
/// 0 <= zeta < 1), is refused with an error and nothing is stored.
bool ApplyDynamicOptions(TModel& m, const DynamicOptionsText& fields, Messages& msg);

/// Checks that the time-history settings and every dynamic load can be integrated; on failure
/// reports the first problem through `msg` and returns false.
bool CheckTimeHistoryInputs(const TModel& m, Messages& msg);

}  // namespace vamora
