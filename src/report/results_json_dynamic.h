#pragma once
// The "modal" and "dynamic" sections of the results JSON of vamora-cli (base units: 1/s2, s,
// m, rad, kN, kNm; joint values in the joints' nodal systems; member end forces as section
// forces N, T, M at the start, then at the end).

#include "model/model.h"
#include "report/json_stream.h"

namespace vamora {

/// Writes {"omega2": [...], "periods": [...], "iterations": n, "massDof": n,
/// "modes": [{"x": [per joint], "y": [...], "fi": [...]} per mode]}; an empty object without
/// modal results.
void WriteModalResults(JsonStream& out, const TModel& m);

/// Writes {"time": [...], "joints": [{"u", "v", "fi", "Rx", "Ry", "Rm"} per joint, each per
/// step], "members": [{"Fres": [[6 numbers] per step]} per member]}.
void WriteDynamicResults(JsonStream& out, const TModel& m);

}  // namespace vamora
