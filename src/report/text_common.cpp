/*
 * Implements the shared text pieces: the copy header and units line, combination factor lists, and
 * result lookups that return zero for a missing index. Callers pass a result-set index k straight
 * to ValueAt and VectorAt, so a text can ask for any set without checking array sizes.
 */
#include "report/text_common.h"

#include <cmath>

#include "model/units.h"
#include "report/number_text.h"

namespace vamora {

std::string UnitsLine(int jedinice) {
    // Codes 1..3 pick the other unit pairs; 0 and any code outside 1..3 fall back to kN-m.
    switch (jedinice) {
        case 1:
            return "Units:  kN-cm";
        case 2:
            return "Units:   N-m";
        case 3:
            return "Units:   N-cm";
        default:
            return "Units:  kN-m";
    }
}

std::string CopyHeaderText(const TModel& m) {
    std::string out;
    TextLines t(out);
    t.line(kProductText);
    t.line("File: " + m.Sistem.Path);
    t.line(UnitsLine(m.Sistem.Jedinice));
    return out;
}

std::string CombinationFactorList(const TModel& m, int combination, char decimalSeparator) {
    std::string out;
    if (combination < 0 || combination >= static_cast<int>(m.KombOpterecenja.size())) return out;
    const TKombOpterecenja& comb = m.KombOpterecenja[static_cast<std::size_t>(combination)];
    // Loops over the load cases rather than KoefSig, so each case appears exactly once, in case
    // order, whatever KoefSig's length.
    for (std::size_t i = 0; i < m.SlucajOpterecenja.size(); ++i) {
        const double factor = i < comb.KoefSig.size() ? comb.KoefSig[i] : 0.0;
        if (i > 0) out += " + ";
        out += FixedText(factor, 8, 2, decimalSeparator) + "x" + m.SlucajOpterecenja[i].Naziv;
    }
    return out;
}

std::string RuleLine(char c) {
    return std::string(76, c);
}

double ValueAt(const TNiz& values, int k) {
    if (k < 0 || k >= static_cast<int>(values.size())) return 0.0;
    return values[static_cast<std::size_t>(k)];
}

TVektor6 VectorAt(const TNizVektor6& values, int k) {
    if (k < 0 || k >= static_cast<int>(values.size())) return TVektor6{};
    return values[static_cast<std::size_t>(k)];
}

bool IsReactionJoint(const TCvor& cvor) {
    // The restraint flags are summed as integers first; the spring test runs only when that sum is
    // not positive.
    if (static_cast<int>(cvor.Rx) + cvor.Ry + cvor.Rt > 0) return true;
    return std::fabs(cvor.springX + cvor.springY + cvor.springRot) > 1e-6;
}

}  // namespace vamora
