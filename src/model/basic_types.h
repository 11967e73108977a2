#pragma once
// Small value types shared by the model, the analysis and the drawing.

#include <array>
#include <cstdint>
#include <vector>

namespace vamora {

/// Six end quantities of a member in the local order: axial, transverse, rotation at JI, then at
/// JJ.
using TVektor6 = std::array<double, 6>;
/// 6 x 6 member matrix in the same local order.
using TMatrica66 = std::array<std::array<double, 6>, 6>;
/// Dynamic array of doubles.
using TNiz = std::vector<double>;
/// Dynamic array of six-vectors (one per load case, result column or time step).
using TNizVektor6 = std::vector<TVektor6>;
/// Two-dimensional array of extended-precision reals (80-bit on x86-64).
using TMatrica = std::vector<std::vector<long double>>;
/// Two-dimensional array of 32-bit integers.
using TIDMatrica = std::vector<std::vector<std::int32_t>>;

/// Kind bits of a diagram point (TTackaDijagrama::TAC).
inline constexpr std::uint8_t kTacRegular = 0x80;      // regular division point
inline constexpr std::uint8_t kTacBesidePoint = 0x40;  // point beside a point load
inline constexpr std::uint8_t kTacBoundary = 0x00;     // first point, bounds of a distributed load

/// One point of a member diagram: local displacements, section forces and the distance from JI.
struct TTackaDijagrama {
    double u = 0, v = 0, f = 0;  // m, m, rad (member-local)
    double M = 0, T = 0, N = 0;  // kNm, kN, kN (section forces)
    double l = 0;                // m from the start joint along the member
    std::uint8_t TAC = 0;        // kind of point (kTac... above)
};

/// Diagram points of one member: one array of points per analysis case (or time step).
using TTackeNaStapu = std::vector<std::vector<TTackaDijagrama>>;
/// Diagram points of every member: [member][case][point].
using TTacke = std::vector<TTackeNaStapu>;

/// Chosen reinforcement of one face: bar diameter and bar count; (-1, -1) = none chosen.
struct TSipke {
    std::int16_t fi = -1;
    std::int16_t Kom = -1;
    bool operator==(const TSipke&) const = default;
};

/// One point of a time function (s, function value).
struct TTimeValue {
    double Time = 0;
    double Value = 0;
};

}  // namespace vamora
