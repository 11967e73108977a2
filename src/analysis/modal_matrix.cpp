/*
 * Dense extended-precision matrix helpers for the subspace step: a checked product, a transpose,
 * and the generalized Jacobi solution that diagonalises a projected stiffness and mass pair
 * together. GeneralizedJacobi starts Q from the identity. In sweeps over every pair i < j it
 * computes one rotation, applies it to K and M through RotatePair, and applies it to Q's columns,
 * so Q holds the product of the rotations applied so far. K, M and Q are overwritten in place, and
 * the caller reads eigenvalue ratios from the diagonals and vectors from Q.
 */
#include "analysis/modal_matrix.h"

#include <cmath>
#include <cstdio>

namespace vamora {

TMatrica MatMul(const TMatrica& A, const TMatrica& B) {
    const std::size_t rows = A.size();
    const std::size_t inner = B.size();
    // An empty B gives zero columns; every row of A must then be empty too, or the size check
    // returns an empty matrix.
    const std::size_t cols = inner ? B[0].size() : 0;
    for (const auto& r : A)
        if (r.size() != inner) return {};
    for (const auto& r : B)
        if (r.size() != cols) return {};
    TMatrica C(rows, std::vector<long double>(cols, 0.0L));
    for (std::size_t i = 0; i < rows; ++i) {
        for (std::size_t j = 0; j < cols; ++j) {
            // Each product is formed in extended precision but rounded to double as it joins the
            // sum, so C carries double accuracy in long double storage.
            double sum = 0.0;
            for (std::size_t k = 0; k < inner; ++k)
                sum += static_cast<double>(A[i][k] * B[k][j]);
            C[i][j] = sum;
        }
    }
    return C;
}

TMatrica Transpose(const TMatrica& A) {
    const std::size_t rows = A.size();
    // The column count comes from the first row; where a later row is shorter, the elements of T
    // it lacks stay zero.
    const std::size_t cols = rows ? A[0].size() : 0;
    TMatrica T(cols, std::vector<long double>(rows, 0.0L));
    for (std::size_t i = 0; i < rows; ++i)
        for (std::size_t j = 0; j < cols && j < A[i].size(); ++j)
            T[j][i] = A[i][j];
    return T;
}

namespace {

/// Applies the rotation (alpha, gamma) of the pair (i, j) to one symmetric matrix A.
void RotatePair(TMatrica& A, std::size_t i, std::size_t j, long double alpha, long double gamma) {
    const std::size_t q = A.size();
    // The old diagonal and coupling terms are saved first because the diagonal updates below must
    // use the values from before the rotation.
    const long double aii = A[i][i], ajj = A[j][j], aij = A[i][j];
    for (std::size_t k = 0; k < q; ++k) {
        if (k == i || k == j) continue;
        const long double ik = A[i][k], jk = A[j][k];
        A[i][k] = A[k][i] = ik + gamma * jk;
        A[j][k] = A[k][j] = jk + alpha * ik;
    }
    A[i][i] = aii + gamma * gamma * ajj + 2 * gamma * aij;
    A[j][j] = ajj + alpha * alpha * aii + 2 * alpha * aij;
    // The coupling is set to zero directly rather than computed, since alpha and gamma are chosen
    // to cancel it.
    A[i][j] = A[j][i] = 0;
}

}  // namespace

JacobiResult GeneralizedJacobi(TMatrica& K, TMatrica& M, TMatrica& Q, Progress& progress,
                               std::string& what, double minRotation) {
    const std::size_t q = K.size();
    Q.assign(q, std::vector<long double>(q, 0.0L));
    for (std::size_t i = 0; i < q; ++i)
        Q[i][i] = 1;
    // G of the most recently computed pair, kept for the failure text; a negative discriminant
    // reports the G of an earlier pair, or 0 if it is the first pair.
    long double lastG = 0;
    auto fail = [&](const char* reason) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.15Lg", lastG);
        what = std::string(reason) + " in the generalized Jacobi rotation (G = " + buf + ")";
        return JacobiResult::Failed;
    };
    for (int sweep = 0; sweep < 50; ++sweep) {
        progress.processEvents();
        if (progress.stopRequested()) return JacobiResult::Stopped;
        // A sweep that rotates no pair leaves K, M and Q as they were, so every later sweep
        // would find the same and rotate nothing either: the result is final.
        bool rotated = false;
        for (std::size_t i = 0; i + 1 < q; ++i) {
            for (std::size_t j = i + 1; j < q; ++j) {
                // With K = [[2,1],[1,2]] and M = I: ajj = -1, akk = -1, ab = 0, disc = 4, den = 1,
                // g = 1, gamma = 1, alpha = -1. The rotated columns (1,1) and (-1,1) give K
                // diagonal 6 and 2 and M diagonal 2 and 2, so the eigenvalues are 3 and 1.
                const long double ajj = K[i][i] * M[i][j] - M[i][i] * K[i][j];
                const long double akk = K[j][j] * M[i][j] - M[j][j] * K[i][j];
                const long double ab = K[i][i] * M[j][j] - K[j][j] * M[i][i];
                // A pair already uncoupled in both matrices needs no rotation (this also
                // covers equal eigenvalue ratios, where AB = 0 would give a zero denominator).
                if (ajj == 0 && akk == 0) continue;
                const long double disc = ab * ab + 4 * ajj * akk;
                // Written as a negated >= so that a NaN discriminant also fails.
                if (!(disc >= 0)) return fail("Negative discriminant");
                // The root of larger magnitude; with AB = 0 either sign serves.
                const long double s = ab < 0 ? -1.0L : 1.0L;
                const long double den = (ab + s * std::sqrt(disc)) * 0.5L;
                if (den == 0 || !std::isfinite(den)) return fail("Zero denominator");
                const long double g = 1 / den;
                lastG = g;
                const long double gamma = -g * ajj;
                const long double alpha = g * akk;
                if (!std::isfinite(gamma) || !std::isfinite(alpha)) return fail("Overflow");
                const long double skip = minRotation;
                // Pairs whose factors are both small count as converged; when no pair in a sweep
                // passes this test, the sweep loop ends early.
                if (std::fabs(alpha) > skip || std::fabs(gamma) > skip) {
                    rotated = true;
                    RotatePair(K, i, j, alpha, gamma);
                    RotatePair(M, i, j, alpha, gamma);
                    for (std::size_t k = 0; k < q; ++k) {
                        const long double qi = Q[k][i], qj = Q[k][j];
                        Q[k][i] = qi + gamma * qj;
                        Q[k][j] = qj + alpha * qi;
                    }
                }
            }
        }
        if (!rotated) break;
    }
    return JacobiResult::Ok;
}

}  // namespace vamora
