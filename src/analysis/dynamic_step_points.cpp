/*
 * Rebuilds the diagram points of a time step from the stored dinFres and dinq of each member.
 * DiagramPoints receives the step's case factors from DynamicCaseFactors, and the model is left
 * unchanged. DynamicPointsAt runs this for every member and gathers the results into a
 * single-column table.
 */
#include "analysis/dynamic_step_points.h"

namespace vamora {

namespace {

bool InSize(int i, std::size_t n) {
    return i >= 0 && static_cast<std::size_t>(i) < n;
}

}  // namespace

MemberResult DynamicMemberPoints(const TModel& m, int iStap, int t,
                                 std::vector<TTackaDijagrama>& points, Messages& msg) {
    // Points are emptied up front so that no early return leaves points from a previous call.
    points.clear();
    if (!InSize(iStap, m.Konstrukcija.Stap.size())) {
        msg.error(MemberResultText(MemberResult::InvalidMember, iStap));
        return MemberResult::InvalidMember;
    }
    const TStap& stap = m.Konstrukcija.Stap[static_cast<std::size_t>(iStap)];
    // A step missing from either array is reported as InvalidMember for this member.
    if (!InSize(t, stap.dinFres.size()) || !InSize(t, stap.dinq.size())) {
        msg.error(MemberResultText(MemberResult::InvalidMember, iStap));
        return MemberResult::InvalidMember;
    }
    const TVektor6 F = stap.dinFres[static_cast<std::size_t>(t)];
    const TVektor6 q = stap.dinq[static_cast<std::size_t>(t)];
    const MemberResult r = DiagramPoints(m, iStap, F, q, DynamicCaseFactors(m, t), points, msg);
    if (r != MemberResult::Ok) points.clear();
    return r;
}

DynamicStepPoints DynamicPointsAt(const TModel& m, int step, Messages& msg) {
    DynamicStepPoints out;
    const std::size_t n = m.Konstrukcija.Stap.size();
    // Every member gets a row, so rows stay aligned with member indices. A failed member keeps an
    // empty row and clears complete.
    out.table.assign(n, TTackeNaStapu{});
    for (std::size_t i = 0; i < n; ++i) {
        std::vector<TTackaDijagrama> points;
        if (DynamicMemberPoints(m, static_cast<int>(i), step, points, msg) == MemberResult::Ok)
            out.table[i].push_back(std::move(points));
        else
            out.complete = false;
    }
    return out;
}

}  // namespace vamora
