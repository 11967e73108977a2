#pragma once
// Global equilibrium of one static result set: the resultant of the applied loads (joint loads
// and member loads), of the spring forces and of the support reactions, each as a force in
// global X, Y and a moment about the global origin, and the residual of their sum. A sound
// solution balances: the residual is round-off against the size of the loads. Engineers check
// this by hand; the results window and vamora-cli show it per result set.

#include <array>
#include <vector>

#include "model/model.h"

namespace vamora {

/// X, Y (kN) and moment about the origin (kNm), global system.
using Resultant = std::array<double, 3>;

struct StaticEquilibrium {
    Resultant loads{};      // joint loads and member loads (their statically equivalent end loads)
    Resultant springs{};    // forces of the springs of unrestrained directions on the joints
    Resultant reactions{};  // support reactions of the restrained directions
    Resultant residual{};   // loads + springs + reactions
    /// Largest absolute component of loads, springs and reactions (the scale of the residual).
    double scale = 0;
};

/// The sums of result set k (load cases first, then combinations: a combination's loads are
/// the factored sums of its cases); nullopt-like zeros when k or the results do not exist.
/// Member loads count with their work-equivalent end loads, which have the load's resultant
/// and moment about any point; temperature loads and settlements load nothing.
StaticEquilibrium EquilibriumOf(const TModel& m, int k);
/// The sums of every result set in order, each load case's loads formed once.
std::vector<StaticEquilibrium> EquilibriaOfAll(const TModel& m);

/// Relative residual: the largest residual component over `scale` (0 when nothing acts).
double RelativeResidual(const StaticEquilibrium& e);

}  // namespace vamora
