#include "analysis/modal_analysis.h"
#include "analysis/out_of_memory.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "analysis/masses.h"
#include "analysis/modal_stiffness.h"
#include "analysis/precheck.h"
#include "analysis/profile_cholesky.h"
#include "analysis/sparse_ldlt.h"
#include "analysis/static_equations.h"
#include "analysis/subspace_iteration.h"

namespace vamora {
namespace {

std::string Figure(double v, const char* format) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

/// Sturm sequence check: the number of eigenvalues below a shift just above the largest one
/// found must equal the number of modes found. Warns when a mode below the highest one found
/// was skipped.
void CheckMissingModes(const ModalSystem& sys, SparseLdlt& factor,
                       const std::vector<double>& massInternal, const std::vector<double>& values,
                       Messages& msg) {
    if (values.empty()) return;
    const double top = *std::max_element(values.begin(), values.end());
    if (!(top > 0)) return;
    for (double rel : {1e-6, 1e-4}) {
        const double sigma = top * (1 + rel);
        // A zero pivot at this shift leaves the count unknown: try one a little higher.
        if (factor.Factorize(sys.K, massInternal, sigma, 0) != SparseLdlt::Status::Ok) continue;
        if (factor.NegativePivots() > static_cast<std::int32_t>(values.size()))
            msg.warning("Modes may be missing below " + Figure(PeriodOf(top), "%.6f") + " s");
        return;
    }
}

/// Internal rows of the mass DOFs in the order in which they seed the subspace: largest ratio
/// of mass to stiffness first (the DOFs that move most in the low modes), ties broken by the
/// joint's position and the direction, so the start, and with it the number of passes, does
/// not depend on how the user numbered the joints. The ratio is compared after rounding to
/// nine digits, since the diagonal sums of equal joints may differ in the last bit with the
/// order of the members.
std::vector<std::int32_t> StartingOrder(const TModel& m, const ModalSystem& sys,
                                        const std::vector<double>& massInternal) {
    struct Dof {
        long long key;
        double x, y;
        std::size_t d;
        std::int32_t row;
    };
    std::vector<Dof> dofs;
    const auto& cvor = m.Konstrukcija.Cvor;
    for (std::size_t j = 0; j < cvor.size(); ++j)
        for (std::size_t d = 0; d < 3; ++d) {
            const std::int32_t e = sys.ID[d][j];
            if (e < 0 || e >= sys.counts.nFree) continue;
            const std::int32_t row = sys.pos[static_cast<std::size_t>(e)];
            const double mass = massInternal[static_cast<std::size_t>(row)];
            const double k = sys.K.Diagonal(row);
            if (!(std::fabs(mass) > 1e-5) || !(k > 0)) continue;
            const double key = std::round(std::log(std::fabs(mass) / k) * 1e9);
            dofs.push_back({static_cast<long long>(key), cvor[j].X, cvor[j].Y, d, row});
        }
    std::sort(dofs.begin(), dofs.end(), [](const Dof& a, const Dof& b) {
        if (a.key != b.key) return a.key > b.key;
        if (a.x != b.x) return a.x < b.x;
        if (a.y != b.y) return a.y < b.y;
        if (a.d != b.d) return a.d < b.d;
        return a.row < b.row;
    });
    std::vector<std::int32_t> order;
    order.reserve(dofs.size());
    for (const Dof& d : dofs)
        order.push_back(d.row);
    return order;
}

void StoreResults(TModel& m, const ModalSystem& sys, const SubspaceResult& r) {
    TModalResults res;
    res.Iterations = r.iterations;
    res.MFoundModes = r.m;
    res.BrDodMod = r.e;
    res.SSKMASA = r.massDofs;
    res.MaxError = r.maxError;
    res.VALUES = r.values;
    res.M0 = r.M0;
    res.K0 = r.K0;
    m.ModalResults = std::move(res);
    const std::size_t n = static_cast<std::size_t>(sys.counts.nFree);
    const std::size_t modes = static_cast<std::size_t>(r.m);
    auto& cvor = m.Konstrukcija.Cvor;
    for (std::size_t j = 0; j < cvor.size(); ++j) {
        TNiz* arrays[3] = {&cvor[j].modx, &cvor[j].mody, &cvor[j].modfi};
        for (std::size_t d = 0; d < 3; ++d) {
            arrays[d]->assign(modes, 0.0);
            const std::int32_t e = sys.ID[d][j];
            if (e < 0 || e >= sys.counts.nFree) continue;  // restrained: exactly zero
            const std::size_t row = static_cast<std::size_t>(sys.pos[static_cast<std::size_t>(e)]);
            for (std::size_t k = 0; k < modes; ++k)
                (*arrays[d])[k] = r.modes[k * n + row];
        }
    }
    m.Sistem.ProracunatModalSistem = true;
}

}  // namespace

double PeriodOf(double omega2) {
    return omega2 > 0 ? 2 * 3.14159265358979323846 / std::sqrt(omega2) : 0;
}

int NumberOfModesFromText(const std::string& text, int old) {
    long long v = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || p != text.data() + text.size()) return std::clamp(old, 1, 32767);
    if (ec == std::errc::result_out_of_range) return 32767;
    if (ec != std::errc()) return std::clamp(old, 1, 32767);
    return static_cast<int>(std::clamp<long long>(v, 1, 32767));
}

