#pragma once
// Joint masses in the analysis: the lumped (diagonal) mass matrix of the free degrees of
// freedom, its count of mass degrees of freedom and the ground-motion mass vector. The mass
// list itself is edited with the model's operations (model/editing.h, model/assignment.h).

#include <array>
#include <vector>

#include "model/basic_types.h"
#include "model/model.h"

namespace vamora {

/// Diagonal entries below this magnitude do not count as mass DOFs.
inline constexpr double kMassDofThreshold = 1e-5;

/// Lumped mass diagonal of the free DOFs (length nFree): Mx, My and Irot of every point mass of
/// every joint added at the joint's equations ID[0..2][joint] as they stand (along the nodal axes);
/// restrained DOFs (numbers >= nFree) are dropped. A mass index out of range is skipped.
std::vector<double> AssembleMassDiagonal(const TModel& m, const TIDMatrica& ID, int nFree);

/// Number of mass DOFs: diagonal entries with magnitude above kMassDofThreshold.
int CountMassDofs(const std::vector<double>& diagonal);

/// M * r for a ground acceleration along global X, over the free DOFs: r holds the components
/// of the global X direction in each joint's nodal axes (cos a, -sin a for a = csRotation), so
/// an unrotated joint contributes its Mx alone and a rotated one Mx cos a and -My sin a.
std::vector<double> GroundMassVector(const TModel& m, const TIDMatrica& ID, int nFree);

}  // namespace vamora
