/*
 * Converts values between the base units the model stores and the four display unit systems, and
 * reads numbers typed in fields. A unit system index picks one row of length, force and moment
 * factors, and each quantity's display factor is built from that row. Shown values are multiplied
 * by the factor and typed values divided by it. An index outside 0..3 falls back to factors of 1,
 * so values then show as stored.
 */
#include "model/units.h"

#include <cctype>
#include <charconv>

namespace vamora {

namespace {
struct Factors {
    double fL, fF, fM;
};
// Rows follow kUnitNames (kN-m, kN-cm, N-m, N-cm), and each moment factor is the product of the
// other two: in N-cm, 1 kN·m = 1000 N × 100 cm = 100000.
constexpr Factors kFactors[4] = {{1, 1, 1}, {100, 1, 100}, {1, 1000, 1000}, {100, 1000, 100000}};

Factors factorsFor(int jedinice) {
    if (jedinice < 0 || jedinice > 3) return {1, 1, 1};
    return kFactors[jedinice];
}
}  // namespace

double LengthUnitFactor(int jedinice) {
    return factorsFor(jedinice).fL;
}
double ForceUnitFactor(int jedinice) {
    return factorsFor(jedinice).fF;
}
double MomentUnitFactor(int jedinice) {
    return factorsFor(jedinice).fM;
}

int UnitSystemFromName(const std::string& name) {
    for (int i = 0; i < 4; ++i)
        if (name == kUnitNames[i]) return i;
    return -1;
}

// Derived quantities combine the row's factors: in kN-cm a modulus of 2.1e8 kN/m² shows as 2.1e8 ×
// 1/(100 × 100) = 21000 kN/cm².
double DisplayFactor(Quantity q, int jedinice) {
    const Factors f = factorsFor(jedinice);
    switch (q) {
        case Quantity::Length:
            return f.fL;
        case Quantity::Force:
            return f.fF;
        case Quantity::Moment:
            return f.fM;
        case Quantity::DistributedForce:
            return f.fF / f.fL;
        case Quantity::Modulus:
            return f.fF / (f.fL * f.fL);
        case Quantity::Area:
            return f.fL * f.fL;
        case Quantity::Inertia:
            return f.fL * f.fL * f.fL * f.fL;
        case Quantity::TransSpring:
            return f.fF / f.fL;
        case Quantity::RotSpring:
            return f.fM;
        case Quantity::SupportAngle:
            return kDegPerRad;
        case Quantity::Plain:
            return 1.0;
    }
    // Reached only for a value outside the listed enumerators.
    return 1.0;
}

double ToDisplay(double stored, Quantity q, int jedinice) {
    return stored * DisplayFactor(q, jedinice);
}

double FromDisplay(double typed, Quantity q, int jedinice) {
    // Angles are typed in degrees and converted with pi/180 rather than 1/57.29...
    if (q == Quantity::SupportAngle) return typed * kPi / 180.0;
    return typed / DisplayFactor(q, jedinice);
}

// Builds a cleaned copy in `s`: blanks are trimmed at both ends and a comma becomes a point. Any
// other character rejects the whole text, such as a plus sign, an exponent, a second separator or
// an inner blank.
std::optional<double> ParseNumber(const std::string& text) {
    std::string s;
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    std::size_t end = text.size();
    while (end > i && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    if (i < end && text[i] == '-') s += text[i++];
    bool digits = false, separator = false;
    for (; i < end; ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits = true;
            s += c;
        } else if ((c == '.' || c == ',') && !separator) {
            separator = true;
            s += '.';
        } else {
            return std::nullopt;
        }
    }
    // A lone minus or a lone separator has no digits and gives nothing.
    if (!digits) return std::nullopt;
    // from_chars ignores the C locale, which a windowing library may have changed.
    double value = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

double NumberOrZero(const std::string& text) {
    return ParseNumber(text).value_or(0.0);
}

}  // namespace vamora
