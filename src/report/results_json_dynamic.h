#pragma once
// The "modal" and "dynamic" sections of the results JSON of vamora-cli (base units: 1/s2, s,
// m, rad, kN, kNm; joint values in the joints' nodal systems; member end forces as section
// forces N, T, M at the start, then at the end).

#include <nlohmann/json.hpp>

#include "model/model.h"

namespace vamora {

/// {"omega2": [...], "periods": [...], "iterations": n, "massDof": n,
///  "modes": [{"x": [per joint], "y": [...], "fi": [...]} per mode]}. Empty object without
/// modal results.
nlohmann::json ModalResultsJson(const TModel& m);

/// {"time": [...], "joints": [{"u", "v", "fi", "Rx", "Ry", "Rm"} per joint, each per step],
///  "members": [{"Fres": [[6 numbers] per step]} per member]}.
nlohmann::json DynamicResultsJson(const TModel& m);

}  // namespace vamora
