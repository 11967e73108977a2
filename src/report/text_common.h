#pragma once
// Pieces shared by the result texts and the report: line building with CR LF line ends, the
// title lines, the units line, the factor list of a combination and bounds-checked access to
// result arrays (a missing entry reads as zero, so a text never reads past an array).

#include <string>
#include <string_view>

#include "model/basic_types.h"
#include "model/model.h"

namespace vamora {

/// Product line at the top of every copied or printed text.
inline constexpr const char* kProductText = "Vamora 2.7.5";

/// Appends lines to a text, each ended by CR LF.
class TextLines {
public:
    explicit TextLines(std::string& out) : out_(out) {}
    void line(std::string_view text = "") {
        out_ += text;
        out_ += "\r\n";
    }
    /// A line holding a single space (the separator the texts use).
    void space() { line(" "); }

private:
    std::string& out_;
};

/// "Units:  kN-m", "Units:  kN-cm", "Units:   N-m" or "Units:   N-cm" (kN-m outside 0..3,
/// where the unit factors are 1).
std::string UnitsLine(int jedinice);

/// The three lines that open a copied text: product, "File: " + path, units line (CR LF each).
std::string CopyHeaderText(const TModel& m);

/// "1.50xG + 0.00xQ": every load case with the combination's factor in fixed (8, 2).
/// A factor missing from KoefSig counts as 0.
std::string CombinationFactorList(const TModel& m, int combination, char decimalSeparator);

/// A line of 76 copies of `c`.
std::string RuleLine(char c);

/// Entry k of a result array, 0 when absent.
double ValueAt(const TNiz& values, int k);
/// Entry k of an array of six-vectors, zeros when absent.
TVektor6 VectorAt(const TNizVektor6& values, int k);

/// Whether a joint is listed in the static reaction tables: a restraint, or springs whose sum
/// exceeds 1e-6 in absolute value.
bool IsReactionJoint(const TCvor& cvor);

/// Whether a diagram point is listed (an equal-division point or a point at a load position).
inline bool IsListedPoint(const TTackaDijagrama& p) {
    return (p.TAC & (kTacRegular | kTacBesidePoint)) != 0;
}

}  // namespace vamora
