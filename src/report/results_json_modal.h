#pragma once
// The "modal" section of the results JSON of vamora-cli (base units: 1/s2, s; mode shapes in
// the joints' nodal systems).

#include "model/model.h"
#include "report/json_stream.h"

namespace vamora {

/// Writes {"omega2": [...], "periods": [...], "iterations": n, "massDof": n,
/// "modes": [{"x": [per joint], "y": [...], "fi": [...]} per mode]}; an empty object without
/// modal results.
void WriteModalResults(JsonStream& out, const TModel& m);

}  // namespace vamora
