#pragma once
// A small project for the text tests: a cantilever of length L = 2 m fixed at joint 0, a point
// load P = 10 kN down at the free joint 1 (load case "G"), a uniform load q = 5 kN/m down over
// the whole member (load case "Q"), the combination "COMB1" = 1.35 G + 1.50 Q, and a tip mass
// of 1 t acting vertically. E I = 2e8 * 1e-4 = 2e4 kN m2.

#include <string>

#include "model/model.h"

namespace vamora::test {

inline constexpr double kL = 2.0;     // m
inline constexpr double kP = 10.0;    // kN
inline constexpr double kQ = 5.0;     // kN/m
inline constexpr double kEI = 2.0e4;  // kN m2

/// The input data only (no results).
TModel CantileverProject();

/// The project after a real static run (flag set as the main window sets it) and a real modal
/// run, with two time steps of dynamic results filled in by hand from closed forms.
TModel CantileverWithResults();

/// Text of a golden file ("" when missing).
std::string ReadGolden(const std::string& name);

/// Compares `actual` with the golden file; with VAMORA_UPDATE_GOLDEN=1 rewrites it instead.
/// On a mismatch the first differing line is reported.
void ExpectGolden(const std::string& name, const std::string& actual);

}  // namespace vamora::test
