#pragma once
// The "static" section of the results JSON of vamora-cli: every value in the model's base units
// (kN, m, rad), joint values in the joints' nodal systems, member end forces as section forces
// (N, T, M at the start, then at the end), one entry per result column (the load cases, then
// the combinations).
//
//   {"columns": [{"name": "CASE1", "kind": "case"}, {"name": "COMB1", "kind": "combination"}],
//    "joints":  [{"u": [per column], "v": [], "fi": [], "Rx": [], "Ry": [], "Rm": []}],
//    "members": [{"Fres": [[6 numbers] per column], "q": [[6 numbers] per column],
//                 "points": [[{"l", "u", "v", "f", "M", "T", "N"} per point] per column]}]}

#include "model/model.h"
#include "report/json_stream.h"

namespace vamora {

/// Format name of the results document.
inline constexpr const char* kResultsFormat = "vamora-results-1";

/// Writes the static section (one object) from the model's current static results (BrAnSl
/// columns; missing values are written as zeros, missing diagram points as empty lists).
void WriteStaticResults(JsonStream& out, const TModel& m);

}  // namespace vamora
