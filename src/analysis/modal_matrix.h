#pragma once
// Small dense helpers of the modal and time-history analyses: products and transposes of
// extended-precision matrices, and the generalized Jacobi eigen solution of the projected
// (subspace) matrices.

#include <string>

#include "model/basic_types.h"
#include "model/messages.h"
#include "model/progress.h"

namespace vamora {

/// MatMul: A * B (rows of A x columns of B). Each element is summed in double precision over
/// the inner index from 0 and stored as extended. Inner sizes that differ give an empty matrix.
TMatrica MatMul(const TMatrica& A, const TMatrica& B);
/// Transpose: A^T.
TMatrica Transpose(const TMatrica& A);

/// Outcome of the generalized Jacobi solution.
enum class JacobiResult { Ok, Stopped, Failed };

/// Generalized Jacobi on the symmetric pair (K, M), both q x q with M positive definite:
/// exactly 50 sweeps of rotations that zero K[i][j] and M[i][j] together; a rotation whose
/// factors are both at most `minRotation` in magnitude is skipped. On return K and M are
/// diagonal and Q (q x q) holds the accumulated rotations, so that Q^T K Q and Q^T M Q are the
/// returned K and M. The stop flag is examined at the start of every sweep. Failed means a
/// rotation was undefined (negative discriminant, zero or non-finite denominator); `what` then
/// says so, with G of the last pair computed.
JacobiResult GeneralizedJacobi(TMatrica& K, TMatrica& M, TMatrica& Q, Progress& progress,
                               std::string& what, double minRotation = 1e-6);

}  // namespace vamora
