#pragma once
// Defining a static load and applying it at once to the selected joints or members, and the
// load drawing scale that follows the distributed loads.

#include <vector>

#include "model/assignment.h"
#include "model/messages.h"
#include "model/model.h"

namespace vamora {

/// The load drawing scale KKontOpt for these loads: 20 / the smallest non-zero intensity
/// |p1| or |p2| of every distributed load, so the weakest load is drawn 20 symbol units long
/// and stronger ones in proportion; 1.0 when no distributed load has a non-zero intensity.
double LoadDrawingScale(const std::vector<TOpterecenje>& loads);

/// "&Define": appends `load` (assigned to nothing, no result cleared) and, for a distributed
/// load, sets the load drawing scale anew. Returns the new index, -1 when the loads are full or
/// the load names a load case that does not exist.
int DefineLoad(TModel& m, const TOpterecenje& load);

/// "Apply Load" of the element mode: defines `load` and assigns it to `elements` (the joints or
/// members selected in the drawing) as "&Assign" does, with its messages. When the assignment
/// gives the load to no element at all (nothing selected, a kind the element cannot carry, a
/// load lying off every member, a settlement the first joint cannot take) the definition is
/// dropped too and false is returned, so a refused Apply Load leaves the model as it was.
bool ApplyLoadOnElements(TModel& m, const TOpterecenje& load, ElementKind kind,
                         const std::vector<int>& elements, Messages& msg);

}  // namespace vamora
