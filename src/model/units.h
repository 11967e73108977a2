#pragma once
// Display unit systems. The model always stores kN, m, rad, K, t and s; a value shown to the
// user is multiplied by its factor, a typed value divided by it.

#include <optional>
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

/// Kinds of typed or shown values, each with its display factor.
enum class Quantity {
    Length,            // fL
    Force,             // fF
    Moment,            // fM
    DistributedForce,  // fF / fL
    Modulus,           // fF / fL^2
    Area,              // fL^2
    Inertia,           // fL^4
    TransSpring,       // fF / fL
    RotSpring,         // fM
    SupportAngle,      // degrees shown, radians stored
    Plain,             // fractions, temperatures, masses, thermal coefficients: not converted
};

/// Factor by which a stored value of this quantity is multiplied for display.
double DisplayFactor(Quantity q, int jedinice);
/// A stored value as shown in unit system `jedinice`.
double ToDisplay(double stored, Quantity q, int jedinice);
/// A typed value as stored (base units).
double FromDisplay(double typed, Quantity q, int jedinice);

/// A number typed in a field: optional blanks, an optional leading minus, digits with at most
/// one decimal point or comma. Nothing for any other text.
std::optional<double> ParseNumber(const std::string& text);
/// The number of a field, 0 when the text is not a number.
double NumberOrZero(const std::string& text);

}  // namespace vamora
