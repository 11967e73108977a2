#include "analysis/load_precheck.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/member_loads.h"
#include "analysis/member_stiffness.h"

namespace vamora {
namespace {

constexpr int kKindCount = 4;  // vrKonc, vrRasp, vrPom, vrTemp

// Positions computed from relative or projected values carry a few rounding errors; a load
// that ends exactly at the far joint must still pass.
constexpr double kPositionTolerance = 1e-9;

std::string LoadName(const TModel& m, int l) {
    const std::string& name = m.Opterecenje[static_cast<std::size_t>(l)].NazivOpterecenja;
    return "Load " + std::to_string(l) + (name.empty() ? "" : " '" + name + "'");
}

std::string Metres(double x) {
    std::string s = std::to_string(x);
    while (s.size() > 1 && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s + " m";
}

// The reason a load cannot act on member i, or empty when it can.
std::string MemberLoadProblem(const MemberGeometry& g, const TOpterecenje& o) {
    const int kind = static_cast<int>(o.VrstaOpt);
    if (kind >= kKindCount) return "has the unknown load kind " + std::to_string(kind);
    if (o.VrstaOpt == vrPom) return "is a support settlement, which acts only at joints";
    if (o.VrstaOpt == vrTemp) return "";
    const bool point = o.VrstaOpt == vrKonc;
    const int lastDirection = point ? 1 : 5;  // point: local or global; distributed: six
    const int lastPosition = point ? 1 : 2;   // point: absolute or relative; also "on member"
    if (o.KoordPravac < 0 || o.KoordPravac > lastDirection)
        return "has the unknown direction code " + std::to_string(o.KoordPravac);
    if (o.Polozaj < 0 || o.Polozaj > lastPosition)
        return "has the unknown position code " + std::to_string(o.Polozaj);
    const double L = g.L;
    const double tol = kPositionTolerance * std::max(L, 1.0);
    double s = 0, e = 0;
    if (point) {
        s = e = PointLoadPosition(o, L);
    } else {
        const LoadSpan span = DistributedLoadSpan(o, g);
        if (span.zeroProjection) return "";  // refused with its own message when formed
        s = span.s;
        e = span.e;
    }
    if (s < -tol || e > L + tol)
        return "lies outside the member (" +
               (point ? "at " + Metres(s) : "from " + Metres(s) + " to " + Metres(e)) +
               " on a member " + Metres(L) + " long)";
    return "";
}

std::string JointLoadProblem(const TOpterecenje& o) {
    const int kind = static_cast<int>(o.VrstaOpt);
    if (kind >= kKindCount) return "has the unknown load kind " + std::to_string(kind);
    if (o.VrstaOpt == vrRasp) return "is a distributed load, which acts only on members";
    if (o.VrstaOpt == vrTemp) return "is a temperature load, which acts only on members";
    return "";
}

}  // namespace

bool LoadsInterpretable(const TModel& m, Messages& messages) {
    const auto& joints = m.Konstrukcija.Cvor;
    for (std::size_t j = 0; j < joints.size(); ++j) {
        for (int l : joints[j].PridruzenoOpterecenje) {
            const std::string problem =
                JointLoadProblem(m.Opterecenje[static_cast<std::size_t>(l)]);
            if (problem.empty()) continue;
            messages.error(LoadName(m, l) + " at joint " + std::to_string(j) + " " + problem + "!");
            return false;
        }
    }
    const auto& members = m.Konstrukcija.Stap;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const auto g = GetMemberGeometry(m, static_cast<int>(i));
        if (!g) continue;  // refused earlier with the missing joint named
        for (int l : members[i].PridruzenoOpterecenje) {
            const std::string problem =
                MemberLoadProblem(*g, m.Opterecenje[static_cast<std::size_t>(l)]);
            if (problem.empty()) continue;
            messages.error(LoadName(m, l) + " on member " + std::to_string(i) + " " + problem +
                           "!");
            return false;
        }
    }
    return true;
}

}  // namespace vamora
