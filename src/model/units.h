#pragma once
// Display unit systems. The model always stores kN, m, rad, K, t and s; a value shown to the
// user is multiplied by its factor, a typed value divided by it.

#include <string>

namespace vamora {

/// Names of the four display unit systems, indexed by TSistem::Jedinice.
inline constexpr const char* kUnitNames[4] = {"kN-m", "kN-cm", "N-m", "N-cm"};

/// Length factor fL for unit system `jedinice` (1 outside 0..3).
double LengthUnitFactor(int jedinice);
/// Force factor fF.
double ForceUnitFactor(int jedinice);
/// Moment factor fM.
double MomentUnitFactor(int jedinice);

/// Degrees per radian as the program displays support angles.
inline constexpr double kDegPerRad = 57.295779513082320877;
inline constexpr double kPi = 3.14159265358979323846;

/// Unit system index for a name such as "kN-cm"; -1 when unknown.
int UnitSystemFromName(const std::string& name);

}  // namespace vamora
