/*
 * Checks that point masses assigned to joints become the diagonal mass entries of the free
 * equations, and that the ground-motion mass vector projects global X onto each joint's rotated
 * axes. Each test builds joints, adds and assigns masses, numbers the equations with
 * NumberEquations, and then reads vectors indexed by that numbering.
 */
#include "analysis/masses.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/numbering.h"
#include "model/assignment.h"
#include "model/collections.h"
#include "model/messages.h"
#include "model/recording_messages.h"

namespace vamora {
namespace {

/// Three joints: 0 fully fixed, 1 free, 2 with x restrained and rotated axes.
TModel ThreeJoints() {
    TModel m;
    m.Konstrukcija.Cvor = {TCvor(0, 0), TCvor(1, 0), TCvor(2, 0)};
    auto& c = m.Konstrukcija.Cvor;
    c[0].Rx = c[0].Ry = c[0].Rt = 1;
    c[2].Rx = 1;
    return m;
}

// Returns the index from AddMasa so that later assignments and removals refer to this mass.
int AddPointMass(TModel& m, double mx, double my, double irot) {
    const int k = AddMasa(m);
    m.Masa[static_cast<std::size_t>(k)].Mx = mx;
    m.Masa[static_cast<std::size_t>(k)].My = my;
    m.Masa[static_cast<std::size_t>(k)].Irot = irot;
    return k;
}

TEST(Masses, DiagonalOfTheFreeDofs) {
    TModel m = ThreeJoints();
    const int a = AddPointMass(m, 2, 3, 0.5);
    const int tiny = AddPointMass(m, 0.000005, 0, 0);
    const int rot = AddPointMass(m, 0, 0, 0.25);
    const int dist = AddPointMass(m, 100, 100, 100);
    m.Masa[static_cast<std::size_t>(dist)].VrstaMase = vrRaspM;  // never enters
    RecordingMessages msg;
    const auto joints = ElementKind::Joint;
    ASSERT_TRUE(AssignMass(m, joints, {0, 1, 2}, a, msg));
    ASSERT_TRUE(AssignMass(m, joints, {1}, a, msg));  // twice on joint 1
    ASSERT_TRUE(AssignMass(m, joints, {1}, dist, msg));
    ASSERT_TRUE(AssignMass(m, joints, {2}, rot, msg));
    ASSERT_TRUE(AssignMass(m, joints, {2}, tiny, msg));
    m.Konstrukcija.Cvor[2].PridruzeneMase.push_back(99);  // dangling index: skipped

    TIDMatrica ID;
    EquationCounts counts;
    ASSERT_TRUE(NumberEquations(m, ID, counts));
    ASSERT_EQ(counts.nFree, 5);  // joint 1: x y r; joint 2: y r
    const auto d = AssembleMassDiagonal(m, ID, counts.nFree);
    // Joint 1 carries a twice, giving x 2+2, y 3+3 and r 0.5+0.5. On joint 2, y gets a's 3 (tiny
    // adds 0) and r gets 0.5 + 0.25. Tiny's x share falls on a restrained dof and is dropped.
    EXPECT_EQ(d, (std::vector<double>{4, 6, 1, 3, 0.75}));
    EXPECT_EQ(CountMassDofs(d), 5);
    // Entries of magnitude 2e-5 count with either sign, while 5e-6 and 0 do not.
    EXPECT_EQ(CountMassDofs({0.000005, 0.00002, -0.00002, 0}), 2);

    // Removing one occurrence halves joint 1's share.
    ASSERT_TRUE(RemoveMasses(m, joints, {1}, {a}, msg));
    EXPECT_EQ(AssembleMassDiagonal(m, ID, counts.nFree)[0], 2);

    // Afterwards the mass count is zero and no joint keeps a mass index.
    DeleteAllMassesEdit(m);
    EXPECT_EQ(m.Sistem.BrojMasa, 0);
    for (const auto& c : m.Konstrukcija.Cvor)
        EXPECT_TRUE(c.PridruzeneMase.empty());
}

TEST(Masses, GroundMassVectorFollowsGlobalXInTheNodalAxes) {
    TModel m;
    m.Konstrukcija.Cvor = {TCvor(0, 0), TCvor(1, 0)};
    const double alpha = 0.5;  // rad
    m.Konstrukcija.Cvor[1].csRotation = alpha;
    const int a = AddPointMass(m, 2, 3, 1);
    RecordingMessages msg;
    ASSERT_TRUE(AssignMass(m, ElementKind::Joint, {0, 1}, a, msg));
    TIDMatrica ID;
    EquationCounts counts;
    ASSERT_TRUE(NumberEquations(m, ID, counts));
    const auto r = GroundMassVector(m, ID, counts.nFree);
    // Unrotated joint: Mx on x only. Rotated joint: M (cos a, -sin a).
    const std::vector<double> expected = {2, 0, 0, 2 * std::cos(alpha), -3 * std::sin(alpha), 0};
    // Six free dofs, x y r for each joint, since neither joint is restrained.
    ASSERT_EQ(r.size(), expected.size());
    for (std::size_t i = 0; i < r.size(); ++i)
        EXPECT_NEAR(r[i], expected[i], 1e-15) << i;
}

}  // namespace
}  // namespace vamora
