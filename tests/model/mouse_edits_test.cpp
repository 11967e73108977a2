// Hit tests of the drawing area, the selection window and the structure edits made with the
// mouse (moving a joint, typing the selection, supports of the selection, drawing a member).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/hit_tests.h"
#include "model/joints_members.h"
#include "model/recording_messages.h"
#include "model/structure_edits.h"

namespace vamora {
namespace {

TEST(HitTest, MemberWithinEightPixelsStrictlyBetweenItsEnds) {
    struct Case {
        Pixel a, b, p;
        bool hit;
    };
    const Case cases[] = {
        {{0, 0}, {100, 0}, {50, 7}, true},    // 7 px off the line
        {{0, 0}, {100, 0}, {50, -7}, true},   // either side
        {{0, 0}, {100, 0}, {50, 8}, false},   // 8 px is too far
        {{0, 0}, {100, 0}, {1, 0}, true},     // just past the start
        {{0, 0}, {100, 0}, {0, 0}, false},    // on the end itself (t = 0)
        {{0, 0}, {100, 0}, {100, 3}, false},  // t = 1
        {{0, 0}, {100, 0}, {-3, 0}, false},   // beyond the start, on the line
        {{0, 0}, {100, 0}, {104, 0}, false},  // beyond the end
        // 3-4-5 triangles: (-4, 3) is perpendicular to (30, 40), 5 px long.
        {{0, 0}, {30, 40}, {11, 23}, true},  // 5 px from the middle
        {{0, 0}, {30, 40}, {7, 26}, false},  // 10 px from the middle
        {{30, 40}, {0, 0}, {11, 23}, true},  // drawn the other way
        {{5, 5}, {5, 5}, {5, 5}, false},     // a member drawn as a point
        // Far outside the screen (deep zoom): no overflow of the products.
        {{-2000000000, 0}, {2000000000, 0}, {0, 7}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointOnMember(c.a, c.b, c.p), c.hit)
            << c.a.x << "," << c.a.y << " - " << c.b.x << "," << c.b.y << " at " << c.p.x << ","
            << c.p.y;
}

TEST(HitTest, JointBoxesAndTheHighestNumberWins) {
    const PixelBox box = JointBox({50, 50});
    EXPECT_TRUE(box.contains({40, 40}));  // left and top edges inside
    EXPECT_TRUE(box.contains({59, 59}));
    EXPECT_FALSE(box.contains({60, 50}));  // right edge outside
    EXPECT_FALSE(box.contains({50, 60}));  // bottom edge outside
    EXPECT_FALSE(box.contains({39, 50}));

    const std::vector<PixelBox> boxes = {JointBox({50, 50}), JointBox({60, 50}),
                                         JointBox({200, 50})};
    EXPECT_EQ(JointHit(boxes, {55, 50}), 1);  // in both 0 and 1
    EXPECT_EQ(JointHit(boxes, {45, 50}), 0);
    EXPECT_EQ(JointHit(boxes, {120, 50}), -1);

    // Two members through one point: the later one; one whose joints were not drawn: never.
    std::vector<MemberPixels> members = {{{0, 0}, {100, 0}}, {{50, -50}, {50, 50}}};
    EXPECT_EQ(MemberHit(members, {50, 0}), 1);
    EXPECT_EQ(MemberHit(members, {20, 2}), 0);
    members[1].drawn = false;
    EXPECT_EQ(MemberHit(members, {50, 0}), 0);
}

TEST(HitTest, SelectionWindowTakesWholeBoxesAndMembersWithBothJoints) {
    // Joints at x = 50, 100, 200 on one line; members 0-1, 1-2, 0-2.
    const std::vector<PixelBox> boxes = {JointBox({50, 50}), JointBox({100, 50}),
                                         JointBox({200, 50})};
    const std::vector<MemberJoints> members = {{0, 1}, {1, 2}, {0, 2}};

    WindowSelection w = SelectInWindow(boxes, members, {40, 40}, {109, 59});
    EXPECT_EQ(w.joints, (std::vector<int>{0, 1}));
    EXPECT_EQ(w.members, (std::vector<int>{0}));
    // The corners in any order.
    WindowSelection r = SelectInWindow(boxes, members, {109, 40}, {40, 59});
    EXPECT_EQ(r.joints, w.joints);
    EXPECT_EQ(r.members, w.members);
    // One pixel short of joint 0's box on the left, of joint 1's on the right.
    EXPECT_EQ(SelectInWindow(boxes, members, {41, 40}, {300, 59}).joints, (std::vector<int>{1, 2}));
    EXPECT_EQ(SelectInWindow(boxes, members, {0, 0}, {108, 100}).joints, (std::vector<int>{0}));
    // Everything: every member.
    EXPECT_EQ(SelectInWindow(boxes, members, {0, 0}, {300, 100}).members,
              (std::vector<int>{0, 1, 2}));
    // A member naming a joint that does not exist is never selected.
    EXPECT_TRUE(SelectInWindow(boxes, {{0, 7}}, {0, 0}, {300, 100}).members.empty());
}

TModel ThreeJointsTwoMembers() {
    TModel m;
    AddCvor(m, 0, 0);
    AddCvor(m, 4, 0);
    AddCvor(m, 4, 3);
    AddStap(m, 0, 1, 0, 0);
    AddStap(m, 1, 2, 0, 0);
    m.Sistem.ProracunatSistem = true;
    return m;
}

TEST(MouseEdits, MoveJointOnlyToAFreeFinitePlace) {
    TModel m = ThreeJointsTwoMembers();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(MoveCvor(m, 0, 4.00005, 0));  // onto joint 1 (within the tolerance)
    EXPECT_FALSE(MoveCvor(m, 0, 0, 0));        // onto itself
    EXPECT_FALSE(MoveCvor(m, 0, nan, 1));
    EXPECT_FALSE(MoveCvor(m, 3, 1, 1));
    EXPECT_FALSE(MoveCvor(m, -1, 1, 1));
    EXPECT_TRUE(m.Sistem.ProracunatSistem);  // refusals keep the results
    EXPECT_EQ(m.Konstrukcija.Cvor[0].X, 0);

    EXPECT_TRUE(MoveCvor(m, 0, -2, 1.5));
    EXPECT_EQ(m.Konstrukcija.Cvor[0].X, -2);
    EXPECT_EQ(m.Konstrukcija.Cvor[0].Y, 1.5);
    EXPECT_FALSE(m.Sistem.ProracunatSistem);
    EXPECT_TRUE(m.Sistem.Promjenjen);
    // The member follows its joint: its length is now that of (-2, 1.5) - (4, 0).
    EXPECT_DOUBLE_EQ(m.Konstrukcija.Stap[0].Len(m.Konstrukcija.Cvor), std::hypot(6, 1.5));
}

TEST(MouseEdits, TypeOfEverySelectedMember) {
    TModel m = ThreeJointsTwoMembers();
    m.TipStapa.push_back(m.TipStapa[0]);
    m.Sistem.BrojTipova = 2;
    EXPECT_FALSE(SetTypeOfSelected(m, 1));  // nothing selected
    m.Sistem.SelectStap(1);
    EXPECT_FALSE(SetTypeOfSelected(m, 2));  // no such type
    EXPECT_FALSE(SetTypeOfSelected(m, -1));
    EXPECT_TRUE(m.Sistem.ProracunatSistem);
    EXPECT_TRUE(SetTypeOfSelected(m, 1));
    EXPECT_EQ(m.Konstrukcija.Stap[0].BrTipaStapa, 0);
    EXPECT_EQ(m.Konstrukcija.Stap[1].BrTipaStapa, 1);
    EXPECT_FALSE(m.Sistem.ProracunatSistem);
    m.Sistem.SelectStap(0);
    EXPECT_TRUE(SetTypeOfSelected(m, 1));
    EXPECT_EQ(m.Konstrukcija.Stap[0].BrTipaStapa, 1);
    EXPECT_FALSE(SetTypeOfSelected(m, 1));  // already of that type: no edit
}

TEST(MouseEdits, SupportsOfTheSelectionKeepSpringsAndRotation) {
    TModel m = ThreeJointsTwoMembers();
    m.Konstrukcija.Cvor[2].springX = 7;
    m.Konstrukcija.Cvor[2].csRotation = 0.5;
    EXPECT_FALSE(SetRestraintsOfSelected(m, 1, 1, 0));
    m.Sistem.SelectCvor(0);
    m.Sistem.SelectCvor(2);
    EXPECT_TRUE(SetRestraintsOfSelected(m, 1, 1, 0));
    for (int j : {0, 2}) {
        const TCvor& c = m.Konstrukcija.Cvor[static_cast<std::size_t>(j)];
        EXPECT_EQ(c.Rx, 1);
        EXPECT_EQ(c.Ry, 1);
        EXPECT_EQ(c.Rt, 0);
    }
    EXPECT_EQ(m.Konstrukcija.Cvor[1].Rx, 0);
    EXPECT_EQ(m.Konstrukcija.Cvor[2].springX, 7);
    EXPECT_EQ(m.Konstrukcija.Cvor[2].csRotation, 0.5);
}

TEST(MouseEdits, MemberDrawnWithReleasesIsCheckedFirst) {
    TModel m = ThreeJointsTwoMembers();
    RecordingMessages msg;
    // Shear released at both ends: a mechanism, refused; results and flags stay.
    EXPECT_EQ(AddStapChecked(m, 0, 2, 0, kReleaseShearI | kReleaseShearJ, msg), -1);
    EXPECT_EQ(msg.last(), "Member is unstable!");
    EXPECT_EQ(m.Konstrukcija.Stap.size(), 2u);
    EXPECT_TRUE(m.Sistem.ProracunatSistem);
    EXPECT_FALSE(m.Sistem.Promjenjen);
    // A member that exists already, in either direction, and one joint twice add nothing.
    EXPECT_EQ(AddStapChecked(m, 1, 0, 0, 0, msg), -1);
    EXPECT_EQ(AddStapChecked(m, 2, 2, 0, 0, msg), -1);
    EXPECT_EQ(AddStapChecked(m, 0, 5, 0, 0, msg), -1);
    // A pinned end (bits 2 and 1 are never kept).
    EXPECT_EQ(AddStapChecked(m, 0, 2, 0, kReleaseMomentJ | 3, msg), 2);
    EXPECT_EQ(m.Konstrukcija.Stap[2].IndexVeza, kReleaseMomentJ);
    EXPECT_FALSE(m.Sistem.ProracunatSistem);
}

TEST(MouseEdits, SelectAllKeepsTheOrderOfSelection) {
    TModel m = ThreeJointsTwoMembers();
    m.Sistem.SelectCvor(2);
    m.Sistem.SelectStap(1);
    SelectAll(m);
    EXPECT_EQ(m.Sistem.OznacenCvor, (std::vector<std::int32_t>{2, 0, 1}));
    EXPECT_EQ(m.Sistem.OznacenStap, (std::vector<std::int32_t>{1, 0}));
    SelectAll(m);  // twice: no duplicates
    EXPECT_EQ(m.Sistem.OznacenCvor.size(), 3u);
}

}  // namespace
}  // namespace vamora
