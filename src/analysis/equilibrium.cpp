#include "analysis/equilibrium.h"

#include <algorithm>
#include <cmath>

#include "analysis/combinations.h"
#include "analysis/member_loads.h"
#include "model/recording_messages.h"

namespace vamora {
namespace {

/// Adds a force (fx, fy) at (x, y) and a moment c, given in a system turned by `angle`.
void AddTurned(Resultant& r, double angle, double fx, double fy, double c, double x, double y) {
    const double cs = std::cos(angle), sn = std::sin(angle);
    const double gx = fx * cs - fy * sn;
    const double gy = fx * sn + fy * cs;
    r[0] += gx;
    r[1] += gy;
    r[2] += c + x * gy - y * gx;
}

/// Loads of load case c: joint loads in the joints' nodal systems, member loads through their
/// equivalent end loads in the member's local system.
Resultant CaseLoads(const TModel& m, int c) {
    Resultant r{};
    const auto& joints = m.Konstrukcija.Cvor;
    for (const TCvor& j : joints)
        for (int l : j.PridruzenoOpterecenje) {
            if (l < 0 || static_cast<std::size_t>(l) >= m.Opterecenje.size()) continue;
            const TOpterecenje& o = m.Opterecenje[static_cast<std::size_t>(l)];
            if (o.SlucajOpt != c || o.VrstaOpt != vrKonc) continue;
            AddTurned(r, j.csRotation, o.X, o.Y, o.M, j.X, j.Y);
        }
    RecordingMessages quiet;  // a refused load reports at the analysis, not here
    for (int s = 0; s < static_cast<int>(m.Konstrukcija.Stap.size()); ++s) {
        if (m.Konstrukcija.Stap[static_cast<std::size_t>(s)].PridruzenoOpterecenje.empty())
            continue;
        const auto g = GetMemberGeometry(m, s);
        if (!g) continue;
        TVektor6 f{};
        if (Form_VektOpt(m, s, c, f, quiet) != MemberResult::Ok) continue;
        const double a = MemberAngle(*g);
        AddTurned(r, a, f[0], f[1], f[2], g->XI, g->YI);
        AddTurned(r, a, f[3], f[4], f[5], g->XJ, g->YJ);
    }
    return r;
}

double At(const TNiz& a, int k) {
    return k >= 0 && static_cast<std::size_t>(k) < a.size() ? a[static_cast<std::size_t>(k)] : 0.0;
}

/// Result set k's loads from the loads of the cases (`caseLoads(c)`): a case's own, or the
/// factored sum of a combination's cases.
template <class CaseLoadsOf>
Resultant SetLoads(const TModel& m, int k, CaseLoadsOf caseLoads) {
    const int nCases = static_cast<int>(m.SlucajOpterecenja.size());
    if (k < nCases) return caseLoads(k);
    Resultant loads{};
    for (int c = 0; c < nCases; ++c) {
        const double factor = CombinationFactor(m, k - nCases, c);
        if (factor == 0.0) continue;
        const Resultant r = caseLoads(c);
        for (std::size_t i = 0; i < 3; ++i)
            loads[i] += factor * r[i];
    }
    return loads;
}

/// The reactions and spring forces of result set k balanced against its `loads`.
StaticEquilibrium Balance(const TModel& m, int k, const Resultant& loads) {
    StaticEquilibrium e;
    e.loads = loads;
    for (const TCvor& j : m.Konstrukcija.Cvor) {
        const double value[3] = {At(j.ReaktSilaX, k), At(j.ReaktSilaY, k), At(j.ReaktSilaM, k)};
        const bool fixed[3] = {j.Rx != 0, j.Ry != 0, j.Rt != 0};
        double reaction[3] = {}, spring[3] = {};
        for (int d = 0; d < 3; ++d)
            (fixed[d] ? reaction : spring)[d] = value[d];
        AddTurned(e.reactions, j.csRotation, reaction[0], reaction[1], reaction[2], j.X, j.Y);
        AddTurned(e.springs, j.csRotation, spring[0], spring[1], spring[2], j.X, j.Y);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        e.residual[i] = e.loads[i] + e.springs[i] + e.reactions[i];
        for (double v : {e.loads[i], e.springs[i], e.reactions[i]})
            e.scale = std::max(e.scale, std::fabs(v));
    }
    return e;
}

int ResultSetCount(const TModel& m) {
    return static_cast<int>(m.SlucajOpterecenja.size() + m.KombOpterecenja.size());
}

}  // namespace

StaticEquilibrium EquilibriumOf(const TModel& m, int k) {
    if (k < 0 || k >= ResultSetCount(m)) return {};
    return Balance(m, k, SetLoads(m, k, [&m](int c) { return CaseLoads(m, c); }));
}

std::vector<StaticEquilibrium> EquilibriaOfAll(const TModel& m) {
    // Each case's loads once, shared by the combinations that take it.
    std::vector<Resultant> cases;
    for (int c = 0; c < static_cast<int>(m.SlucajOpterecenja.size()); ++c)
        cases.push_back(CaseLoads(m, c));
    std::vector<StaticEquilibrium> all;
    for (int k = 0; k < ResultSetCount(m); ++k)
        all.push_back(Balance(
            m, k, SetLoads(m, k, [&cases](int c) { return cases[static_cast<std::size_t>(c)]; })));
    return all;
}

double RelativeResidual(const StaticEquilibrium& e) {
    double worst = 0;
    for (double v : e.residual)
        worst = std::max(worst, std::fabs(v));
    return e.scale > 0 ? worst / e.scale : 0.0;
}

}  // namespace vamora
