/*
 * Builds the cell texts of the result windows' grids from a model. Each grid function reads a
 * static result set or a time point as chosen by GridSource, scales stored values by the unit
 * factors of m.Sistem.Jedinice and formats each cell with FixedText or ExponentText. An
 * out-of-range member or missing diagram points give a grid with titles and no rows instead of
 * failing. GridAsTsv turns any grid into trimmed tab-separated lines, ModalWindowModeItems reuses
 * the periods grid for the mode list, and EquilibriumText writes one summary line from
 * EquilibriumOf.
 */
#include "report/result_grids.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "analysis/equilibrium.h"
#include "model/units.h"
#include "report/number_text.h"
#include "report/text_common.h"

namespace vamora {
namespace {

constexpr double kTwoPi = 6.283185307179586477;

// Length, force and moment factors of the unit system; rotations (fi) are never scaled by any of
// them.
struct Factors {
    double L, F, M;
};
Factors FactorsOf(const TModel& m) {
    const int u = m.Sistem.Jedinice;
    return {LengthUnitFactor(u), ForceUnitFactor(u), MomentUnitFactor(u)};
}

// The dynamic path reads the din* histories at the time point, the static path the per-result-set
// values at index k; both return u, v, fi in stored units.
std::array<double, 3> JointDisplacement(const TCvor& c, const GridSource& s) {
    if (s.dynamic)
        return {ValueAt(c.dinU, s.index), ValueAt(c.dinV, s.index), ValueAt(c.dinfi, s.index)};
    return {ValueAt(c.u, s.index), ValueAt(c.v, s.index), ValueAt(c.fi, s.index)};
}

std::array<double, 3> JointReaction(const TCvor& c, const GridSource& s) {
    if (s.dynamic)
        return {ValueAt(c.dinRx, s.index), ValueAt(c.dinRy, s.index), ValueAt(c.dinRt, s.index)};
    return {ValueAt(c.ReaktSilaX, s.index), ValueAt(c.ReaktSilaY, s.index),
            ValueAt(c.ReaktSilaM, s.index)};
}

// Returns nullptr for a negative or too-large index so the member grids can return titles only.
const TStap* MemberAt(const TModel& m, int member) {
    if (member < 0 || static_cast<std::size_t>(member) >= m.Konstrukcija.Stap.size())
        return nullptr;
    return &m.Konstrukcija.Stap[static_cast<std::size_t>(member)];
}

// Static tables are indexed [member][result set]; the dynamic table holds one column per member
// for the current time point, so its column is always 0. A negative static index is clamped to 0.
// Any bound failing gives nullptr.
const std::vector<TTackaDijagrama>* PointsOf(const TModel& m, const GridSource& s, int member) {
    const TTacke& table = s.dynamic ? (s.dynamicPoints ? *s.dynamicPoints : m.DinTacke) : m.Tacke;
    if (member < 0 || static_cast<std::size_t>(member) >= table.size()) return nullptr;
    const TTackeNaStapu& entry = table[static_cast<std::size_t>(member)];
    const std::size_t column = s.dynamic ? 0 : static_cast<std::size_t>(std::max(s.index, 0));
    if (column >= entry.size()) return nullptr;
    return &entry[column];
}

// Strips spaces only (not tabs) at both ends: "   12.5 " becomes "12.5", and an all-space text
// becomes "".
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// The title row adds one: 3 data rows give 4; an empty grid with the default minimum gives 2.
int TextGrid::RowCount(int minimum) const {
    return std::max(static_cast<int>(rows.size()) + 1, minimum);
}

TextGrid JointDisplacementGrid(const TModel& m, const GridSource& s, char sep) {
    const Factors f = FactorsOf(m);
    TextGrid g;
    g.titles = {s.dynamic ? "Joint" : "Node", "   x", "   y", "   fi", "Node rotation"};
    const auto& joints = m.Konstrukcija.Cvor;
    for (std::size_t j = 0; j < joints.size(); ++j) {
        const auto d = JointDisplacement(joints[j], s);
        // fi is left unscaled, and the support rotation csRotation is converted to degrees with 2
        // decimals.
        g.rows.push_back({std::to_string(j), FixedText(d[0] * f.L, 15, 6, sep),
                          FixedText(d[1] * f.L, 15, 6, sep), FixedText(d[2], 15, 6, sep),
                          FixedText(joints[j].csRotation * kDegPerRad, 8, 2, sep)});
    }
    return g;
}

TextGrid ReactionGrid(const TModel& m, const GridSource& s, char sep) {
    const Factors f = FactorsOf(m);
    TextGrid g;
    g.titles = {s.dynamic ? "Joint" : "Node", "   Rx", "   Ry", "   M", "Node rotation"};
    const auto& joints = m.Konstrukcija.Cvor;
    for (std::size_t j = 0; j < joints.size(); ++j) {
        const TCvor& c = joints[j];
        // The time history reports reactions of restrained joints only (no spring forces).
        const bool listed = s.dynamic ? (c.Rx != 0 || c.Ry != 0 || c.Rt != 0) : IsReactionJoint(c);
        if (!listed) continue;
        const auto r = JointReaction(c, s);
        // The moment reaction uses the moment factor, the two forces the force factor.
        g.rows.push_back({std::to_string(j), FixedText(r[0] * f.F, 12, 3, sep),
                          FixedText(r[1] * f.F, 12, 3, sep), FixedText(r[2] * f.M, 12, 3, sep),
                          FixedText(c.csRotation * kDegPerRad, 8, 2, sep)});
    }
    return g;
}

TextGrid MemberEndForceGrid(const TModel& m, const GridSource& s, int member, char sep) {
    const Factors f = FactorsOf(m);
    TextGrid g;
    g.titles = {"Joint", "   Axial", "   Shear", "   Moment"};
    const TStap* st = MemberAt(m, member);
    if (!st) return g;
    const TVektor6 v = VectorAt(s.dynamic ? st->dinFres : st->Fres, s.index);
    for (int end = 0; end < 2; ++end) {
        const std::size_t o = static_cast<std::size_t>(3 * end);
        // Rows are labelled by the joint numbers of the ends, not by 0 and 1.
        g.rows.push_back({std::to_string(end == 0 ? st->JI : st->JJ),
                          FixedText(v[o] * f.F, 12, 2, sep), FixedText(v[o + 1] * f.F, 12, 2, sep),
                          FixedText(v[o + 2] * f.M, 12, 2, sep)});
    }
    return g;
}

TextGrid MemberEndDisplacementGrid(const TModel& m, const GridSource& s, int member, char sep) {
    const Factors f = FactorsOf(m);
    TextGrid g;
    g.titles = {"Joint", "   x", "   y", "   fi"};
    const TStap* st = MemberAt(m, member);
    if (!st) return g;
    const TVektor6 v = VectorAt(s.dynamic ? st->dinq : st->q, s.index);
    for (int end = 0; end < 2; ++end) {
        const std::size_t o = static_cast<std::size_t>(3 * end);
        g.rows.push_back({std::to_string(end == 0 ? st->JI : st->JJ),
                          FixedText(v[o] * f.L, 15, 6, sep), FixedText(v[o + 1] * f.L, 15, 6, sep),
                          FixedText(v[o + 2], 15, 6, sep)});
    }
    return g;
}

TextGrid AlongMemberGrid(const TModel& m, const GridSource& s, int member, bool forces, char sep) {
    const Factors f = FactorsOf(m);
    TextGrid g;
    if (forces)
        g.titles = {"d(x)", "   Axial", "   Shear", "   Moment"};
    else
        g.titles = {"d(x)", "   u", "   v", "   fi"};
    const auto* points = PointsOf(m, s, member);
    if (!points) return g;
    for (const TTackaDijagrama& p : *points) {
        // Only points accepted by IsListedPoint become rows; d(x) is the point's distance l scaled
        // as a length.
        if (!IsListedPoint(p)) continue;
        if (forces)
            g.rows.push_back({FixedText(p.l * f.L, 12, 2, sep), FixedText(p.N * f.F, 12, 2, sep),
                              FixedText(p.T * f.F, 12, 2, sep), FixedText(p.M * f.M, 12, 2, sep)});
        else
            g.rows.push_back({FixedText(p.l * f.L, 12, 2, sep), FixedText(p.u * f.L, 15, 6, sep),
                              FixedText(p.v * f.L, 15, 6, sep), FixedText(p.f, 15, 6, sep)});
    }
    return g;
}

TextGrid ModalPeriodGrid(const TModel& m, char sep) {
    TextGrid g;
    g.titles = {"Mode", "EigenValue", "Circ.freq [rad/s]", "Cycl.freq [1/s]", "Period [s]"};
    if (!m.ModalResults) return g;
    const TModalResults& r = *m.ModalResults;
    // Clamps a negative MFoundModes to 0 and never reads past the stored eigenvalues; modes are
    // shown 1-based.
    const int count = std::min<int>(std::max(r.MFoundModes, 0), static_cast<int>(r.VALUES.size()));
    for (int i = 1; i <= count; ++i) {
        const double lambda = r.VALUES[static_cast<std::size_t>(i - 1)];
        const double omega = std::sqrt(lambda);
        // For lambda = 100: omega = 10, cyclic frequency 10 / 2pi = "1.5915" and period
        // "0.628319". A zero or negative eigenvalue gets an infinite period, and a negative one
        // makes sqrt give NaN for both frequencies; FixedText writes these as "INF" and "NAN".
        const double period = lambda > 0 ? kTwoPi / omega : std::numeric_limits<double>::infinity();
        g.rows.push_back({std::to_string(i), ExponentText(lambda, 8, 2, sep),
                          FixedText(omega, 10, 4, sep), FixedText(omega / kTwoPi, 10, 4, sep),
                          FixedText(period, 10, 6, sep)});
    }
    return g;
}

TextGrid ModeShapeGrid(const TModel& m, int mode, char sep) {
    TextGrid g;
    g.titles = {"Joint", "   x", "   y", "   fi"};
    const auto& joints = m.Konstrukcija.Cvor;
    // mode is passed straight to ValueAt as a 0-based index, and mode-shape values are written
    // unscaled.
    for (std::size_t j = 0; j < joints.size(); ++j)
        g.rows.push_back({std::to_string(j), FixedText(ValueAt(joints[j].modx, mode), 15, 6, sep),
                          FixedText(ValueAt(joints[j].mody, mode), 15, 6, sep),
                          FixedText(ValueAt(joints[j].modfi, mode), 15, 6, sep)});
    return g;
}

std::vector<std::string> ModalWindowModeItems(const TModel& m, char sep) {
    std::vector<std::string> items;
    const TextGrid periods = ModalPeriodGrid(m, sep);
    for (const auto& row : periods.rows)
        items.push_back("MODE" + row[0] + " T" + row[0] + "= " + row[4]);
    return items;
}

std::string GridAsTsv(const TextGrid& g) {
    std::string out;
    // Joins the trimmed cells of one row with tabs and ends the line with CR LF; the title line is
    // written first, then each data row.
    const auto line = [&out](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) out += '\t';
            out += Trimmed(cells[i]);
        }
        out += "\r\n";
    };
    line(g.titles);
    for (const auto& row : g.rows)
        line(row);
    return out;
}

std::string EquilibriumText(const TModel& m, int k, char sep) {
    const StaticEquilibrium e = EquilibriumOf(m, k);
    const Factors f = FactorsOf(m);
    const auto triple = [&](const Resultant& r) {
        return "X " + FixedText(r[0] * f.F, 12, 3, sep) + ", Y " +
               FixedText(r[1] * f.F, 12, 3, sep) + ", M " + FixedText(r[2] * f.M, 12, 3, sep);
    };
    // The springs triple is added only when some component is exactly non-zero.
    const bool springs = e.springs[0] != 0 || e.springs[1] != 0 || e.springs[2] != 0;
    std::string text = "Equilibrium (global X, Y, moment about origin): loads " + triple(e.loads);
    if (springs) text += "; springs " + triple(e.springs);
    // The residual is shown with 2 significant digits in exponent form, so 0.0012 becomes
    // "1.2E-03".
    text += "; reactions " + triple(e.reactions) + "; residual X " +
            ExponentText(e.residual[0] * f.F, 2, 2, sep) + ", Y " +
            ExponentText(e.residual[1] * f.F, 2, 2, sep) + ", M " +
            ExponentText(e.residual[2] * f.M, 2, 2, sep);
    return text;
}

}  // namespace vamora
