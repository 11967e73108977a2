/*
 * Derives the drawing scale factors of the result diagrams from the largest absolute values found.
 * Force and displacement scales come from one column of a diagram table. The mode-shape scale
 * comes from joint translations and an estimate of each member's bulge at its quarter points.
 */
#include "draw/diagram_scales.h"

#include <algorithm>
#include <cmath>

#include "draw/symbols.h"

namespace vamora {

std::optional<DiagramScales> ResultDiagramScales(const TModel& m, const TTacke& table, int k) {
    const TSistem& s = m.Sistem;
    if (!s.ProracunatSistem && !s.ProracunatDinSistem) return std::nullopt;
    double maxM = 0, maxT = 0, maxN = 0, maxD = 0;
    // A negative k leaves all maxima at zero, so every factor becomes 1.
    if (k >= 0) {
        for (const TTackeNaStapu& member : table) {
            // Members with fewer columns than k are skipped, not treated as errors.
            if (static_cast<std::size_t>(k) >= member.size()) continue;
            for (const TTackaDijagrama& p : member[static_cast<std::size_t>(k)]) {
                maxM = std::max(maxM, std::fabs(p.M));
                maxT = std::max(maxT, std::fabs(p.T));
                maxN = std::max(maxN, std::fabs(p.N));
                maxD = std::max({maxD, std::fabs(p.u), std::fabs(p.v)});
            }
        }
    }
    // For example, a largest moment of 120 gives 60 / 120 = 0.5.
    const auto factor = [](double length, double maximum) {
        return maximum <= 1e-7 ? 1.0 : length / maximum;
    };
    // The other fields keep the model's stored scales.
    DiagramScales scales = DiagramScalesOf(s);
    scales.moment = factor(60, maxM);
    scales.shear = factor(60, maxT);
    scales.axial = factor(60, maxN);
    scales.deformation = factor(20, maxD);
    return scales;
}

double ModeShapeScale(const TModel& model, int m) {
    const auto& cvor = model.Konstrukcija.Cvor;
    double a = 0;
    for (const TCvor& c : cvor)
        a = std::max({a, std::fabs(ResultAt(c.modx, m)), std::fabs(ResultAt(c.mody, m))});
    for (const TStap& st : model.Konstrukcija.Stap) {
        // Members whose joint indices are out of range are skipped.
        if (st.JI < 0 || st.JJ < 0 || static_cast<std::size_t>(st.JI) >= cvor.size() ||
            static_cast<std::size_t>(st.JJ) >= cvor.size())
            continue;
        const TCvor& ci = cvor[static_cast<std::size_t>(st.JI)];
        const TCvor& cj = cvor[static_cast<std::size_t>(st.JJ)];
        const double B = std::hypot((cj.X + ResultAt(cj.modx, m)) - (ci.X + ResultAt(ci.modx, m)),
                                    (cj.Y + ResultAt(cj.mody, m)) - (ci.Y + ResultAt(ci.mody, m)));
        const double fi = ResultAt(ci.modfi, m), fj = ResultAt(cj.modfi, m);
        for (double x : {0.25, 0.5, 0.75}) {
            // These are cubic terms scaled by the displaced chord B. At x = 0.5 they give
            // |-0.125·B·fi + 0.125·B·fj|.
            const double c =
                std::fabs((2 * x * x - x - x * x * x) * B * fi + (x * x - x * x * x) * B * fj);
            if (c > a) a = c;
        }
    }
    // For example, a largest value of 4 gives a scale of 5.
    return a > 1e-7 ? 20 / a : 1.0;
}

}  // namespace vamora
