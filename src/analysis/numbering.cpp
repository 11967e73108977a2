/*
 * Assigns equation numbers to joint directions, and derives the member equation lists and joint
 * pairs that the ordering and assembly read. NumberEquations fills ID; MemberCode, EquationPlace
 * and ConnectMembers only read it. Members whose joints are out of range are left out of the
 * connectivity.
 */
#include "analysis/numbering.h"

#include <limits>

namespace vamora {

bool NumberEquations(const TModel& m, TIDMatrica& ID, EquationCounts& counts) {
    const auto& joints = m.Konstrukcija.Cvor;
    ID.clear();
    counts = EquationCounts{};
    // Three equations per joint must fit in int32_t.
    if (joints.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / 3))
        return false;
    const auto n = joints.size();
    ID.assign(3, std::vector<std::int32_t>(n, 0));
    std::int32_t next = 0;
    // Pass 0 numbers free directions and pass 1 restrained ones, so free equations occupy
    // 0..nFree-1. If joint 0 is restrained in x and y and joint 1 is free, pass 0 numbers joint
    // 0's rotation 0 and joint 1's x, y and rotation 1, 2 and 3 (nFree = 4). Pass 1 then numbers
    // joint 0's x 4 and y 5.
    for (int pass = 0; pass < 2; ++pass) {
        const bool restrainedPass = pass == 1;
        for (std::size_t j = 0; j < n; ++j) {
            const std::uint8_t r[3] = {joints[j].Rx, joints[j].Ry, joints[j].Rt};
            for (int k = 0; k < 3; ++k)
                if ((r[k] != 0) == restrainedPass) ID[static_cast<std::size_t>(k)][j] = next++;
        }
        if (pass == 0) counts.nFree = next;
    }
    counts.nDOF = next;
    counts.nFixed = counts.nDOF - counts.nFree;
    return true;
}

std::string EquationPlace(const TModel& m, const TIDMatrica& ID, std::int32_t e) {
    static const char* const kGlobal[3] = {"X translation", "Y translation", "rotation"};
    static const char* const kTurned[3] = {"translation along its support x axis",
                                           "translation along its support y axis", "rotation"};
    if (ID.size() != 3) return {};
    const auto& joints = m.Konstrukcija.Cvor;
    // The first match in direction-then-joint order is returned; a number outside 0..nDOF-1
    // matches nothing.
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t j = 0; j < ID[k].size() && j < joints.size(); ++j)
            if (ID[k][j] == e) {
                // A nonzero csRotation selects the support-axis wording for translations.
                const bool turned = joints[j].csRotation != 0;
                return "joint " + std::to_string(j) + ", " + (turned ? kTurned : kGlobal)[k];
            }
    return {};
}

std::array<std::int32_t, 6> MemberCode(const TIDMatrica& ID, int JI, int JJ) {
    const auto i = static_cast<std::size_t>(JI), j = static_cast<std::size_t>(JJ);
    return {ID[0][i], ID[1][i], ID[2][i], ID[0][j], ID[1][j], ID[2][j]};
}

bool MemberJointsValid(const TModel& m, const TStap& s) {
    const std::size_t n = m.Konstrukcija.Cvor.size();
    return s.JI >= 0 && s.JJ >= 0 && static_cast<std::size_t>(s.JI) < n &&
           static_cast<std::size_t>(s.JJ) < n;
}

MemberConnectivity ConnectMembers(const TModel& m, const TIDMatrica& ID) {
    MemberConnectivity c;
    c.codes.reserve(m.Konstrukcija.Stap.size());
    c.edges.reserve(m.Konstrukcija.Stap.size());
    for (const TStap& s : m.Konstrukcija.Stap) {
        if (!MemberJointsValid(m, s)) continue;
        c.codes.push_back(MemberCode(ID, s.JI, s.JJ));
        // codes and edges are filled together, so entry k of each belongs to the same member.
        c.edges.emplace_back(s.JI, s.JJ);
    }
    return c;
}

}  // namespace vamora
