/*
 * Tests the model edits that attach loads and masses to joints or members, list the entries that
 * selected elements share, and remove or clear them. Each edit reports problems through a
 * RecordingMessages sink, so tests check both the result and the exact warning text. frame() gives
 * every test the same four-joint, three-member structure with all results marked current. The
 * tests can then see which result flags an edit clears: load edits clear static and dynamic
 * results, mass edits clear modal ones, and both set Promjenjen.
 */
#include <gtest/gtest.h>

#include "model/assignment.h"
#include "model/collections.h"
#include "model/joints_members.h"
#include "model/recording_messages.h"

namespace vamora {
namespace {

/// Joints 0 (0,0) fixed, 1 (4,0) free, 2 (8,0) roller (Ry only), 3 (8,3) pinned;
/// members 0: 0-1 (4 m), 1: 1-2 (4 m), 2: 2-3 (3 m). Static results marked current.
TModel frame() {
    // AddCvorSupport takes x, y and then the Rx, Ry and Rt restraint flags.
    TModel m;
    AddCvorSupport(m, 0, 0, 1, 1, 1);
    AddCvor(m, 4, 0);
    AddCvorSupport(m, 8, 0, 0, 1, 0);
    AddCvorSupport(m, 8, 3, 1, 1, 0);
    AddStap(m, 0, 1, 0, 0);
    AddStap(m, 1, 2, 0, 0);
    AddStap(m, 2, 3, 0, 0);
    // Marking all results current and giving ModalResults a value lets each test see exactly which
    // of them an edit clears.
    m.Sistem.ProracunatSistem = m.Sistem.ProracunatModalSistem = true;
    m.Sistem.ProracunatDinSistem = true;
    m.ModalResults = TModalResults{};
    return m;
}

// Adds a load definition and returns its index. l1 holds the position a, in metres from joint i
// for the concentrated loads below.
int addLoad(TModel& m, TVrstaOpt kind, int polozaj, double a) {
    const int i = AddOpterecenje(m);
    TOpterecenje& o = m.Opterecenje[static_cast<std::size_t>(i)];
    o.VrstaOpt = kind;
    o.Polozaj = polozaj;
    o.l1 = a;
    return i;
}

TEST(AssignLoad, MissingSelectionAndInapplicableKinds) {
    TModel m = frame();
    const int temp = addLoad(m, vrTemp, 0, 0);
    const int settle = addLoad(m, vrPom, 0, 0);
    struct Row {
        ElementKind kind;
        std::vector<int> elements;
        int load;
        const char* warning;
    };
    // Each row fails with exactly one warning: either the element or load selection is missing, or
    // the load kind does not fit the element kind.
    for (const Row& r :
         {Row{ElementKind::Member, {}, temp, "Select member, please!"},
          Row{ElementKind::Joint, {}, settle, "Select joint, please!"},
          Row{ElementKind::Member, {0}, -1, "Select load, please!"},
          Row{ElementKind::Member, {0}, settle, "Inapplicable load for this element!"},
          Row{ElementKind::Joint, {1}, temp, "Inapplicable load for this element!"}}) {
        RecordingMessages msg;
        EXPECT_FALSE(AssignLoad(m, r.kind, r.elements, r.load, msg)) << r.warning;
        EXPECT_EQ(msg.last(), r.warning);
        EXPECT_EQ(msg.count(MessageKind::Warning), 1);
    }
    // Indices out of range are refused without a message.
    RecordingMessages msg;
    // Load 9 does not exist, and member 3 does not exist in a frame of three members.
    EXPECT_FALSE(AssignLoad(m, ElementKind::Member, {0}, 9, msg));
    EXPECT_FALSE(AssignLoad(m, ElementKind::Member, {0, 3}, temp, msg));
    EXPECT_TRUE(msg.entries.empty());
    for (const TStap& s : m.Konstrukcija.Stap)
        EXPECT_TRUE(s.PridruzenoOpterecenje.empty());
    // A refused call changes nothing: no load is attached and the result flags stay as frame() set
    // them.
    EXPECT_TRUE(m.Sistem.ProracunatSistem);
    EXPECT_FALSE(m.Sistem.Promjenjen);
}

TEST(AssignLoad, MembersTheLoadDoesNotFitAreSkipped) {
    TModel m = frame();
    // Member 2 is 3 m long, so a position of 3.5 m lies off it.
    const int p = addLoad(m, vrKonc, 0, 3.5);  // 3.5 m from joint i: not on the 3 m member
    RecordingMessages msg;
    // Member 0 is listed twice yet receives the load once. The call still succeeds because some
    // members took the load, and the one misfit yields a single warning.
    ASSERT_TRUE(AssignLoad(m, ElementKind::Member, {2, 0, 1, 0}, p, msg));
    EXPECT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.last(), "Load acts out of member!");
    EXPECT_EQ(m.Konstrukcija.Stap[0].PridruzenoOpterecenje, (std::vector<int>{p}));
    EXPECT_EQ(m.Konstrukcija.Stap[1].PridruzenoOpterecenje, (std::vector<int>{p}));
    EXPECT_TRUE(m.Konstrukcija.Stap[2].PridruzenoOpterecenje.empty());
    // Loads clear the static and dynamic results, not the modal ones.
    EXPECT_FALSE(m.Sistem.ProracunatSistem);
    EXPECT_FALSE(m.Sistem.ProracunatDinSistem);
    EXPECT_TRUE(m.Sistem.ProracunatModalSistem);
    EXPECT_TRUE(m.Sistem.Promjenjen);
    // The same load may be assigned again; each occurrence acts.
    ASSERT_TRUE(AssignLoad(m, ElementKind::Member, {0}, p, msg));
    // A second call appends again, so a load may be attached twice and counts twice.
    EXPECT_EQ(m.Konstrukcija.Stap[0].PridruzenoOpterecenje, (std::vector<int>{p, p}));
}

TEST(AssignLoad, SettlementStopsAtTheFirstUnsuitableJoint) {
    TModel m = frame();
    const int s = addLoad(m, vrPom, 0, 0);
    m.Opterecenje[static_cast<std::size_t>(s)].py = true;
    m.Opterecenje[static_cast<std::size_t>(s)].px = true;
    // Joint 0 is fixed, joint 2 a roller (no Rx), joint 3 pinned.
    RecordingMessages msg;
    // The result shows joint 0 handled first and joint 3 never reached, whatever the list order.
    // Joint 2 has no Rx, so it stops the assignment. Joint 3 misses out though it is pinned and
    // could take it.
    ASSERT_TRUE(AssignLoad(m, ElementKind::Joint, {3, 2, 0}, s, msg));
    EXPECT_EQ(msg.last(),
              "Support settlement can not be assigned to support: 2\nbecause of inappropriate "
              "support!");
    EXPECT_EQ(m.Konstrukcija.Cvor[0].PridruzenoOpterecenje, (std::vector<int>{s}));
    EXPECT_TRUE(m.Konstrukcija.Cvor[2].PridruzenoOpterecenje.empty());
    EXPECT_TRUE(m.Konstrukcija.Cvor[3].PridruzenoOpterecenje.empty());
    // The call still returns true, and one change is enough to clear the static results.
    EXPECT_FALSE(m.Sistem.ProracunatSistem);
}

TEST(RemoveLoads, CommonListAndFirstOccurrence) {
    TModel m = frame();
    for (int i = 0; i < 4; ++i)
        addLoad(m, vrKonc, 1, 0.5);
    // Assigning the lists directly avoids the checks, so the common-list and removal rules are
    // tested on their own.
    m.Konstrukcija.Cvor[0].PridruzenoOpterecenje = {2, 3, 2};
    m.Konstrukcija.Cvor[1].PridruzenoOpterecenje = {3, 2, 1};
    m.Konstrukcija.Cvor[2].PridruzenoOpterecenje = {3};
    // The result keeps the first joint's entries, in its order and with repeats, that also appear
    // on each other joint. {2,3,2} against {3,2,1} keeps all three; against {3} only 3.
    EXPECT_EQ(CommonLoads(m, ElementKind::Joint, {0, 1}), (std::vector<int>{2, 3, 2}));
    EXPECT_EQ(CommonLoads(m, ElementKind::Joint, {0, 2}), (std::vector<int>{3}));
    EXPECT_TRUE(CommonLoads(m, ElementKind::Joint, {}).empty());
    // A selection with an index out of range gives an empty list instead of failing.
    EXPECT_TRUE(CommonLoads(m, ElementKind::Joint, {0, 7}).empty());

    RecordingMessages msg;
    EXPECT_FALSE(RemoveLoads(m, ElementKind::Joint, {0}, {}, msg));
    EXPECT_EQ(msg.last(), "Select load, please!");
    EXPECT_FALSE(RemoveLoads(m, ElementKind::Member, {}, {2}, msg));
    EXPECT_EQ(msg.last(), "Select member, please!");
    // Only the first occurrence of 2 is removed on each joint: {2,3,2} becomes {3,2} and {3,2,1}
    // becomes {3,1}.
    ASSERT_TRUE(RemoveLoads(m, ElementKind::Joint, {0, 1}, {2}, msg));
    EXPECT_EQ(m.Konstrukcija.Cvor[0].PridruzenoOpterecenje, (std::vector<int>{3, 2}));
    EXPECT_EQ(m.Konstrukcija.Cvor[1].PridruzenoOpterecenje, (std::vector<int>{3, 1}));
    EXPECT_EQ(m.Opterecenje.size(), 4u);  // definitions stay
    EXPECT_FALSE(m.Sistem.ProracunatSistem);

    // DeleteAllLoadsEdit returns whether anything changed, so a second call on an empty model
    // gives false.
    EXPECT_TRUE(DeleteAllLoadsEdit(m));
    EXPECT_TRUE(m.Konstrukcija.Cvor[1].PridruzenoOpterecenje.empty());
    EXPECT_FALSE(DeleteAllLoadsEdit(m));  // nothing left
}

TEST(Masses, AssignToJointsOnlyAndClearModalResults) {
    TModel m = frame();
    const int ms = AddMasa(m);
    RecordingMessages msg;
    EXPECT_FALSE(AssignMass(m, ElementKind::Joint, {1}, -1, msg));
    EXPECT_EQ(msg.last(), "Select mass, please!");
    // The member page assigns nothing but still counts as a mass edit.
    ASSERT_TRUE(AssignMass(m, ElementKind::Member, {0, 1}, ms, msg));
    for (const TStap& s : m.Konstrukcija.Stap)
        EXPECT_TRUE(s.PridruzeneMase.empty());
    EXPECT_FALSE(m.Sistem.ProracunatModalSistem);
    EXPECT_FALSE(m.ModalResults.has_value());
    // Static results stay current because masses leave them untouched.
    EXPECT_TRUE(m.Sistem.ProracunatSistem);
    EXPECT_TRUE(m.Sistem.Promjenjen);

    ASSERT_TRUE(AssignMass(m, ElementKind::Joint, {1, 3}, ms, msg));
    ASSERT_TRUE(AssignMass(m, ElementKind::Joint, {1}, ms, msg));
    // Joint 1 was in both calls, so it holds the mass twice.
    EXPECT_EQ(m.Konstrukcija.Cvor[1].PridruzeneMase, (std::vector<int>{ms, ms}));
    // Joint 3 holds ms once and joint 1 twice; following the first joint's list gives one ms.
    EXPECT_EQ(CommonMasses(m, ElementKind::Joint, {3, 1}), (std::vector<int>{ms}));
    EXPECT_FALSE(RemoveMasses(m, ElementKind::Joint, {1}, {}, msg));
    EXPECT_EQ(msg.last(), "Select mass, please!");
    EXPECT_FALSE(RemoveMasses(m, ElementKind::Joint, {}, {ms}, msg));
    EXPECT_EQ(msg.last(), "Select joint, please!");
    // Removal takes out one occurrence, so joint 1 keeps one ms.
    ASSERT_TRUE(RemoveMasses(m, ElementKind::Joint, {1}, {ms}, msg));
    EXPECT_EQ(m.Konstrukcija.Cvor[1].PridruzeneMase, (std::vector<int>{ms}));
    EXPECT_TRUE(DeleteAllMassesEdit(m));
    EXPECT_TRUE(m.Konstrukcija.Cvor[3].PridruzeneMase.empty());
    // Clearing all masses also brings Sistem.BrojMasa to zero.
    EXPECT_EQ(m.Sistem.BrojMasa, 0);
}

}  // namespace
}  // namespace vamora
