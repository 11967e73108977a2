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

namespace vamora {

/// Absolute tolerance on the change of each eigenvalue between two passes (1/s2).
inline constexpr double kSubspaceTolerance = 0.01;
/// Passes after which the iteration gives up.
inline constexpr int kSubspaceMaxIterations = 101;

/// Subspace size for p wanted modes and c mass DOFs: q = min(2p, p + 8, c).
int SubspaceSize(int p, int massDofs);

/// Solves K X = B for `cols` columns stored one after another (column-major, n rows each),
/// in place.
using BlockSolver = std::function<void(double* block, int cols)>;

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
    bool converged = false;
    double maxError = 0;         // largest eigenvalue change in the last test
    std::vector<double> values;  // m eigenvalues, ascending
    std::vector<double> modes;   // n x m, column-major, mass-normalised
    std::vector<double> M0, K0;  // phi^T M phi and phi^T K phi of each stored mode
};

/// Runs the iteration for p modes. `massDiag` (length n) is the diagonal of M. The starting
/// vectors are the first q mass DOFs met in `walk` (rows in the order of the user's equation
/// numbers; empty: rows 0..n-1), each a unit vector scaled by its mass. Progress takes one step
/// per pass; the stop flag is examined at the start of every pass and Jacobi sweep.
SubspaceResult SubspaceIteration(int n, const std::vector<double>& massDiag, int p,
                                 const BlockSolver& solve, Progress& progress,
                                 const std::vector<std::int32_t>& walk = {});

}  // namespace vamora
