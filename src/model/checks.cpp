/*
 * Implements the editors' checks. Release masks are judged by counting connected end degrees of
 * freedom over kReleaseBit. Load positions are tested against member geometry taken from its two
 * joints. Typed positions are normalised into stored values, and names are tested against the
 * reserved name. Refusals reach the Messages object as errors for releases and as warnings
 * otherwise. The plain predicates take no messages so the toggle test can reuse ReleaseMaskStable
 * and ConnectedDofCount.
 */
#include "model/checks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "model/units.h"

namespace vamora {

int ConnectedDofCount(std::uint8_t indexVeza) {
    int connected = 0;
    // A set bit means that end quantity is released; each clear bit counts as one connection.
    for (std::uint8_t bit : kReleaseBit)
        if ((indexVeza & bit) == 0) ++connected;
    return connected;
}

bool ReleaseMaskStable(std::uint8_t indexVeza) {
    const bool bothAxial = (indexVeza & kReleaseAxialI) && (indexVeza & kReleaseAxialJ);
    const bool bothShear = (indexVeza & kReleaseShearI) && (indexVeza & kReleaseShearJ);
    if (bothAxial || bothShear) return false;
    const int connected = ConnectedDofCount(indexVeza);
    if (connected < 3) return false;
    // With exactly three connections the mask is stable only if at least one axial bit is set;
    // three connections with neither axial bit set give false.
    if (connected == 3) return (indexVeza & (kReleaseAxialI | kReleaseAxialJ)) != 0;
    return true;
}

bool CheckReleaseMask(std::uint8_t indexVeza, Messages& msg) {
    if (ReleaseMaskStable(indexVeza)) return true;
    msg.error("Member is unstable!");
    return false;
}

bool CheckReleaseToggle(std::uint8_t current, std::uint8_t bit, Messages& msg) {
    const auto toggled = static_cast<std::uint8_t>(current ^ bit);
    if (ReleaseMaskStable(toggled)) return true;
    // Whether the toggle sets the bit (adds a release) rather than clearing it.
    const bool adding = (current & bit) == 0;
    // With three connections, adding a release leaves two, so the message names the minimum; every
    // other refusal gets the generic text.
    if (adding && ConnectedDofCount(current) == 3)
        msg.error("Minimal number of nember conections is three!");
    else
        msg.error("Member is unstable!");
    return false;
}

bool LoadFitsMember(const std::vector<TCvor>& cvor, const TStap& stap, const TOpterecenje& opt) {
    const int n = static_cast<int>(cvor.size());
    if (stap.JI < 0 || stap.JI >= n || stap.JJ < 0 || stap.JJ >= n) return false;
    const TCvor& a = cvor[static_cast<std::size_t>(stap.JI)];
    const TCvor& b = cvor[static_cast<std::size_t>(stap.JJ)];
    const double dx = std::fabs(a.X - b.X);
    const double dy = std::fabs(a.Y - b.Y);
    const double len = std::sqrt(dx * dx + dy * dy);
    // For a point load only an absolute position (Polozaj 0) is compared with the length; any
    // other mode fits.
    if (opt.VrstaOpt == vrKonc) return opt.Polozaj != 0 || opt.l1 <= len;
    if (opt.VrstaOpt != vrRasp) return true;
    if (opt.Polozaj == 0) {
        // Projection directions measure positions on the member's projection.
        const double ref = opt.KoordPravac == 4 ? dy : opt.KoordPravac == 5 ? dx : len;
        return opt.l1 <= ref && opt.l2 <= ref;
    }
    // Relative positions along a projection need that projection to be at least 0.01 long, so
    // KoordPravac 4 on a member whose joints share Y fails.
    if (opt.KoordPravac == 4) return dy >= 0.01;
    if (opt.KoordPravac == 5) return dx >= 0.01;
    return true;
}

bool SettlementFitsJoint(const TCvor& cvor, const TOpterecenje& opt) {
    return (!opt.px || cvor.Rx == 1) && (!opt.py || cvor.Ry == 1) && (!opt.pt || cvor.Rt == 1);
}

std::optional<LoadPositions> CheckLoadPositions(TVrstaOpt kind, int polozaj, double a, double b,
                                                int jedinice, Messages& msg) {
    // Kinds other than point and distributed loads get zero positions without any check or
    // message.
    if (kind != vrKonc && kind != vrRasp) return LoadPositions{};
    // Positions are distances or fractions: a sign typed by mistake is dropped before the
    // checks, so a stored load always has a < b.
    a = std::fabs(a);
    b = std::fabs(b);
    // Mode 2 overrides whatever was typed with the whole member, the fractions 0 and 1.
    if (kind == vrRasp && polozaj == 2) {
        a = 0;
        b = 1;
    }
    // A point load reads only a.
    for (const auto& [name, value] :
         {std::pair{"a", a}, std::pair{"b", kind == vrRasp ? b : 0.0}}) {
        if (!std::isfinite(value)) {
            msg.warning(std::string("Distance '") + name + "' is not a finite number");
            return std::nullopt;
        }
    }
    if (kind == vrRasp) {
        // The 1e-7 margin refuses a equal to b as well as reversed values; since signs were
        // dropped, a = -3, b = 2 become 3 and 2 and are refused.
        if (b - a < 0.0000001) {
            msg.warning("Distance 'a' should be less than distance 'b'");
            return std::nullopt;
        }
        if (polozaj == 1 && (a > 1 || b > 1)) {
            msg.warning("Relative distances should be: 0 < a < b < 1");
            return std::nullopt;
        }
    } else if (polozaj == 1 && a > 1) {
        msg.warning("Relative distances should be: 0 < a < 1");
        return std::nullopt;
    }
    // Absolute positions are divided by LengthUnitFactor(jedinice); relative and on-member
    // fractions are stored as they are.
    const double fL = polozaj == 0 ? LengthUnitFactor(jedinice) : 1.0;
    return LoadPositions{a / fL, kind == vrRasp ? b / fL : 0.0};
}

std::string Trimmed(const std::string& s) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(s.begin(), s.end(), blank);
    auto last = std::find_if_not(s.rbegin(), s.rend(), blank).base();
    // For an all-blank or empty string, first reaches the end and last the beginning, so first <
    // last fails and the result is empty.
    return first < last ? std::string(first, last) : std::string();
}

bool IsReservedName(const std::string& naziv) {
    std::string t = Trimmed(naziv);
    std::transform(t.begin(), t.end(), t.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return t == "DYNAMIC";
}

bool CheckNotReserved(const std::string& naziv, Messages& msg) {
    if (!IsReservedName(naziv)) return true;
    // The message repeats the name as typed, blanks and letter case included, not the trimmed
    // form.
    msg.warning(naziv + " is reserved word!");
    return false;
}

}  // namespace vamora
