#pragma once
// The "dynamic" section of the results JSON of vamora-cli (base units: s, m, rad, kN, kNm;
// joint values in the joints' nodal systems; member end forces as section forces N, T, M at
// the start, then at the end).

#include "model/model.h"
#include "report/json_stream.h"

namespace vamora {

/// Writes {"time": [...], "joints": [{"u", "v", "fi", "Rx", "Ry", "Rm"} per joint, each per
/// step], "members": [{"Fres": [[6 numbers] per step]} per member]}.
void WriteDynamicResults(JsonStream& out, const TModel& m);

}  // namespace vamora
