#pragma once
// Bandwidth-reducing order of the joints for the profile factorisation.
//
// The user's equation numbers (numbering.h) follow the joint numbering, and the profile of a
// matrix in that order can be as wide as the whole system when joints are numbered at random.
// The solver therefore factorises the free equations in the reverse Cuthill-McKee order of the
// joints: a breadth-first walk of the member graph from a pseudo-peripheral joint, neighbours
// by increasing degree, reversed. Each joint keeps its free equations together (x, y,
// rotation). The order is internal: results are mapped back to the user's equation numbers.
//
//   std::vector<std::int32_t> joints = ReverseCuthillMcKee(nJoints, edges);
//   std::vector<std::int32_t> pos = FreeEquationOrder(ID, nFree, joints);
//   // pos[e] is the row of free equation e in the factorised matrix

#include <cstdint>
#include <utility>
#include <vector>

#include "model/basic_types.h"

namespace vamora {

/// Joints in reverse Cuthill-McKee order over the graph given by `edges` (pairs of joint
/// indices; pairs outside 0..nJoints-1 and self-loops are ignored). Every joint appears once;
/// each connected part is ordered on its own.
std::vector<std::int32_t> ReverseCuthillMcKee(std::int32_t nJoints,
                                              const std::vector<std::pair<int, int>>& edges);

/// Position of each free equation (0..nFree-1) in the internal order: joints in `jointOrder`,
/// each joint's free equations in the order x, y, rotation.
std::vector<std::int32_t> FreeEquationOrder(const TIDMatrica& ID, std::int32_t nFree,
                                            const std::vector<std::int32_t>& jointOrder);

/// The identity order (the user's equation numbers), for comparisons.
std::vector<std::int32_t> IdentityOrder(std::int32_t n);

}  // namespace vamora
