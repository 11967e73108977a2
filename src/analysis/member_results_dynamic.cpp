// Member end forces and diagram points at the time steps of a time-history analysis.

#include <algorithm>
#include <cmath>

#include "analysis/dynamic_loads.h"
#include "analysis/dynamic_step_points.h"
#include "analysis/member_loads.h"
#include "analysis/member_results.h"

namespace vamora {

MemberResult Extract_KondPom_Sile_Din(const TModel& m, int iStap, const TNiz& lTIME,
                                      TNizVektor6& dinq, TNizVektor6& dinFres, Messages& msg) {
    // Sized like dinq and zeroed first, so a refused member returns all-zero forces and a repeated
    // call never adds onto old results.
    dinFres.assign(dinq.size(), TVektor6{});
    const MemberResult check = CheckMember(m, iStap);
    if (check != MemberResult::Ok) {
        msg.error(MemberResultText(check, iStap));
        return check;
    }
    // Load histories are added only when DinLoadType is 0; for any other type dinFres stays zero
    // when the end forces are extracted.
    if (m.Sistem.DinLoadType == 0) {
        for (const TDinamickoOpterecenje& dl : m.DinamickoOpterecenje) {
            TVektor6 g;
            Form_VektOpt(m, iStap, dl.SlucajOpt, g, msg);
            // A load whose case puts no component above 1e-12 on this member is skipped without
            // evaluating its history.
            const bool loaded =
                std::any_of(g.begin(), g.end(), [](double x) { return std::fabs(x) > 1e-12; });
            if (!loaded) continue;
            for (std::size_t t = 0; t < dinFres.size(); ++t) {
                // Steps beyond lTIME fall back to t times TimeStep: with two stored times and
                // TimeStep 0.01, step 3 reads time 0.03.
                const double time =
                    t < lTIME.size() ? lTIME[t] : static_cast<double>(t) * m.Sistem.TimeStep;
                const double f = ValueOfTime(dl, time);
                for (int k = 0; k < 6; ++k)
                    dinFres[t][k] += f * g[k];
            }
        }
    }
    return ExtractEndForces(m, iStap, dinq, dinFres, static_cast<int>(dinq.size()), msg);
}

std::vector<double> DynamicCaseFactors(const TModel& m, int t) {
    std::vector<double> factor;
    if (m.Sistem.DinLoadType != 0) return factor;
    factor.assign(static_cast<std::size_t>(std::max(0, m.Sistem.BrojSlucajevaOpt)), 0.0);
    // Unlike Extract_KondPom_Sile_Din, the time here is always t times TimeStep. Loads on one case
    // add up, so values 0.5 and 0.2 on case 1 give factor[1] = 0.7; a load whose case index is out
    // of range is skipped.
    const double time = static_cast<double>(t) * m.Sistem.TimeStep;
    for (const TDinamickoOpterecenje& dl : m.DinamickoOpterecenje) {
        if (InRange(dl.SlucajOpt, factor.size())) {
            factor[static_cast<std::size_t>(dl.SlucajOpt)] += ValueOfTime(dl, time);
        }
    }
    return factor;
}

MemberResult DynamicDiagramPoints(TModel& m, int iStap, int t, Messages& msg) {
    std::vector<TTackaDijagrama> points;
    const MemberResult r = DynamicMemberPoints(m, iStap, t, points, msg);
    if (r != MemberResult::Ok) return r;
    const std::size_t nMembers = m.Konstrukcija.Stap.size();
    // DinTacke only grows to the member count, and only slot 0 of the member's row is replaced, so
    // each call overwrites the points of the previous step.
    if (m.DinTacke.size() < nMembers) m.DinTacke.resize(nMembers);
    auto& row = m.DinTacke[static_cast<std::size_t>(iStap)];
    if (row.empty()) row.resize(1);
    row[0] = std::move(points);
    return r;
}

}  // namespace vamora
