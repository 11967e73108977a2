#include "analysis/subspace_iteration.h"

#include <algorithm>
#include <cmath>

#include "analysis/modal_matrix.h"
#include "model/basic_types.h"

#include "analysis/dot_product.h"

namespace vamora {
namespace {

/// n x q block, column-major.
struct Block {
    std::size_t n = 0, q = 0;
    std::vector<double> v;
    Block(std::size_t rows, std::size_t cols) : n(rows), q(cols), v(rows * cols, 0.0) {}
    double* col(std::size_t c) { return v.data() + c * n; }
    const double* col(std::size_t c) const { return v.data() + c * n; }
};

/// A^T B for two n x q blocks whose product is symmetric (X^T M X, and X^T K X = X^T Y for the
/// solution X of K X = Y), each element summed in double precision: the upper triangle is
/// computed and mirrored, so the projected matrices are symmetric to the last bit, as the
/// Jacobi rotations assume.
TMatrica ProjectSymmetric(const Block& A, const Block& B) {
    TMatrica r(A.q, std::vector<long double>(B.q, 0.0L));
    for (std::size_t i = 0; i < A.q; ++i)
        for (std::size_t j = i; j < B.q; ++j)
            r[i][j] = r[j][i] = Dot(A.col(i), B.col(j), A.n);
    return r;
}

/// B = A * Q for an n x q block and a q x q matrix.
Block Rotate(const Block& A, const TMatrica& Q) {
    Block B(A.n, A.q);
    for (std::size_t j = 0; j < A.q; ++j) {
        double* b = B.col(j);
        for (std::size_t k = 0; k < A.q; ++k) {
            const double f = static_cast<double>(Q[k][j]);
            if (f == 0) continue;
            const double* a = A.col(k);
            for (std::size_t i = 0; i < A.n; ++i)
                b[i] += a[i] * f;
        }
    }
    return B;
}

void MultiplyMass(const std::vector<double>& md, const Block& X, Block& Y) {
    for (std::size_t c = 0; c < X.q; ++c)
        for (std::size_t i = 0; i < X.n; ++i)
            Y.col(c)[i] = md[i] * X.col(c)[i];
}

void SwapColumns(Block& B, std::size_t a, std::size_t b) {
    std::swap_ranges(B.col(a), B.col(a) + B.n, B.col(b));
}

}  // namespace

int SubspaceSize(int p, int massDofs) {
    return std::max(0, std::min({2 * p, p + 8, massDofs}));
}

SubspaceResult SubspaceIteration(int nIn, const std::vector<double>& md, int p,
                                 const BlockSolver& solve, Progress& progress,
                                 const std::vector<std::int32_t>& walk, const ShiftSolver& shift) {
    SubspaceResult r;
    const std::size_t n = static_cast<std::size_t>(std::max(nIn, 0));
    r.massDofs = 0;
    for (std::size_t i = 0; i < n && i < md.size(); ++i)
        if (std::fabs(md[i]) > 1e-5) ++r.massDofs;
    r.q = SubspaceSize(p, r.massDofs);
    r.e = p < r.q ? r.q - p : 0;
    r.m = r.q - r.e;
    const std::size_t q = static_cast<std::size_t>(r.q);
    if (q == 0 || md.size() < n) {
        r.status = SubspaceStatus::NoStartVector;
        return r;
    }

    // Starting vectors: the whole mass diagonal, then single mass DOFs in the order of `walk`.
    // With as many vectors as mass DOFs the single DOFs alone span the whole mass space.
    Block X(n, q), Y(n, q), Yb(n, q);
    const std::size_t massDofs = static_cast<std::size_t>(r.massDofs);
    std::size_t i0 = 0;
    if (q < massDofs) {
        for (std::size_t g = 0; g < n; ++g)
            if (std::fabs(md[g]) > 1e-5) X.col(0)[g] = md[g];
        i0 = 1;
    }
    std::size_t w = 0;  // position in the walk
    auto rowAt = [&](std::size_t k) -> std::size_t {
        return walk.empty() ? k : static_cast<std::size_t>(walk[k]);
    };
    const std::size_t walkLength = walk.empty() ? n : walk.size();
    for (std::size_t i = i0; i < q; ++i) {
        while (w < walkLength && (rowAt(w) >= n || !(std::fabs(md[rowAt(w)]) > 1e-5)))
            ++w;
        if (w >= walkLength) {
            r.status = SubspaceStatus::NoStartVector;
            return r;
        }
        const std::size_t g = rowAt(w);
        X.col(i)[g] = md[g];
        ++w;
    }
    MultiplyMass(md, X, Y);

    std::vector<long double> lambda(q, 0.0L), lambdaOld(q, 0.0L);
    TMatrica Kr, Mr, Q;
    int it = 0;
    double mu = 0;
    bool shifted = false;
    double shiftAt = kSubspaceShiftAfter;
    auto fail = [&](std::string what) {
        r.status = SubspaceStatus::Failed;
        r.what = std::move(what);
        return r;
    };
    for (;;) {
        progress.step();
        progress.processEvents();
        if (progress.stopRequested()) {
            r.status = SubspaceStatus::Stopped;
            return r;
        }
        X.v = Y.v;  // X now holds the solution of (K - mu M) X = Y
        solve(X.v.data(), static_cast<int>(q));
        MultiplyMass(md, X, Yb);
        Mr = ProjectSymmetric(X, Yb);
        Kr = ProjectSymmetric(X, Y);  // X^T K X = X^T Y + mu X^T M X
        if (mu != 0)
            for (std::size_t i = 0; i < q; ++i)
                for (std::size_t j = 0; j < q; ++j)
                    Kr[i][j] += static_cast<long double>(mu) * Mr[i][j];
        std::string what;
        const JacobiResult jr =
            GeneralizedJacobi(Kr, Mr, Q, progress, what, kSubspaceJacobiRotation);
        if (jr == JacobiResult::Stopped) {
            r.status = SubspaceStatus::Stopped;
            return r;
        }
        if (jr == JacobiResult::Failed) return fail(what);
        for (std::size_t i = 0; i < q; ++i) {
            lambda[i] = Kr[i][i] / Mr[i][i];
            if (!std::isfinite(static_cast<double>(lambda[i])))
                return fail("an eigenvalue of the projected problem is not a finite number");
        }
        // Relative to the eigenvalue, or to the origin when that is larger: after a shift each
        // Ritz value is the origin plus a small difference, and its rounding noise is that of
        // the origin.
        const long double mu_ld = mu;
        long double maxErr = 0;
        for (std::size_t i = 0; i < static_cast<std::size_t>(r.m); ++i)
            maxErr = std::max(maxErr, std::fabs(lambdaOld[i] - lambda[i]) /
                                          std::max(std::fabs(lambda[i]), std::fabs(mu_ld)));
        r.maxError = static_cast<double>(maxErr);
        if (maxErr <= kSubspaceTolerance) {
            r.converged = true;
            break;
        }
        if (it + 1 >= kSubspaceMaxIterations) {
            // Give up; Y keeps the right-hand side of the last solve, so K X = Y still holds.
            it = kSubspaceMaxIterations;
            break;
        }
        Y = Rotate(Yb, Q);
        for (std::size_t c = 0; c < q; ++c) {
            double big = 0;
            for (std::size_t i = 0; i < n; ++i)
                big = std::max(big, std::fabs(Y.col(c)[i]));
            if (!(big > 0) || !std::isfinite(big))
                return fail("trial vector " + std::to_string(c) + " vanished");
            for (std::size_t i = 0; i < n; ++i)
                Y.col(c)[i] /= big;
        }
        for (std::size_t i = 0; i + 1 < q; ++i) {
            std::size_t k = i;
            for (std::size_t j = i + 1; j < q; ++j)
                if (lambda[j] < lambda[k]) k = j;
            if (k != i) {
                std::swap(lambda[i], lambda[k]);
                SwapColumns(Y, i, k);
            }
        }
        lambdaOld = lambda;
        ++it;
        if (shift && !shifted && r.m >= 2 && maxErr <= shiftAt) {
            const double lo = static_cast<double>(lambda[0]);
            const double hi = static_cast<double>(lambda[static_cast<std::size_t>(r.m) - 1]);
            // A cluster gives no room between its eigenvalues for an origin. A refused origin
            // (the estimates were still too high) is tried again once they have settled a
            // hundred times further.
            if (lo > 0 && hi > lo * (1 + 1e-3)) {
                if (shift(0.5 * (lo + hi), r.m - 1)) {
                    mu = 0.5 * (lo + hi);
                    shifted = true;
                } else {
                    shiftAt = static_cast<double>(maxErr) / 100;
                }
            }
        }
    }
    r.iterations = it;

    r.shift = mu;

    // Ritz vectors X Q, with K X Q = (Y + mu M X) Q for the right-hand side Y of the last
    // solve, put in ascending order of their eigenvalues and normalised to unit generalized
    // mass.
    const Block Phi = Rotate(X, Q);
    if (mu != 0)
        for (std::size_t i = 0; i < Y.v.size(); ++i)
            Y.v[i] += mu * Yb.v[i];
    const Block KPhi = Rotate(Y, Q);
    std::vector<std::size_t> order(q);
    for (std::size_t i = 0; i < q; ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return lambda[a] < lambda[b]; });
    const std::size_t m = static_cast<std::size_t>(r.m);
    r.values.resize(m);
    r.modes.assign(n * m, 0.0);
    r.M0.resize(m);
    r.K0.resize(m);
    for (std::size_t j = 0; j < m; ++j) {
        const std::size_t c = order[j];
        double mm = 0;
        for (std::size_t i = 0; i < n; ++i)
            mm += Phi.col(c)[i] * md[i] * Phi.col(c)[i];
        if (!(mm > 0) || !std::isfinite(mm))
            return fail("mode " + std::to_string(j) + " has no generalized mass");
        const double s = 1.0 / std::sqrt(mm);
        double m0 = 0, k0 = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double x = Phi.col(c)[i] * s;
            r.modes[j * n + i] = x;
            m0 += x * md[i] * x;
            k0 += x * KPhi.col(c)[i] * s;
        }
        r.values[j] = static_cast<double>(lambda[c]);
        r.M0[j] = m0;
        r.K0[j] = k0;
    }
    return r;
}

}  // namespace vamora