// The whole run is one try block: running out of memory anywhere in it is reported with the
// size of what the run allocates, and the run is marked as failed.
bool ModalAnalysis(TModel& m, Messages& msg, Progress& progress) try {
    TSistem& s = m.Sistem;
    s.PrModalOK = AnalysisPrecheck(m, kNeedMasses, msg);
    if (!s.PrModalOK) return false;
    s.PrModalOK = false;

    ModalSystem sys;
    if (!PrepareModalSystem(m, sys)) {
        msg.error("Modal analysis failed: the equations cannot be numbered");
        return false;
    }
    const std::int32_t n = sys.counts.nFree;
    progress.setMaximum(n + 100 + static_cast<int>(m.Konstrukcija.Stap.size()));
    if (!AssembleModalStiffness(m, sys, msg)) return false;
    progress.step(static_cast<int>(m.Konstrukcija.Stap.size()));

    const std::vector<double> massUser = AssembleMassDiagonal(m, sys.ID, n);
    std::vector<double> massInternal(static_cast<std::size_t>(n), 0.0);
    for (std::int32_t e = 0; e < n; ++e)
        massInternal[static_cast<std::size_t>(sys.pos[static_cast<std::size_t>(e)])] =
            massUser[static_cast<std::size_t>(e)];

    const std::vector<std::int32_t> start = StartingOrder(m, sys, massInternal);
    SparseLdlt factor;
    const SparseLdlt::Status f = factor.Factorize(sys.K, massInternal, 0, kMinPivot);
    progress.step(n);
    if (f == SparseLdlt::Status::SmallPivot) {
        // The failing pivot's row of K, back in the user's equation numbers.
        std::int32_t equation = -1;
        for (std::size_t e = 0; e < sys.pos.size(); ++e)
            if (sys.pos[e] == factor.row()) equation = static_cast<std::int32_t>(e);
        msg.error(SingularMessageAt(EquationPlace(m, sys.ID, equation)));
        return false;
    }
    if (f == SparseLdlt::Status::NotFinite) {
        msg.error("Modal analysis failed: the stiffness matrix is not a finite number at row " +
                  std::to_string(factor.row()));
        return false;
    }
    progress.processEvents();
    if (progress.stopRequested()) return false;

    const BlockSolver solve = [&factor](double* block, int cols) { factor.Solve(block, cols); };
    double origin = 0;
    const ShiftSolver shift = [&](double mu, int maxBelow) {
        if (factor.Factorize(sys.K, massInternal, mu, 0) == SparseLdlt::Status::Ok &&
            factor.NegativePivots() <= maxBelow) {
            origin = mu;
            return true;
        }
        factor.Factorize(sys.K, massInternal, origin, 0);  // back to the last good origin
        return false;
    };
    const SubspaceResult r =
        SubspaceIteration(n, massInternal, s.BrojModova, solve, progress, start, shift);
    switch (r.status) {
        case SubspaceStatus::Ok:
            break;
        case SubspaceStatus::NoStartVector:
            msg.warning("Greska pri formiranju pocetnog vectora");
            return false;
        case SubspaceStatus::Stopped:
            return false;
        case SubspaceStatus::Failed:
            msg.error("Modal analysis failed: " + r.what);
            return false;
    }
    if (!r.converged)
        msg.warning(
            "Subspace iteration did not converge in " + std::to_string(kSubspaceMaxIterations) +
            " iterations (largest relative eigenvalue change " + Figure(r.maxError, "%g") + ").");
    StoreResults(m, sys, r);
    // A structure has no more modes than its masses have degrees of freedom: say so rather
    // than hand back fewer modes than were asked for in silence.
    if (r.m < s.BrojModova)
        msg.warning(std::to_string(s.BrojModova) + " modes were asked for, but the masses act in " +
                    std::to_string(r.massDofs) + " degrees of freedom: " + std::to_string(r.m) +
                    " modes were computed.");
    CheckMissingModes(sys, factor, massInternal, r.values, msg);
    s.PrModalOK = true;
    return true;
} catch (const std::bad_alloc&) {
    m.Sistem.PrModalOK = false;
    msg.error(ModalOutOfMemoryText(m));
    return false;
}

}  // namespace vamora
