/*
 * Scans column k of every member's diagram points for the largest absolute M, T, N and
 * displacement, and turns each maximum into a drawing scale stored in m.Sistem.
 */
#include "analysis/scale_factors.h"

#include <algorithm>
#include <cmath>

namespace vamora {

void DiagramScaleFactors(TModel& m, const TTacke& table, int k) {
    TSistem& s = m.Sistem;
    if (!s.ProracunatSistem && !s.ProracunatDinSistem) return;
    double maxM = 0, maxT = 0, maxN = 0, maxD = 0;
    // A negative k, or a column that no member has, leaves the maxima at zero, so every factor
    // becomes 1.
    if (k >= 0) {
        for (const TTackeNaStapu& member : table) {
            if (static_cast<std::size_t>(k) >= member.size()) continue;
            for (const TTackaDijagrama& p : member[static_cast<std::size_t>(k)]) {
                maxM = std::max(maxM, std::fabs(p.M));
                maxT = std::max(maxT, std::fabs(p.T));
                maxN = std::max(maxN, std::fabs(p.N));
                maxD = std::max({maxD, std::fabs(p.u), std::fabs(p.v)});
            }
        }
    }
    const auto factor = [](double length, double maximum) {
        // Example: a largest moment of 120 gives KDijM = 60 / 120 = 0.5.
        return maximum <= 1e-7 ? 1.0 : length / maximum;
    };
    s.KDijM = factor(60, maxM);
    s.KDijT = factor(60, maxT);
    s.KDijN = factor(60, maxN);
    s.KDef = factor(20, maxD);
}

}  // namespace vamora
