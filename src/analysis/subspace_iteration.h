#pragma once
// Subspace iteration for the lowest eigenpairs of K phi = lambda M phi with K symmetric
// positive definite (available only through a solver) and M diagonal (lumped). The trial block
// X (n x q) is solved through K, projected onto K and M, and the q x q projected pair is
// diagonalised by generalized Jacobi rotations. Only n x q blocks are kept beside the solver.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/messages.h"
#include "model/progress.h"

namespace vamora {

/// Tolerance on the change of each wanted eigenvalue between two passes, relative to the
/// eigenvalue. A Ritz value is a Rayleigh quotient, so its error is the square of the error of
/// its vector and both shrink by the same factor each pass: a relative change of 1e-12 leaves
/// the mode shapes of well-separated modes right to about 1e-6. An absolute tolerance cannot
/// do this: for the low frequencies of buildings (omega^2 of 1 to 50 1/s2) 0.01 stops while the
/// shapes are still wrong by several per cent.
inline constexpr double kSubspaceTolerance = 1e-12;
/// Rotations of the projected pair smaller than this are skipped. It must lie far below the
/// accuracy asked of the shapes, or the Ritz vectors keep a part of their neighbours.
inline constexpr double kSubspaceJacobiRotation = 1e-15;
/// Passes after which the iteration gives up.
inline constexpr int kSubspaceMaxIterations = 101;

/// Subspace size for p wanted modes and c mass DOFs: q = min(2p, p + 8, c).
int SubspaceSize(int p, int massDofs);

/// Solves K X = B for `cols` columns stored one after another (column-major, n rows each),
/// in place.
using BlockSolver = std::function<void(double* block, int cols)>;
/// Makes the solver solve (K - mu M) X = B from now on. False when that matrix cannot be
/// factorised or when more than `maxBelow` eigenvalues lie below mu (its inertia says so); the
/// solver then still solves with the previous shift.
using ShiftSolver = std::function<bool(double mu, int maxBelow)>;
/// Largest relative eigenvalue change at which the iteration first tries to shift.
inline constexpr double kSubspaceShiftAfter = 0.1;

enum class SubspaceStatus {
    Ok,
    NoStartVector,  // fewer mass DOFs than trial vectors (or none)
    Stopped,        // the user asked to stop
    Failed,         // arithmetic failure; `what` says which
};

/// Results of the iteration.
struct SubspaceResult {
    SubspaceStatus status = SubspaceStatus::Ok;
    std::string what;    // failure description
    int q = 0;           // subspace size
    int e = 0;           // extra vectors beyond p (BrDodMod)
    int m = 0;           // modes stored (MFoundModes)
    int massDofs = 0;    // SSKMASA
    int iterations = 0;  // passes before the converging one; kSubspaceMaxIterations if none
    double shift = 0;    // origin of the last passes (0: never shifted)
    bool converged = false;
    double maxError = 0;         // largest relative eigenvalue change in the last test
    std::vector<double> values;  // m eigenvalues, ascending
    std::vector<double> modes;   // n x m, column-major, mass-normalised
    std::vector<double> M0, K0;  // phi^T M phi and phi^T K phi of each stored mode
};

/// Runs the iteration for p modes. `massDiag` (length n) is the diagonal of M. The first
/// starting vector is the whole mass diagonal (it has a part of every mode that moves mass);
/// the others are the first q - 1 mass DOFs met in `walk` (rows in order of preference; empty:
/// rows 0..n-1), each a unit vector scaled by its mass. When q equals the number of mass DOFs
/// the starting vectors are those unit vectors alone, which span the whole mass space. Progress
/// takes one step per pass; the stop flag is examined at the start of every pass and Jacobi
/// sweep.
///
/// With `shift`, once the wanted eigenvalues have settled to kSubspaceShiftAfter the iteration
/// moves its origin (once) to mu = (lambda_1 + lambda_p) / 2 and goes on with (K - mu M)^-1 M. Mode
/// i then converges by |lambda_i - mu| / (lambda_q+1 - mu) per pass instead of lambda_i /
/// lambda_q+1; since mu - lambda_1 < lambda_q+1 - mu the q eigenvalues nearest mu are still the
/// lowest q, so no mode is lost. The origin is refused when the factorisation finds p or more
/// eigenvalues below it (the estimates were still too high) and tried again later. Each pass
/// projects K itself: K X = Y + mu M X.
SubspaceResult SubspaceIteration(int n, const std::vector<double>& massDiag, int p,
                                 const BlockSolver& solve, Progress& progress,
                                 const std::vector<std::int32_t>& walk = {},
                                 const ShiftSolver& shift = {});

}  // namespace vamora
