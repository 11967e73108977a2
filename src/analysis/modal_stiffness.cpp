/*
 * Builds the free-equation stiffness for the modal analysis in profile storage, and factorises a
 * shifted copy to count eigenvalues. PrepareModalSystem must run first: it numbers the equations,
 * derives the internal row of each free equation from the joint order, and sizes each row's
 * profile from the members that couple it. AssembleModalStiffness then fills that profile, and
 * CountNegativePivots overwrites a matrix of the same form with its LDL^T factors. ID, pos and K
 * are shared through ModalSystem, so a profile sized for one numbering does not fit another.
 */
#include "analysis/modal_stiffness.h"

#include <algorithm>
#include <cmath>

#include "analysis/member_stiffness.h"
#include "analysis/ordering.h"

namespace vamora {
namespace {

/// Internal rows of a member's six equations (its code vector); -1 for a restrained equation.
std::array<std::int32_t, 6> InternalRows(const ModalSystem& sys,
                                         const std::array<std::int32_t, 6>& code) {
    std::array<std::int32_t, 6> rows{};
    for (std::size_t k = 0; k < 6; ++k) {
        const std::int32_t e = code[k];
        // Equations numbered nFree or above are restrained and get no row, so the eigenproblem
        // covers free equations only.
        rows[k] = (e >= 0 && e < sys.counts.nFree) ? sys.pos[static_cast<std::size_t>(e)] : -1;
    }
    return rows;
}

}  // namespace

bool PrepareModalSystem(const TModel& m, ModalSystem& sys) {
    if (!NumberEquations(m, sys.ID, sys.counts)) return false;
    const auto nJoints = static_cast<std::int32_t>(m.Konstrukcija.Cvor.size());
    const MemberConnectivity members = ConnectMembers(m, sys.ID);
    sys.pos =
        FreeEquationOrder(sys.ID, sys.counts.nFree, ReverseCuthillMcKee(nJoints, members.edges));
    // first[r] is the leftmost column stored in row r. It starts at the diagonal, so a row that no
    // member touches holds the diagonal alone, which is enough for a joint spring.
    std::vector<std::int32_t> first(static_cast<std::size_t>(sys.counts.nFree));
    for (std::int32_t r = 0; r < sys.counts.nFree; ++r)
        first[static_cast<std::size_t>(r)] = r;
    for (const auto& code : members.codes) {
        const auto rows = InternalRows(sys, code);
        // lo is the lowest internal row among the member's free equations, and every row the
        // member couples must reach back to it. For internal rows {4,5,6,1,2,3}, lo = 1, so rows 1
        // to 6 all start at column 1 or earlier.
        std::int32_t lo = sys.counts.nFree;
        for (auto r : rows)
            if (r >= 0) lo = std::min(lo, r);
        for (auto r : rows)
            if (r >= 0)
                first[static_cast<std::size_t>(r)] =
                    std::min(first[static_cast<std::size_t>(r)], lo);
    }
    return sys.K.Allocate(std::move(first));
}

bool AssembleModalStiffness(const TModel& m, ModalSystem& sys, Messages& msg) {
    // Each row stores columns First(r) through r, so r - First(r) + 1 values are cleared.
    for (std::int32_t r = 0; r < sys.K.Rows(); ++r)
        std::fill(sys.K.Row(r), sys.K.Row(r) + (r - sys.K.First(r) + 1), 0.0);
    const auto& stap = m.Konstrukcija.Stap;
    for (std::size_t i = 0; i < stap.size(); ++i) {
        if (!MemberJointsValid(m, stap[i])) continue;
        TMatrica66 Ke{};
        TNizVektor6 none;
        // A member whose matrix fails stops the whole assembly rather than being skipped.
        if (Form_MKe_VektOpt(m, static_cast<int>(i), false, Ke, none, msg) != MemberResult::Ok)
            return false;
        const auto rows = InternalRows(sys, MemberCode(sys.ID, stap[i].JI, stap[i].JJ));
        for (std::size_t a = 0; a < 6; ++a) {
            if (rows[a] < 0) continue;
            for (std::size_t b = 0; b < 6; ++b) {
                // Only the lower triangle is stored, so entries whose column lies beyond their row
                // are left out; their symmetric partners carry the same values.
                if (rows[b] < 0 || rows[b] > rows[a]) continue;
                sys.K.At(rows[a], rows[b]) += Ke[a][b];
            }
        }
    }
    const auto& cvor = m.Konstrukcija.Cvor;
    for (std::size_t j = 0; j < cvor.size(); ++j) {
        const double springs[3] = {cvor[j].springX, cvor[j].springY, cvor[j].springRot};
        for (std::size_t d = 0; d < 3; ++d) {
            const std::int32_t e = sys.ID[d][j];
            // Springs act only on the diagonal, so they never need a wider profile.
            if (std::fabs(springs[d]) > 1e-12 && e >= 0 && e < sys.counts.nFree)
                sys.K.Diagonal(sys.pos[static_cast<std::size_t>(e)]) += springs[d];
        }
    }
    return true;
}

std::int32_t CountNegativePivots(ProfileMatrix& A) {
    // Up-looking LDL^T: for row i, w_ij = A_ij - sum_k w_ik L_jk (w = L D), then
    // D_i = A_ii - sum_k w_ik^2 / D_k and L_ik = w_ik / D_k. L and D overwrite A.
    std::int32_t negative = 0;
    const std::int32_t n = A.Rows();
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t fi = A.First(i);
        double* ri = A.Row(i);
        for (std::int32_t j = fi; j < i; ++j) {
            const std::int32_t fj = A.First(j);
            const double* rj = A.Row(j);
            // s begins as A_ij. Earlier rows already hold L, while ri still holds w for columns
            // below j, so the sum uses w_ik L_jk. Columns outside either profile are zero, and
            // starting k at the later first column skips them.
            double s = ri[j - fi];
            for (std::int32_t k = std::max(fi, fj); k < j; ++k)
                s -= ri[k - fi] * rj[k - fj];
            ri[j - fi] = s;
        }
        double d = ri[i - fi];
        // w is converted to L only after every w_ij of the row is known, so the loop above always
        // reads w.
        for (std::int32_t k = fi; k < i; ++k) {
            const double w = ri[k - fi];
            const double l = w / A.Diagonal(k);
            d -= w * l;
            ri[k - fi] = l;
        }
        // For A = [[1,2],[2,1]]: D_0 = 1, w_10 = 2, L_10 = 2 and D_1 = 1 - 4 = -3. That is one
        // negative pivot, matching the eigenvalues 3 and -1.
        if (d == 0 || !std::isfinite(d)) return -1;
        ri[i - fi] = d;
        if (d < 0) ++negative;
    }
    return negative;
}

}  // namespace vamora
