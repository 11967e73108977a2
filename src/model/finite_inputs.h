#pragma once
// Every real number of a project that the analyses, the drawing or the result texts compute
// with must be finite. A NaN or an infinity that slips in through a file or an edit would
// otherwise surface far away under a misleading message ("zero length" for a NaN coordinate, a
// failed rotation for a NaN mass); this check names the object and the field instead.

#include <optional>
#include <string>

#include "model/messages.h"
#include "model/model.h"

namespace vamora {

/// The first non-finite input value of the model, as "Joint 3: X is not a finite number", or
/// nothing when every checked value is finite. Checked are the joints (coordinates, springs,
/// support rotation), member types (E, alpha, A, I), loads (values and positions), combination
/// factors, masses, the points of dynamic loads and the time step and damping ratio. Data that
/// no computation reads (concrete design data, catalogues) is carried as stored.
std::optional<std::string> FirstNonFiniteInput(const TModel& m);

/// Whether x is finite; with a message naming the field (`what`) when it is not.
bool CheckFinite(double x, const std::string& what, Messages& msg);

}  // namespace vamora
