#pragma once
// Joint masses: the mass list's editing operations and the lumped (diagonal) mass matrix of
// the free degrees of freedom with its count of mass degrees of freedom.

#include <array>
#include <vector>

#include "model/basic_types.h"
#include "model/model.h"

namespace vamora {

/// Diagonal entries below this magnitude do not count as mass DOFs.
inline constexpr double kMassDofThreshold = 1e-5;

/// Add mass: appends an empty TMasa; returns its index, or -1 when the list is full (32767).
int AddMass(TModel& m);
/// Delete all masses: empties the list and every joint's and member's assignments.
void DeleteAllMasses(TModel& m);
/// Appends mass `masa` to each joint of `joints` (duplicates count twice). False, with nothing
/// changed, when an index is out of range.
bool AssignMassToJoints(TModel& m, int masa, const std::vector<int>& joints);
/// Removes the first occurrence of mass `masa` from each joint of `joints`.
bool RemoveMassFromJoints(TModel& m, int masa, const std::vector<int>& joints);

/// PostaviPromjenjenoModal(False) on the model side: frees the modal results, empties every
/// joint's mode shapes and marks the modal results not current (dynamic results stay).
void ClearModalResults(TModel& m);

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
