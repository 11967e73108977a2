#pragma once
// A portal frame for the study mode: two load cases and a combination, a hinge, a rotated
// support with a settlement, a spring, member loads of every kind. Small enough to walk by
// hand, rich enough that every step of the stiffness method matters.

#include "analysis_builder.h"

namespace vamora::test {

inline TModel StudyPortal() {
    Builder b(2);
    b.Type(2.1e8, 0.012, 2.4e-4);
    b.Type(3.0e7, 0.09, 6.75e-4);
    b.Joint(0, 0, 1, 1, 1);                     // 0: fixed base
    b.Joint(0, 4);                              // 1: top of the left column
    b.Joint(6, 4);                              // 2: top of the right column
    b.Joint(6, 0, 1, 1, 0, 0.2);                // 3: pinned base, support axes turned
    b.m.Konstrukcija.Cvor[2].springRot = 5000;  // kNm/rad
    b.Member(0, 1, 0);
    b.Member(1, 2, 1, kReleaseMomentJ);  // beam hinged at its right end
    b.Member(3, 2, 0);                   // right column drawn downwards-up
    // Case 1: wind on the left column, a uniform load on the beam, a point load at the top.
    b.Distributed(0, 0, 3, 5, 1);
    b.Distributed(1, 0, -12, -12, 3);
    b.JointLoad(1, 0, 10, 0, 0);
    // Case 2: settlement of the right support, heating of the beam, a point load on it.
    b.Settlement(3, 1, 0.004, -0.01, 0);
    b.Temperature(1, 1, 20, 5);
    b.MemberPoint(1, 1, 0, -25, 0, 2.5, true);
    b.Combination({1.35, 1.5}, "ULS");
    return b.m;
}

/// A beam on two rollers: nothing holds it horizontally, its matrix is singular.
inline TModel StudyMechanism() {
    Builder b(1);
    b.Type(2.1e8, 0.01, 1e-4);
    b.Joint(0, 0, 0, 1, 0);
    b.Joint(5, 0, 0, 1, 0);
    b.Member(0, 1);
    b.Distributed(0, 0, -10, -10, 3);
    return b.m;
}

}  // namespace vamora::test
