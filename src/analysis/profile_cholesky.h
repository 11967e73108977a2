#pragma once
// Cholesky factorisation K = L * L^T of a profile matrix in place, and the substitutions.
//
//   FactorResult f = FactorizeProfile(K, kMinPivot, &progress);   // K now holds L
//   if (f.status == FactorStatus::Ok) SolveProfile(K, x);         // x: rhs in, solution out
//
// The factor keeps the profile of K (no fill outside it). Row i is computed from the rows above
// it ("up-looking"): L(i,j) = (K(i,j) - sum_k L(i,k) L(j,k)) / L(j,j) for the columns j of row
// i's profile, then L(i,i) = sqrt(K(i,i) - sum_k L(i,k)^2). A pivot K(i,i) - sum below the given
// minimum marks the matrix singular (the structure is a mechanism or too soft); a pivot that is
// not a finite number marks a floating-point failure.

#include <cstdint>

#include "analysis/profile_matrix.h"
#include "model/messages.h"
#include "model/progress.h"

namespace vamora {

/// Smallest pivot (kN/m, kNm/rad) accepted by the static solver.
inline constexpr double kMinPivot = 0.01;

enum class FactorStatus {
    Ok,
    Singular,   // a pivot below the minimum
    NotFinite,  // overflow or an invalid operation
    Stopped,    // the progress asked to stop (row: the first row not factorised)
};

struct FactorResult {
    FactorStatus status = FactorStatus::Ok;
    std::int32_t row = -1;  // row of the failing pivot
};

/// Rows factorised between two looks at the progress's stop flag.
inline constexpr std::int32_t kRowsPerStopCheck = 256;

/// Factorises K in place. Advances `progress` (when given) by one step per row and stops,
/// leaving K partly factorised, when it asks to (examined every kRowsPerStopCheck rows).
FactorResult FactorizeProfile(ProfileMatrix& K, double minPivot, Progress* progress);

/// Forward substitution L y = b in place (x holds b on entry, y on return).
void ForwardSubstitute(const ProfileMatrix& L, double* x);
/// Backward substitution L^T x = y in place.
void BackwardSubstitute(const ProfileMatrix& L, double* x);
/// Both substitutions: solves L L^T x = b in place.
void SolveProfile(const ProfileMatrix& L, double* x);
/// Solves L L^T x = b for `count` right-hand sides at once, vector k at x + k * stride. Each
/// row of L is read once for all of them, which matters when L does not fit in the cache.
void SolveProfileMany(const ProfileMatrix& L, double* x, int count, std::size_t stride);

/// Floating-point operations of the factorisation of a profile (multiply-adds).
double FactorizationFlops(const ProfileMatrix& K);

}  // namespace vamora
