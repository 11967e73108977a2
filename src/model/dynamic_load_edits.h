#pragma once
// Editing the dynamic loads as the dynamic-load dialog does: define, change, delete, and the
// unlocking of the load type that deletes them all. Each successful edit clears the dynamic
// results and marks the project as changed; a refusal changes nothing.

#include <vector>

#include "model/basic_types.h"
#include "model/messages.h"
#include "model/model.h"

namespace vamora {

/// The load type of every dynamic load (TSistem::DinLoadType): 0 "Load", a factor on the static
/// loads of one load case; 1 "Acceleration", a ground acceleration. The dialog's lock fixes it
/// while a dynamic load exists, so a different type is refused then ("Delete the dynamic loads
/// before changing their type."), as is a type other than 0 or 1. Setting the stored type
/// again changes nothing. Returns whether the project holds `type` afterwards.
bool SetDynamicLoadType(TModel& m, int type, Messages& msg);

/// "Define": a new dynamic load on load case `slucaj` (ignored for ground acceleration) from
/// `table`. Warns "At least two points are required!" and returns -1 for fewer than two points;
/// refuses times that do not increase. Returns the new index.
int DefineDynamicLoad(TModel& m, int slucaj, const std::vector<TTimeValue>& table, Messages& msg);
/// "Change": gives load `index` the load case and a copy of `table`. The same checks as Define
/// (an analysis evaluates every dynamic load, so a table of one point is refused here too).
bool ChangeDynamicLoad(TModel& m, int index, int slucaj, const std::vector<TTimeValue>& table,
                       Messages& msg);
/// "Delete": removes dynamic load `index` (later loads move down). False for an index out of
/// range.
bool DeleteDynamicLoad(TModel& m, int index);
/// Raising the load-type lock: removes every dynamic load (the project is marked only when
/// there was one).
void DeleteAllDynamicLoads(TModel& m);

/// "Scale" of the dialog's working table: multiplies every value (not the time) by `factor`.
/// The table is not part of the model until Define or Change takes it.
void ScaleTimeFunction(std::vector<TTimeValue>& table, double factor);

}  // namespace vamora
