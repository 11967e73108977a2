#include "model/cross_section.h"

#include <cmath>

namespace vamora {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSmallest = 1e-6;

// An I section with flanges b1 x t1 on top and b2 x t2 below, a web tw wide, total depth d;
// heights measured from the bottom edge.
SectionProperties ISection(double b1, double t1, double b2, double t2, double d, double tw) {
    // hw is the web height between the flanges. A flange of zero width drops out of every term,
    // which is how the T section reuses this helper.
    const double hw = d - t1 - t2;
    SectionProperties p;
    p.A = b1 * t1 + b2 * t2 + hw * tw;
    // yc is the centroid height, weighted by area from the bottom flange at t2/2, the top flange
    // at d - t1/2 and the web at t2 + hw/2. Example: b1=b2=100, t1=t2=10, d=100, tw=10 gives
    // hw=80, A=2800 and yc=140000/2800=50, which is mid-depth.
    const double yc = (b2 * t2 * t2 / 2 + b1 * t1 * (d - t1 / 2) + hw * tw * (t2 + hw / 2)) / p.A;
    const auto sq = [](double v) { return v * v; };
    p.I = b1 * t1 * t1 * t1 / 12 + b2 * t2 * t2 * t2 / 12 + tw * hw * hw * hw / 12 +
          b1 * t1 * sq(d - t1 / 2 - yc) + b2 * t2 * sq(t2 / 2 - yc) +
          tw * hw * sq(t2 + hw / 2 - yc);
    return p;
}

}  // namespace

// A value outside the five enumerators reaches the final return of 0, which SectionPropertiesOf
// refuses.
int SectionInputCount(SectionShape shape) {
    switch (shape) {
        case SectionShape::Rectangular:
            return 2;
        case SectionShape::T:
            return 4;
        case SectionShape::I:
            return 6;
        case SectionShape::Box:
            return 5;
        case SectionShape::Round:
            return 1;
    }
    return 0;
}

std::optional<SectionProperties> SectionPropertiesOf(SectionShape shape, const SectionInputs& in,
                                                     SectionUnit unit) {
    const int n = SectionInputCount(shape);
    if (n == 0) return std::nullopt;
    // Only the first n inputs are checked, so unread inputs may hold anything.
    for (int k = 0; k < n; ++k) {
        const double v = in[static_cast<std::size_t>(k)];
        if (!std::isfinite(v) || v < kSmallest) return std::nullopt;
    }
    SectionProperties p;
    switch (shape) {
        case SectionShape::Rectangular: {
            const double b = in[0], d = in[1];
            p.A = b * d;
            p.I = b * d * d * d / 12;
            break;
        }
        case SectionShape::T: {
            const double b = in[0], d = in[1], bo = in[2], dO = in[3];
            if (b < bo || d < dO) return std::nullopt;
            // Flange on top, web below: an I section without a bottom flange.
            p = ISection(b, dO, 0, 0, d, bo);
            break;
        }
        case SectionShape::I: {
            const double b1 = in[0], t1 = in[1], b2 = in[2], t2 = in[3], d = in[4], br = in[5];
            if (d < t1 + t2) return std::nullopt;
            p = ISection(b1, t1, b2, t2, d, br);
            break;
        }
        case SectionShape::Box: {
            const double b = in[0], d = in[1], t1 = in[2], t2 = in[3], br = in[4];
            if (d < t1 + t2 || b < 2 * br) return std::nullopt;
            p = ISection(b, t1, b, t2, d, 2 * br);
            break;
        }
        case SectionShape::Round: {
            const double D = in[0];
            p.A = kPi * D * D / 4;
            p.I = kPi * D * D * D * D / 64;
            break;
        }
    }
    // Divided as the units read (1e4, 1e8 for cm), so that 30 x 50 cm gives exactly 0.15.
    const double areaDivisor = unit == SectionUnit::mm ? 1e6 : unit == SectionUnit::cm ? 1e4 : 1;
    const double inertiaDivisor = unit == SectionUnit::mm   ? 1e12
                                  : unit == SectionUnit::cm ? 1e8
                                                            : 1;
    p.A /= areaDivisor;
    p.I /= inertiaDivisor;
    // This catches overflow to infinity from huge dimensions and any zero or NaN result, since !(x
    // > 0) is true for NaN.
    if (!std::isfinite(p.A) || !std::isfinite(p.I) || !(p.A > 0) || !(p.I > 0)) return std::nullopt;
    return p;
}

}  // namespace vamora
