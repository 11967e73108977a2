/*
 * Builds the lumped mass data of the dynamic analysis from the concentrated joint masses. The ID
 * table maps each joint direction to a free equation number. AssembleMassDiagonal sums Mx, My and
 * Irot onto those equations, and CountMassDofs counts the entries heavier than kMassDofThreshold.
 * GroundMassVector forms the inertia load vector for a rigid ground motion along global X.
 */
#include "analysis/masses.h"

#include <algorithm>
#include <cmath>

namespace vamora {
namespace {

/// The concentrated masses of one joint that exist in the mass list.
template <typename F>
void ForEachPointMass(const TModel& m, const TCvor& c, F&& f) {
    // Mass indices outside the list are skipped, and only masses of kind vrKoncM count.
    for (int k : c.PridruzeneMase) {
        if (k < 0 || static_cast<std::size_t>(k) >= m.Masa.size()) continue;
        const TMasa& masa = m.Masa[static_cast<std::size_t>(k)];
        if (masa.VrstaMase == vrKoncM) f(masa);
    }
}

}  // namespace

std::vector<double> AssembleMassDiagonal(const TModel& m, const TIDMatrica& ID, int nFree) {
    // A negative nFree gives an empty vector.
    std::vector<double> diag(static_cast<std::size_t>(std::max(nFree, 0)), 0.0);
    const auto& cvor = m.Konstrukcija.Cvor;
    // The three ID rows are taken as X, Y and rotation. The loop stops at the first joint that any
    // row does not cover.
    for (std::size_t j = 0; j < cvor.size() && ID.size() == 3 && j < ID[0].size() &&
                            j < ID[1].size() && j < ID[2].size();
         ++j) {
        ForEachPointMass(m, cvor[j], [&](const TMasa& masa) {
            const double v[3] = {masa.Mx, masa.My, masa.Irot};
            for (int d = 0; d < 3; ++d) {
                const int g = ID[static_cast<std::size_t>(d)][j];
                // Equation numbers outside 0 .. nFree - 1 are dropped. Several masses on the same
                // equation add up.
                if (g >= 0 && g < nFree) diag[static_cast<std::size_t>(g)] += v[d];
            }
        });
    }
    return diag;
}

int CountMassDofs(const std::vector<double>& diagonal) {
    return static_cast<int>(std::count_if(diagonal.begin(), diagonal.end(), [](double v) {
        // The absolute value is compared, so a negative entry larger in size than the threshold
        // also counts.
        return std::fabs(v) > kMassDofThreshold;
    }));
}

std::vector<double> GroundMassVector(const TModel& m, const TIDMatrica& ID, int nFree) {
    std::vector<double> r(static_cast<std::size_t>(std::max(nFree, 0)), 0.0);
    const auto& cvor = m.Konstrukcija.Cvor;
    for (std::size_t j = 0; j < cvor.size() && ID.size() == 3 && j < ID[0].size() &&
                            j < ID[1].size() && j < ID[2].size();
         ++j) {
        double mx = 0, my = 0;
        ForEachPointMass(m, cvor[j], [&](const TMasa& masa) {
            mx += masa.Mx;
            my += masa.My;
        });
        // A rigid ground displacement along global X moves the joint by (cos a, -sin a) in its
        // nodal axes rotated by a = csRotation; the diagonal mass turns that into forces.
        const double c = std::cos(cvor[j].csRotation), s = std::sin(cvor[j].csRotation);
        // Example: a = 0 gives (mx, 0), and a = pi/2 gives about (0, -my). The rotational
        // direction is never loaded.
        const double comp[2] = {mx * c, -my * s};
        for (int d = 0; d < 2; ++d) {
            const int g = ID[static_cast<std::size_t>(d)][j];
            // Equation numbers outside 0 .. nFree - 1 are dropped, as on the diagonal.
            if (g >= 0 && g < nFree) r[static_cast<std::size_t>(g)] += comp[d];
        }
    }
    return r;
}

}  // namespace vamora
