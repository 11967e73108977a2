/*
 * Factorises a profile matrix in place row by row, solves with the factor for one or many
 * right-hand sides, and estimates the work of a factorisation. FactorizeProfile must return Ok
 * before any substitution is called on the same matrix, because the substitutions read L from the
 * storage where K was.
 */
#include "analysis/profile_cholesky.h"

#include <algorithm>
#include <cmath>

#include "analysis/dot_product.h"

namespace vamora {

FactorResult FactorizeProfile(ProfileMatrix& K, double minPivot, Progress* progress) {
    const std::int32_t n = K.Rows();
    for (std::int32_t i = 0; i < n; ++i) {
        // The i > 0 test skips the look at row 0; a stop returns i as the first row not
        // factorised, with the rows above it already holding L.
        if (progress && i % kRowsPerStopCheck == 0 && i > 0 && progress->stopRequested())
            return {FactorStatus::Stopped, i};
        const std::int32_t fi = K.First(i);
        double* Li = K.Row(i);
        for (std::int32_t j = fi; j < i; ++j) {
            const std::int32_t fj = K.First(j);
            // s is the first column present in both rows; the dot product covers columns s..j-1,
            // and Li's entries there are already final because j rises.
            const std::int32_t s = std::max(fi, fj);
            const double* Lj = K.Row(j);
            Li[j - fi] = (Li[j - fi] - Dot(Li + (s - fi), Lj + (s - fj), j - s)) / Lj[j - fj];
        }
        const double x = Li[i - fi] - Dot(Li, Li, i - fi);
        // Tested before the pivot limit because a NaN compares false with minPivot and would
        // otherwise reach sqrt. Example: K = [[4,2],[2,5]] gives L(0,0) = 2, L(1,0) = 2/2 = 1, x =
        // 5 - 1 = 4 and L(1,1) = 2.
        if (!std::isfinite(x)) return {FactorStatus::NotFinite, i};
        if (x < minPivot) return {FactorStatus::Singular, i};
        Li[i - fi] = std::sqrt(x);
        if (progress) progress->step();
    }
    return {};
}

void ForwardSubstitute(const ProfileMatrix& L, double* x) {
    for (std::int32_t i = 0; i < L.Rows(); ++i) {
        const std::int32_t fi = L.First(i);
        const double* Li = L.Row(i);
        x[i] = (x[i] - Dot(Li, x + fi, i - fi)) / Li[i - fi];
    }
}

void BackwardSubstitute(const ProfileMatrix& L, double* x) {
    for (std::int32_t i = L.Rows() - 1; i >= 0; --i) {
        const std::int32_t fi = L.First(i);
        const double* Li = L.Row(i);
        // Column-oriented: x_i is final once divided by L(i,i), and it is then subtracted from
        // every row of its profile above.
        const double xi = x[i] / Li[i - fi];
        x[i] = xi;
        // Column i of L^T is row i of L: remove x_i from the equations above.
        for (std::int32_t c = fi; c < i; ++c)
            x[c] -= Li[c - fi] * xi;
    }
}

void SolveProfile(const ProfileMatrix& L, double* x) {
    ForwardSubstitute(L, x);
    BackwardSubstitute(L, x);
}

void SolveProfileMany(const ProfileMatrix& L, double* x, int count, std::size_t stride) {
    const std::int32_t n = L.Rows();
    const auto column = [&](int k) { return x + static_cast<std::size_t>(k) * stride; };
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t fi = L.First(i);
        const double* Li = L.Row(i);
        // With the right-hand sides in the inner loop, each row of L is read once per pass for all
        // of them.
        for (int k = 0; k < count; ++k) {
            double* xk = column(k);
            xk[i] = (xk[i] - Dot(Li, xk + fi, i - fi)) / Li[i - fi];
        }
    }
    for (std::int32_t i = n - 1; i >= 0; --i) {
        const std::int32_t fi = L.First(i);
        const double* Li = L.Row(i);
        for (int k = 0; k < count; ++k) {
            double* xk = column(k);
            const double xi = xk[i] / Li[i - fi];
            xk[i] = xi;
            for (std::int32_t c = fi; c < i; ++c)
                xk[c] -= Li[c - fi] * xi;
        }
    }
}

double FactorizationFlops(const ProfileMatrix& K) {
    double flops = 0;
    for (std::int32_t i = 0; i < K.Rows(); ++i) {
        const std::int32_t fi = K.First(i);
        for (std::int32_t j = fi; j <= i; ++j)
            flops += static_cast<double>(j - std::max(fi, j < i ? K.First(j) : fi));
    }
    return flops;
}

}  // namespace vamora
