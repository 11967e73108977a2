#pragma once
// Area and second moment of area of five standard cross-section shapes, from their dimensions
// in millimetres, centimetres or metres. The results are in m2 and m4.

#include <array>
#include <optional>

namespace vamora {

enum class SectionShape { Rectangular = 0, T = 1, I = 2, Box = 3, Round = 4 };
enum class SectionUnit { mm = 0, cm = 1, m = 2 };

/// Dimensions as typed into the six inputs; which of them a shape reads:
///  Rectangular: b, d.  T: b (flange), d (total), bo (web), do (flange thickness).
///  I: b1, t1 (top flange), b2, t2 (bottom flange), d (total), br (web thickness).
///  Box: b, d (total), t1, t2 (flanges), br (one web).  Round: D.
using SectionInputs = std::array<double, 6>;

/// How many of the six inputs a shape reads (the first ones).
int SectionInputCount(SectionShape shape);

struct SectionProperties {
    double A = 0;  // m2
    double I = 0;  // m4, about the horizontal axis through the centroid
};

/// The properties of the shape, or nullopt when its dimensions are impossible: an input below
/// 1e-6 or not finite, a web wider than the T's flange, flanges deeper than the section, webs
/// wider than the box, or results beyond the range of a double. Inputs the shape does not read
/// are ignored.
std::optional<SectionProperties> SectionPropertiesOf(SectionShape shape, const SectionInputs& in,
                                                     SectionUnit unit);

}  // namespace vamora
