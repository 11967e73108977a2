/*
 * Writes the result sections of one result set as fixed-width text lines. WriteResultSections
 * builds a Writer with the unit factors of m.Sistem.Jedinice and calls its section methods in the
 * fixed order displacements, reactions, member ends, along members, each only when enabled. The
 * numbers come only through the ResultSource callbacks, so the same layout serves static result
 * sets and dynamic time points. Every line goes through FormatText with the caller's decimal
 * separator.
 */
#include "report/result_sections.h"

#include "model/units.h"
#include "report/number_text.h"

namespace vamora {

namespace {

// Header and row formats share the same widths so titles line up over values; the point rows write
// the distance with 3 decimals in the index column.
constexpr const char* kHdr = "%10s    %15s   %15s   %15s";
constexpr const char* kRow = "%10d    %15.6f   %15.6f   %15.6f";
constexpr const char* kPointRow = "%10.3f    %15.6f   %15.6f   %15.6f";

/// The selected member indices that exist, in the given order; all members when empty.
std::vector<int> SelectedMembers(const TModel& m, const std::vector<int>& selection) {
    const int count = static_cast<int>(m.Konstrukcija.Stap.size());
    std::vector<int> out;
    if (selection.empty()) {
        for (int i = 0; i < count; ++i)
            out.push_back(i);
        return out;
    }
    // Out-of-range entries are dropped and duplicates kept; a selection whose entries are all
    // invalid yields no members, not all of them.
    for (int i : selection)
        if (i >= 0 && i < count) out.push_back(i);
    return out;
}

// Holds references to the text, model and source, so it must not outlive the WriteResultSections
// call; L, F and Mf scale lengths, forces and moments, while phi stays unscaled.
struct Writer {
    TextLines& t;
    const TModel& m;
    const ResultSource& src;
    char sep;
    double L, F, Mf;

    void row(int index, double a, double b, double c) {
        t.line(FormatText(kRow, {index, a, b, c}, sep));
    }

    void displacements() {
        t.line(src.displacementsTitle);
        t.line(FormatText(kHdr, {"Joint", "X", "Y", "phi"}, sep));
        const auto& joints = m.Konstrukcija.Cvor;
        for (std::size_t j = 0; j < joints.size(); ++j) {
            const auto d = src.displacement(joints[j]);
            row(static_cast<int>(j), d[0] * L, d[1] * L, d[2]);
        }
    }

    void reactions() {
        t.space();
        t.line(src.reactionsTitle);
        t.line(FormatText(kHdr, {"Joint", "Rx", "Ry", "M"}, sep));
        const auto& joints = m.Konstrukcija.Cvor;
        for (std::size_t j = 0; j < joints.size(); ++j) {
            // The source decides which joints get a reaction row.
            if (!src.listReaction(joints[j])) continue;
            const auto r = src.reaction(joints[j]);
            row(static_cast<int>(j), r[0] * F, r[1] * F, r[2] * Mf);
        }
    }

    void memberTitle(int i) { t.line(FormatText("%7s %2d", {"Memb:", i}, sep)); }

    void memberEnds(const std::vector<int>& members) {
        t.space();
        t.line(src.memberEndsTitle);
        for (int i : members) {
            // Indexes Stap without a check, relying on SelectedMembers having filtered the list.
            const TStap& s = m.Konstrukcija.Stap[static_cast<std::size_t>(i)];
            const TVektor6 q = src.endDisplacements(s);
            const TVektor6 f = src.endForces(s);
            memberTitle(i);
            t.line(FormatText(kHdr, {"Joint", "X", "Y", "phi"}, sep));
            row(s.JI, q[0] * L, q[1] * L, q[2]);
            row(s.JJ, q[3] * L, q[4] * L, q[5]);
            // Four spaces plus 25 columns end at column 29, as do the 10-column index, 4 spaces
            // and 15-column value of kHdr, so "Axial" sits right over the first value column.
            t.line(FormatText("    %25s   %15s   %15s", {"Axial", "Shear", "Moment"}, sep));
            row(s.JI, f[0] * F, f[1] * F, f[2] * Mf);
            row(s.JJ, f[3] * F, f[4] * F, f[5] * Mf);
        }
    }

    void alongMembers(const std::vector<int>& members) {
        t.space();
        t.line(src.alongMembersTitle);
        // A member without points falls back to this static empty list, so it still gets its title
        // and both header lines with no rows.
        static const std::vector<TTackaDijagrama> kNone;
        for (int i : members) {
            const auto* found = src.points(i);
            const auto& points = found != nullptr ? *found : kNone;
            memberTitle(i);
            t.line(FormatText(kHdr, {"d(x)", "X", "Y", "phi"}, sep));
            for (const auto& p : points)
                if (IsListedPoint(p))
                    t.line(FormatText(kPointRow, {p.l * L, p.u * L, p.v * L, p.f}, sep));
            t.line(FormatText(kHdr, {"d(x)", "Axial", "Shear", "Moment"}, sep));
            for (const auto& p : points)
                if (IsListedPoint(p))
                    t.line(FormatText(kPointRow, {p.l * L, p.N * F, p.T * F, p.M * Mf}, sep));
        }
    }
};

}  // namespace

void WriteResultSections(TextLines& t, const TModel& m, const ResultSections& sections,
                         const ResultSource& source, char decimalSeparator) {
    const int units = m.Sistem.Jedinice;
    Writer w{t,
             m,
             source,
             decimalSeparator,
             LengthUnitFactor(units),
             ForceUnitFactor(units),
             MomentUnitFactor(units)};
    if (sections.displacements) w.displacements();
    if (sections.reactions) w.reactions();
    if (sections.memberEnds) w.memberEnds(SelectedMembers(m, sections.endSelection));
    if (sections.alongMembers) w.alongMembers(SelectedMembers(m, sections.alongSelection));
}

}  // namespace vamora
