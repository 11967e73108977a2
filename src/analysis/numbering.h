#pragma once
// Equation numbers of the joints' degrees of freedom: free directions first, then the restrained
// ones, each pass over the joints in index order (x, y, rotation). These are the numbers the user
// and the study mode see; the solver may factorise in another order internally (ordering.h).

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/basic_types.h"
#include "model/model.h"

namespace vamora {

/// Sizes of the equation system.
struct EquationCounts {
    std::int32_t nDOF = 0;    // 3 per joint
    std::int32_t nFree = 0;   // equations 0 .. nFree-1
    std::int32_t nFixed = 0;  // equations nFree .. nDOF-1
};

/// Fills ID (3 rows x joints): ID[k][j] is the equation of direction k (0 x, 1 y, 2 rotation)
/// of joint j. A restraint byte other than 0 counts as restrained. Returns false (and leaves ID
/// empty) when the joints cannot be numbered in 32-bit equation numbers.
bool NumberEquations(const TModel& m, TIDMatrica& ID, EquationCounts& counts);

/// Where equation e acts, as the user reads it: "joint 7, rotation" (the joint's index as the
/// tables show it; translations along the support axes of a joint whose axes are turned). Empty
/// when no joint has that equation.
std::string EquationPlace(const TModel& m, const TIDMatrica& ID, std::int32_t e);

/// The three equation numbers of a member's start joint, then of its end joint (the member's
/// code vector). The joints must be valid indices of ID.
std::array<std::int32_t, 6> MemberCode(const TIDMatrica& ID, int JI, int JJ);

/// Whether both end joints of member s exist in the model.
bool MemberJointsValid(const TModel& m, const TStap& s);

/// The members that can enter the equations (both end joints exist), in index order: their
/// code vectors and the joint pairs they connect (the graph of the bandwidth ordering).
struct MemberConnectivity {
    std::vector<std::array<std::int32_t, 6>> codes;
    std::vector<std::pair<int, int>> edges;
};
MemberConnectivity ConnectMembers(const TModel& m, const TIDMatrica& ID);

}  // namespace vamora
