#pragma once
// The stiffness of the free degrees of freedom for the modal analysis, in the profile form of
// the static solver and in its internal (reverse Cuthill-McKee) order, and the Sturm sequence
// count that tells how many eigenvalues lie below a shift.

#include <cstdint>
#include <vector>

#include "analysis/numbering.h"
#include "analysis/profile_matrix.h"
#include "model/basic_types.h"
#include "model/messages.h"
#include "model/model.h"

namespace vamora {

/// Equation numbers, internal order and the profile of the free stiffness.
struct ModalSystem {
    TIDMatrica ID;                  // user equation of direction k of joint j: ID[k][j]
    EquationCounts counts;          // nFree = n, the size of the eigenproblem
    std::vector<std::int32_t> pos;  // row of free equation e in the profile matrix
    ProfileMatrix K;                // lower profile of the free stiffness (internal order)
};

/// Numbers the equations, orders the joints and allocates the profile. False when the
/// equations cannot be numbered.
bool PrepareModalSystem(const TModel& m, ModalSystem& sys);

/// Zeroes K and adds every member's stiffness (releases condensed, in the nodal systems) and
/// every joint spring of magnitude above 1e-12 on a free direction. False, after the member's
/// own message, when a member's matrix cannot be formed (a release pattern that cannot be
/// condensed): a half-condensed member must not enter the analysis.
bool AssembleModalStiffness(const TModel& m, ModalSystem& sys, Messages& msg);

/// Number of negative pivots of the LDL^T factorisation of A (in place). By Sylvester's law of
/// inertia, for A = K - sigma M this is the number of eigenvalues of (K, M) below sigma.
/// Returns -1 when a pivot is exactly zero or not finite (the count is then unknown).
std::int32_t CountNegativePivots(ProfileMatrix& A);

}  // namespace vamora
