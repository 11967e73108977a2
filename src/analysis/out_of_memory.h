#pragma once
// The message of an analysis that ran out of memory: what it was allocating and roughly how
// much, rather than a solver failure or the name of a C++ exception. The sizes are those of the
// run's largest arrays (working equations and stored results), worked out from the model.

#include <string>

#include "model/model.h"

namespace vamora {

/// "Not enough memory for <what> (about <size>)!"; the size in B, kB, MB or GB.
std::string NotEnoughMemoryText(const std::string& what, double bytes);

/// The static run: "the static analysis of N equations and C load cases" with the bytes of
/// its load and displacement tables and of the results of every joint, member and diagram
/// point in every load case and combination.
std::string StaticOutOfMemoryText(const TModel& m);

/// The modal run: "the modal analysis of N equations and P modes" with the bytes of its
/// subspace vectors and of the stored mode shapes.
std::string ModalOutOfMemoryText(const TModel& m);

/// The time history: "the time history of J joints and S members over T steps" with the bytes
/// of the results stored per step (joints, member end forces, diagram points).
std::string TimeHistoryOutOfMemoryText(const TModel& m);

}  // namespace vamora
