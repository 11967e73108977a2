#include <gtest/gtest.h>

#include <cmath>

#include "model/joints_members.h"
#include "model/recording_messages.h"
#include "model/structure_edits.h"
#include "model/tables.h"
#include "model/units.h"

namespace vamora {
namespace {

/// Joints (0,0), (4,0), (4,3); members 0: 0-1, 1: 1-2.
TModel twoMembers() {
    TModel m;
    AddCvor(m, 0, 0);
    AddCvor(m, 4, 0);
    AddCvor(m, 4, 3);
    AddStap(m, 0, 1, 0, 0);
    AddStap(m, 1, 2, 0, 0);
    return m;
}

TEST(MemberTable, RowsThatAddNothing) {
    TModel m = twoMembers();
    m.Sistem.ProracunatSistem = true;
    struct Row {
        int row;
        const char *ji, *jj;
    };
    for (Row r : {Row{2, "2", "2"}, Row{2, "1", "0"}, Row{2, "0", "1"}, Row{2, "0", "3"},
                  Row{2, "x", "1"}, Row{2, "0", ""}, Row{2, "-1", "2"}, Row{2, "0.5", "2"},
                  Row{3, "0", "2"}, Row{-1, "0", "2"}, Row{0, "2", "1"}})
        EXPECT_FALSE(ApplyMemberRow(m, r.row, r.ji, r.jj)) << r.row << ": " << r.ji << "," << r.jj;
    EXPECT_EQ(m.Konstrukcija.Stap.size(), 2u);
    EXPECT_TRUE(m.Sistem.ProracunatSistem);
}

TEST(MemberTable, AppendAndChange) {
    TModel m = twoMembers();
    ASSERT_TRUE(ApplyMemberRow(m, 2, "2", " 0 "));
    const TStap& s = m.Konstrukcija.Stap[2];
    EXPECT_EQ(std::tuple(s.JI, s.JJ, s.BrTipaStapa, s.IndexVeza), std::tuple(2, 0, 0, 0));
    EXPECT_EQ(m.Tacke.size(), 3u);
    EXPECT_TRUE(m.Sistem.Promjenjen);
    AddCvor(m, 8, 0);
    ASSERT_TRUE(ApplyMemberRow(m, 0, "1", "3"));
    EXPECT_EQ(std::pair(m.Konstrukcija.Stap[0].JI, m.Konstrukcija.Stap[0].JJ), std::pair(1, 3));
}

TEST(JointTable, MoveAppendAndSprings) {
    TModel m = twoMembers();
    m.Sistem.Jedinice = 1;  // kN-cm: lengths in cm, springs in kN/cm, rotational in kNcm/rad
    m.Konstrukcija.Cvor[1].Rx = 1;
    // Moving joint 2 to (600 cm, 300 cm) with springs and a 30 degree support rotation.
    ASSERT_TRUE(ApplyJointRow(m, 2, {"600", "300", "5", "2,5", "1000", "30"}));
    const TCvor& c = m.Konstrukcija.Cvor[2];
    EXPECT_DOUBLE_EQ(c.X, 6.0);
    EXPECT_DOUBLE_EQ(c.Y, 3.0);
    EXPECT_DOUBLE_EQ(c.springX, 500.0);  // 5 kN/cm = 500 kN/m
    EXPECT_DOUBLE_EQ(c.springY, 250.0);
    EXPECT_DOUBLE_EQ(c.springRot, 10.0);  // 1000 kNcm/rad = 10 kNm/rad
    EXPECT_DOUBLE_EQ(c.csRotation, 30 * kPi / 180);
    // A row at the place of another joint updates only springs and rotation; a restrained
    // direction's spring is not taken from the row.
    ASSERT_TRUE(ApplyJointRow(m, 1, {"0", "0", "7", "1", "0", "0"}));
    EXPECT_DOUBLE_EQ(m.Konstrukcija.Cvor[1].X, 4.0);
    EXPECT_EQ(m.Konstrukcija.Cvor[1].springX, 0.0);
    EXPECT_DOUBLE_EQ(m.Konstrukcija.Cvor[1].springY, 100.0);
    // The empty row appends; at an occupied place it has no joint to update.
    ASSERT_TRUE(ApplyJointRow(m, 3, {"-100", "0", "", "", "", ""}));
    EXPECT_DOUBLE_EQ(m.Konstrukcija.Cvor[3].X, -1.0);
    EXPECT_FALSE(ApplyJointRow(m, 4, {"0", "0", "", "", "", ""}));
    EXPECT_FALSE(ApplyJointRow(m, 4, {"12a", "0", "", "", "", ""}));
    EXPECT_FALSE(ApplyJointRow(m, 0, {"1", "", "", "", "", ""}));
    EXPECT_EQ(m.Konstrukcija.Cvor.size(), 4u);
    EXPECT_DOUBLE_EQ(m.Konstrukcija.Cvor[0].X, 0.0);
}

TEST(Tables, DeletingRows) {
    TModel m = twoMembers();
    AddCvor(m, 9, 9);  // joint 3, free
    RecordingMessages msg;
    m.Sistem.SelectCvor(3);
    EXPECT_EQ(DeleteJointRows(m, {1, 3}, msg), (std::vector<int>{1}));
    EXPECT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.last(), "Joints with assigned members cannot be deleted!");
    EXPECT_EQ(m.Konstrukcija.Cvor.size(), 3u);
    EXPECT_EQ(m.Sistem.OznacenCvor, (std::vector<std::int32_t>{-1}));
    AddCvor(m, 9, 9);
    AddCvor(m, 9, 8);
    RecordingMessages quiet;
    EXPECT_TRUE(DeleteJointRows(m, {4, 3}, quiet).empty());
    EXPECT_TRUE(quiet.entries.empty());
    DeleteMemberRows(m, {0, 1});
    EXPECT_TRUE(m.Konstrukcija.Stap.empty());
}

TEST(MainWindowDelete, MembersThenFreeJoints) {
    TModel m = twoMembers();
    AddCvor(m, 9, 9);  // joint 3, free
    AddStap(m, 2, 0, 0, 0);
    m.Sistem.SelectStap(2);
    m.Sistem.SelectStap(0);
    m.Sistem.SelectCvor(3);
    m.Sistem.SelectCvor(0);  // held only by members 0 and 2, which go first
    m.Sistem.SelectCvor(2);  // keeps member 1-2
    m.Sistem.ProracunatModalSistem = true;
    ASSERT_TRUE(DeleteSelection(m));
    // Members 0 and 2 go; joints 3 and 0 are free then; joint 2 keeps its member.
    ASSERT_EQ(m.Konstrukcija.Stap.size(), 1u);
    EXPECT_EQ(std::pair(m.Konstrukcija.Stap[0].JI, m.Konstrukcija.Stap[0].JJ), std::pair(0, 1));
    ASSERT_EQ(m.Konstrukcija.Cvor.size(), 2u);
    EXPECT_DOUBLE_EQ(m.Konstrukcija.Cvor[1].Y, 3.0);
    EXPECT_TRUE(m.Sistem.OznacenCvor.empty() && m.Sistem.OznacenStap.empty());
    EXPECT_FALSE(m.Sistem.ProracunatModalSistem);
    EXPECT_TRUE(m.Sistem.Promjenjen);
    EXPECT_FALSE(DeleteSelection(m));  // nothing selected
}

TEST(StructureEdits, ReleasesAndRestraints) {
    TModel m = twoMembers();
    RecordingMessages msg;
    EXPECT_FALSE(SetIndexVeza(m, 0, kReleaseMomentI | kReleaseMomentJ | kReleaseShearI, msg));
    EXPECT_EQ(msg.last(), "Member is unstable!");
    EXPECT_EQ(m.Konstrukcija.Stap[0].IndexVeza, 0);
    EXPECT_FALSE(m.Sistem.Promjenjen);
    ASSERT_TRUE(SetIndexVeza(m, 0, kReleaseAxialI | kReleaseMomentI | kReleaseMomentJ | 3, msg));
    EXPECT_EQ(m.Konstrukcija.Stap[0].IndexVeza, 128 + 32 + 4);  // bits 2 and 1 never set
    EXPECT_FALSE(ToggleRelease(m, 0, kReleaseShearJ, msg));
    EXPECT_EQ(msg.last(), "Minimal number of nember conections is three!");
    ASSERT_TRUE(ToggleRelease(m, 0, kReleaseAxialI, msg));
    EXPECT_EQ(m.Konstrukcija.Stap[0].IndexVeza, 32 + 4);
    EXPECT_FALSE(ToggleRelease(m, 0, 3, msg));  // not a release bit
    EXPECT_FALSE(ToggleRelease(m, 5, kReleaseAxialI, msg));
    EXPECT_EQ(msg.entries.size(), 2u);

    ASSERT_TRUE(ToggleRestraint(m, 2, Restraint::Y));
    ASSERT_TRUE(SetRestraints(m, 0, 1, 1, 1));
    ASSERT_TRUE(ToggleRestraint(m, 0, Restraint::Rotation));
    const TCvor& c = m.Konstrukcija.Cvor[0];
    EXPECT_EQ(std::tuple(c.Rx, c.Ry, c.Rt), std::tuple(1, 1, 0));
    EXPECT_EQ(m.Konstrukcija.Cvor[2].Ry, 1);
    EXPECT_FALSE(ToggleRestraint(m, 3, Restraint::X));
}

}  // namespace
}  // namespace vamora
