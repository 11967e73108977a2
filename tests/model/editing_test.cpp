/*
 * Tests the model-editing functions on a TModel: joints, members, member types, load cases,
 * combinations, masses and loads. Adders return the new index or -1, and deleters return whether
 * they removed anything. When an item is deleted, every stored index that pointed past it is
 * renumbered: joint ends of members, type numbers, load-case numbers in loads and dynamic loads,
 * combination factors, and the current selection. Tacke and DinTacke keep one entry per member, in
 * member order. CountersConsistent checks that the counters in m.Sistem match the collection sizes
 * after each edit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "model/collections.h"
#include "model/joints_members.h"
#include "model/recording_messages.h"

namespace vamora {
namespace {

// Flattens each member's end joints into one vector, JI then JJ, so that renumbering can be
// compared in a single expectation.
std::vector<int> joints(const TModel& m) {
    std::vector<int> v;
    for (const TStap& s : m.Konstrukcija.Stap) {
        v.push_back(s.JI);
        v.push_back(s.JJ);
    }
    return v;
}

TEST(Joints, FindWithinTolerance) {
    TModel m;
    AddCvor(m, 1.0, 2.0);
    AddCvor(m, 1.0, 2.0);  // the editors avoid this; FindCvor returns the first
    // An offset of 0.00009 in each coordinate still matches, while 0.00011 does not. Of the two
    // identical joints, index 0 is returned.
    EXPECT_EQ(FindCvor(m, 1.00009, 1.99991), 0);
    EXPECT_EQ(FindCvor(m, 1.00011, 2.0), -1);
    EXPECT_TRUE(CvorExists(m, 1.0, 2.00005));
    EXPECT_FALSE(CvorExists(m, 0, 0));
}

TEST(Joints, CopyTakesRestraintsLoadsAndMassesNotSprings) {
    TModel m;
    const int src = AddCvorSupport(m, 0, 0, 1, 1, 0);
    TCvor& c = m.Konstrukcija.Cvor[0];
    c.springX = 5;
    c.csRotation = 0.3;
    c.PridruzenoOpterecenje = {2, 0};
    c.PridruzeneMase = {1};
    // The copy is placed at (4, 1) and gets index 1. It keeps the restraints and the attached load
    // and mass indices, while springX and csRotation start again at 0.
    ASSERT_EQ(CopyCvor(m, src, 4, 1), 1);
    const TCvor& k = m.Konstrukcija.Cvor[1];
    EXPECT_EQ(std::vector<int>({k.Rx, k.Ry, k.Rt}), std::vector<int>({1, 1, 0}));
    EXPECT_EQ(k.PridruzenoOpterecenje, (std::vector<int>{2, 0}));
    EXPECT_EQ(k.PridruzeneMase, (std::vector<int>{1}));
    EXPECT_EQ(k.springX, 0);
    EXPECT_EQ(k.csRotation, 0);
    EXPECT_EQ(k.X, 4);
    // Source joint 9 does not exist, so no copy is made.
    EXPECT_EQ(CopyCvor(m, 9, 0, 0), -1);
}

TEST(Joints, PlacesThatAreNotFiniteAreRefused) {
    const double nan = std::nan(""), inf = HUGE_VAL;
    // A NaN or infinite coordinate is refused by every joint adder and by the copy, and the joint
    // count stays at 1.
    for (const auto& [x, y] : {std::pair{nan, 0.0}, std::pair{0.0, inf}, std::pair{-inf, nan}}) {
        TModel m;
        ASSERT_EQ(AddCvor(m, 0, 0), 0);
        EXPECT_EQ(AddCvor(m, x, y), -1);
        EXPECT_EQ(AddCvorSupport(m, x, y, 1, 1, 1), -1);
        EXPECT_EQ(CopyCvor(m, 0, x, y), -1);
        EXPECT_EQ(m.Konstrukcija.Cvor.size(), 1u);
    }
    TModel m;
    EXPECT_EQ(AddCvor(m, 1e-320, 0), 0);  // tiny, but a number
}

TEST(Members, AddCopyAndRefusals) {
    TModel m;
    for (int i = 0; i < 3; ++i)
        AddCvor(m, i, 0);
    // Adding a member also appends one entry each to Tacke and DinTacke. StapExists below finds
    // the member with its ends given in reverse order.
    ASSERT_EQ(AddStap(m, 0, 1, 0, kReleaseMomentJ), 0);
    m.Konstrukcija.Stap[0].PridruzenoOpterecenje = {3};
    EXPECT_EQ(m.Tacke.size(), 1u);
    EXPECT_EQ(m.DinTacke.size(), 1u);
    EXPECT_TRUE(StapExists(m, 1, 0));
    // Invalid joints, a zero-length member and an unknown type are refused.
    for (auto [a, b, t] :
         {std::tuple{0, 3, 0}, std::tuple{-1, 1, 0}, std::tuple{2, 2, 0}, std::tuple{1, 2, 1}})
        EXPECT_EQ(AddStap(m, a, b, t, 0), -1) << a << " " << b << " " << t;
    // The last two arguments are the new ends; 1 to 0 repeats member 0 in reverse, so it is
    // refused. The accepted copy between 1 and 2 carries the releases, type and loads.
    EXPECT_EQ(CopyStap(m, 0, 1, 0), -1);  // that pair already has a member
    ASSERT_EQ(CopyStap(m, 0, 1, 2), 1);
    const TStap& c = m.Konstrukcija.Stap[1];
    EXPECT_EQ(std::tuple(c.JI, c.JJ, c.IndexVeza, c.BrTipaStapa),
              std::tuple(1, 2, kReleaseMomentJ, 0));
    EXPECT_EQ(c.PridruzenoOpterecenje, (std::vector<int>{3}));
    EXPECT_EQ(m.Tacke.size(), 2u);
}

TEST(Members, DeletingAJointRenumbersMembers) {
    TModel m;
    for (int i = 0; i < 4; ++i)
        AddCvor(m, i, 0);
    AddStap(m, 1, 2, 0, 0);
    AddStap(m, 3, 1, 0, 0);
    m.Sistem.iCurrentCvor = 3;
    RecordingMessages msg;
    // Deleting unused joint 0 shifts every higher joint down by one: members (1,2) and (3,1)
    // become (0,1) and (2,0), and the current joint 3 becomes 2.
    ASSERT_TRUE(DeleteCvor(m, 0, true, msg));
    EXPECT_EQ(joints(m), (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(m.Sistem.iCurrentCvor, 2);
    // A joint with members stays; the message only when asked for.
    EXPECT_FALSE(DeleteCvor(m, 0, false, msg));
    EXPECT_TRUE(msg.entries.empty());
    EXPECT_FALSE(DeleteCvor(m, 2, true, msg));
    EXPECT_EQ(msg.last(), "There is a member assigned to the joint.\nJoint cannot be deleted!");
    EXPECT_EQ(msg.entries[0].kind, MessageKind::Error);
    // Only three joints remain, so index 3 is out of range.
    EXPECT_FALSE(DeleteCvor(m, 3, true, msg));  // out of range
    EXPECT_EQ(m.Konstrukcija.Cvor.size(), 3u);
}

TEST(Members, DeletingAMemberMovesItsDiagramEntry) {
    TModel m;
    for (int i = 0; i < 4; ++i)
        AddCvor(m, i, 0);
    for (int i = 0; i < 3; ++i)
        AddStap(m, i, i + 1, 0, 0);
    for (int i = 0; i < 3; ++i)
        m.Tacke[static_cast<std::size_t>(i)].resize(static_cast<std::size_t>(i + 1));
    m.Sistem.iCurrentStap = 1;
    // Former member 2 moves to index 1 together with its Tacke entry, which had three points. The
    // current member was the deleted one, so the selection becomes -1.
    ASSERT_TRUE(DeleteStap(m, 1));
    EXPECT_EQ(joints(m), (std::vector<int>{0, 1, 2, 3}));
    ASSERT_EQ(m.Tacke.size(), 2u);
    EXPECT_EQ(m.Tacke[1].size(), 3u);  // the entry of former member 2
    EXPECT_EQ(m.DinTacke.size(), 2u);
    EXPECT_EQ(m.Sistem.iCurrentStap, -1);
    EXPECT_FALSE(DeleteStap(m, 2));
    m.Sistem.SelectStap(0);
    // Clears the members, their diagram entries and the member selection, but keeps the joints;
    // DeleteAllCvorStap then clears the joints as well.
    DeleteAllStap(m);
    EXPECT_TRUE(m.Konstrukcija.Stap.empty() && m.Tacke.empty() && m.DinTacke.empty());
    EXPECT_TRUE(m.Sistem.OznacenStap.empty());
    EXPECT_EQ(m.Konstrukcija.Cvor.size(), 4u);
    DeleteAllCvorStap(m);
    EXPECT_TRUE(m.Konstrukcija.Cvor.empty());
}

TEST(MemberTypes, DeleteRenumbersAndRefuses) {
    TModel m;
    AddTipStapa(m);
    AddTipStapa(m);
    m.TipStapa[1].NazivTipa = "HEB200";
    for (int i = 0; i < 3; ++i)
        AddCvor(m, i, 0);
    AddStap(m, 0, 1, 0, 0);
    AddStap(m, 1, 2, 2, 0);
    RecordingMessages msg;
    // The model holds types 0 to 2. Deleting unused type 1 renumbers the member on type 2 to type
    // 1, and BrojTipova drops to 2.
    ASSERT_TRUE(DeleteTipStapa(m, 1, msg));
    EXPECT_EQ(m.Konstrukcija.Stap[0].BrTipaStapa, 0);
    EXPECT_EQ(m.Konstrukcija.Stap[1].BrTipaStapa, 1);
    EXPECT_EQ(m.Sistem.BrojTipova, 2);
    // The type now at index 1 is used by member 1, so the delete is refused and the message names
    // that type.
    EXPECT_FALSE(DeleteTipStapa(m, 1, msg));
    EXPECT_EQ(msg.last(), "Member No: 1 uses 'TYPE1'\nUsed type cannot be deleted.");
    // Index 5 is refused silently; the recorder still holds one entry.
    EXPECT_FALSE(DeleteTipStapa(m, 5, msg));
    EXPECT_EQ(msg.entries.size(), 1u);
    DeleteAllStap(m);
    ASSERT_TRUE(DeleteTipStapa(m, 1, msg));
    // Once no member uses a type, a single type is still kept; this is the second warning
    // recorded.
    EXPECT_FALSE(DeleteTipStapa(m, 0, msg));
    EXPECT_EQ(msg.last(), "System needs at least one member type!");
    EXPECT_EQ(msg.count(MessageKind::Warning), 2);
    EXPECT_TRUE(m.CountersConsistent());
}

TEST(LoadCases, AddAndDeleteKeepFactorsAndReferences) {
    TModel m;
    AddSlucajOpterecenja(m, "CASE2");
    AddKombOpterecenja(m, "COMB1");
    m.KombOpterecenja[0].KoefSig = {1.35, 1.5};
    AddSlucajOpterecenja(m, "CASE3");
    // Adding a load case appends a factor of 1.0 to every combination.
    EXPECT_EQ(m.KombOpterecenja[0].KoefSig, (std::vector<double>{1.35, 1.5, 1.0}));
    const int load = AddOpterecenje(m);
    m.Opterecenje[static_cast<std::size_t>(load)].SlucajOpt = 2;
    const int din = AddDinamickoOpterecenje(m);
    m.DinamickoOpterecenje[static_cast<std::size_t>(din)].SlucajOpt = 1;
    m.DinamickoOpterecenje[static_cast<std::size_t>(din)].Naziv = "CASE2";
    RecordingMessages msg;
    // Deleting case 0 drops its factor and lowers the case numbers held by later loads and dynamic
    // loads by one.
    ASSERT_TRUE(DeleteSlucajOpterecenja(m, 0, msg));
    EXPECT_EQ(m.KombOpterecenja[0].KoefSig, (std::vector<double>{1.5, 1.0}));
    EXPECT_EQ(m.Opterecenje[0].SlucajOpt, 1);
    EXPECT_EQ(m.DinamickoOpterecenje[0].SlucajOpt, 0);
    EXPECT_EQ(m.SlucajOpterecenja[0].Naziv, "CASE2");
    EXPECT_TRUE(msg.entries.empty());
    EXPECT_TRUE(m.CountersConsistent());

    struct Row {
        int iSluc;
        const char* warning;  // "" for a silent refusal
    };
    m.Opterecenje[0].NazivOpterecenja = "Wind";
    // A case still used by a load or a dynamic load is refused with a warning naming the user;
    // case 2 and -1 do not exist and are refused silently.
    for (Row r : {Row{1,
                      "Load 'Wind' is assigned to the selected load case\nThis load case "
                      "cannot be deleted!"},
                  Row{0,
                      "Load case is used by dynamic load 'CASE2'\nThis load case cannot be "
                      "deleted!"},
                  Row{2, ""}, Row{-1, ""}}) {
        RecordingMessages refused;
        EXPECT_FALSE(DeleteSlucajOpterecenja(m, r.iSluc, refused)) << r.iSluc;
        EXPECT_EQ(refused.last(), r.warning);
        EXPECT_EQ(refused.count(MessageKind::Warning), r.warning[0] ? 1 : 0);
    }
    EXPECT_EQ(m.SlucajOpterecenja.size(), 2u);
}

TEST(LoadCases, TheLastCaseStays) {
    TModel m;
    RecordingMessages msg;
    // A fresh model has a single load case; both calls, even the one with index 7, record the same
    // warning.
    EXPECT_FALSE(DeleteSlucajOpterecenja(m, 0, msg));
    EXPECT_FALSE(DeleteSlucajOpterecenja(m, 7, msg));
    EXPECT_EQ(msg.last(), "System needs at least one Load Case!");
    EXPECT_EQ(msg.count(MessageKind::Warning), 2);
    EXPECT_EQ(m.SlucajOpterecenja.size(), 1u);
}

TEST(Collections, CombinationsMassesDynamicLoadsAndDeleteAll) {
    TModel m;
    // An unnamed combination is called "COMB1" and gets one factor of 1.0 for the single load
    // case.
    EXPECT_EQ(AddKombOpterecenja(m), 0);
    EXPECT_EQ(m.KombOpterecenja[0].Naziv, "COMB1");
    EXPECT_EQ(m.KombOpterecenja[0].KoefSig, (std::vector<double>{1.0}));
    AddKombOpterecenja(m, "B");
    EXPECT_FALSE(DeleteKombOpterecenja(m, 2));
    EXPECT_TRUE(DeleteKombOpterecenja(m, 0));
    EXPECT_EQ(m.KombOpterecenja[0].Naziv, "B");
    AddDinamickoOpterecenje(m);
    EXPECT_FALSE(DeleteDinamickoOpterecenje(m, 1));
    EXPECT_TRUE(DeleteDinamickoOpterecenje(m, 0));

    AddCvor(m, 0, 0);
    AddCvor(m, 1, 0);
    AddStap(m, 0, 1, 0, 0);
    AddOpterecenje(m);
    AddMasa(m);
    m.Konstrukcija.Cvor[0].PridruzenoOpterecenje = {0, 0};
    m.Konstrukcija.Stap[0].PridruzenoOpterecenje = {0};
    m.Konstrukcija.Cvor[1].PridruzeneMase = {0};
    EXPECT_EQ(m.Opterecenje[0].VrstaOpt, vrKonc);
    EXPECT_TRUE(m.CountersConsistent());
    // Clearing loads and masses also empties the references held by joints and members.
    DeleteAllOpterecenje(m);
    DeleteAllMasa(m);
    EXPECT_TRUE(m.Konstrukcija.Cvor[0].PridruzenoOpterecenje.empty());
    EXPECT_TRUE(m.Konstrukcija.Stap[0].PridruzenoOpterecenje.empty());
    EXPECT_TRUE(m.Konstrukcija.Cvor[1].PridruzeneMase.empty());
    // Only combination "B" remains, since no load or mass is left.
    EXPECT_EQ(m.Sistem.BrojOpterecenja + m.Sistem.BrojMasa + m.Sistem.BrojKombOpt, 1);
    EXPECT_TRUE(m.CountersConsistent());
}

TEST(Collections, SixteenBitIndicesLimitTheCollections) {
    // Joint and load indices are stored in 16 bits, so a full collection takes no more.
    TModel m;
    m.Konstrukcija.Cvor.resize(kMaxEntries16);
    m.Opterecenje.resize(kMaxEntries16);
    // The vectors were resized directly, so the counters must be synchronised before the adders
    // check the limit and CountersConsistent is called.
    SyncCounters(m);
    EXPECT_EQ(AddCvor(m, 0, 0), -1);
    EXPECT_EQ(AddCvorSupport(m, 0, 0, 1, 1, 1), -1);
    EXPECT_EQ(CopyCvor(m, 0, 1, 1), -1);
    EXPECT_EQ(AddOpterecenje(m), -1);
    EXPECT_EQ(m.Konstrukcija.Cvor.size(), static_cast<std::size_t>(kMaxEntries16));
    EXPECT_TRUE(m.CountersConsistent());
    m.Opterecenje.pop_back();
    // Once one slot is freed, the load takes the last index that still fits in 16 bits.
    EXPECT_EQ(AddOpterecenje(m), kMaxEntries16 - 1);
}

}  // namespace
}  // namespace vamora
