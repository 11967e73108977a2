#pragma once
// Stability rules for joints and for member end releases. The editor applies them when releases
// are edited; the analysis pre-check applies the joint rule to every joint.

#include <cstdint>
#include <vector>

#include "model/messages.h"
#include "model/model.h"

namespace vamora {

/// Joint rule from the joint's own data: rotation restrained, b members meeting there, h of them
/// released in rotation at this joint. Returns -1 (unstable), 0 or 1 (stable).
int JointStabilityFromCounts(bool rotationRestrained, int b, int h);

/// Members meeting at every joint and how many of them are released in rotation there,
/// counted in one pass over the members (members with an end outside the joints are skipped).
struct JointMemberCounts {
    std::vector<int> members;   // b per joint
    std::vector<int> released;  // h per joint
};
JointMemberCounts CountJointMembers(const TModel& m);

/// Joint stability rule for joint `joint`: -1 unstable, 0 or 1 stable. With `messages` given,
/// -1 shows the joint error. An index outside the joints is unstable.
int JointStability(const TModel& m, int joint, Messages* messages);

/// Message of an unstable joint.
std::string UnstableJointMessage(int joint);

/// Member stability rule for an end-release byte (kRelease... bits): true when stable.
bool MemberStable(std::uint8_t releases);

}  // namespace vamora
