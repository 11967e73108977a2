#include "analysis/stability.h"

#include <bit>
#include <string>

namespace vamora {

int JointStabilityFromCounts(bool rotationRestrained, int b, int h) {
    if (rotationRestrained) return 1;
    if (b == 1) return h > 0 ? -1 : 1;
    // Several members: the joint turns freely only when every member is hinged to it; one
    // rigidly connected member keeps it stable (0 marks exactly one such member).
    if (b == h + 1) return 0;
    if (h < b - 1) return 1;
    return -1;  // every member hinged, or no member at all
}

JointMemberCounts CountJointMembers(const TModel& m) {
    const auto nJoints = m.Konstrukcija.Cvor.size();
    JointMemberCounts c{std::vector<int>(nJoints, 0), std::vector<int>(nJoints, 0)};
    for (const TStap& s : m.Konstrukcija.Stap) {
        const auto ends = {std::pair{s.JI, kReleaseMomentI}, std::pair{s.JJ, kReleaseMomentJ}};
        for (auto [joint, bit] : ends) {
            if (joint < 0 || static_cast<std::size_t>(joint) >= nJoints) continue;
            ++c.members[static_cast<std::size_t>(joint)];
            if ((s.IndexVeza & bit) == bit) ++c.released[static_cast<std::size_t>(joint)];
        }
    }
    return c;
}

std::string UnstableJointMessage(int joint) {
    return "In every joint, at least one member have to be fixed!\nError at joint: " +
           std::to_string(joint) + ".";
}

int JointStability(const TModel& m, int joint, Messages* messages) {
    const auto& joints = m.Konstrukcija.Cvor;
    int result = -1;
    if (joint >= 0 && static_cast<std::size_t>(joint) < joints.size()) {
        int b = 0, h = 0;
        for (const TStap& s : m.Konstrukcija.Stap) {
            if (s.JI == joint) {
                ++b;
                if ((s.IndexVeza & kReleaseMomentI) == kReleaseMomentI) ++h;
            }
            if (s.JJ == joint) {
                ++b;
                if ((s.IndexVeza & kReleaseMomentJ) == kReleaseMomentJ) ++h;
            }
        }
        result = JointStabilityFromCounts(joints[static_cast<std::size_t>(joint)].Rt != 0, b, h);
    }
    if (result == -1 && messages) messages->error(UnstableJointMessage(joint));
    return result;
}

bool MemberStable(std::uint8_t releases) {
    const std::uint8_t r = releases & 0xFC;  // the six release bits
    // Free to slide along its axis or across it as a whole.
    if ((r & 0x90) == 0x90 || (r & 0x48) == 0x48) return false;
    const int connected = 6 - std::popcount(static_cast<unsigned>(r));
    if (connected < 3) return false;
    // With exactly three connections one must be axial and the other two must fix the member
    // across its axis; with both axial ends connected the three leave a transverse mechanism.
    if (connected == 3) return (r & 0x80) == 0x80 || (r & 0x10) == 0x10;
    return true;
}

}  // namespace vamora
