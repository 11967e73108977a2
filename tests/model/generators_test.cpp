// Structure templates, move / replicate / mirror of the selection, and table paste.

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "model/collections.h"
#include "model/generators.h"
#include "model/joint_places.h"
#include "model/joints_members.h"
#include "model/recording_messages.h"
#include "model/table_paste.h"
#include "model/text_table_parse.h"

namespace vamora {
namespace {

using Ends = std::vector<std::pair<int, int>>;

Ends MemberEnds(const TModel& m) {
    Ends v;
    for (const TStap& s : m.Konstrukcija.Stap)
        v.emplace_back(s.JI, s.JJ);
    return v;
}

std::vector<int> Masks(const TModel& m) {
    std::vector<int> v;
    for (const TStap& s : m.Konstrukcija.Stap)
        v.push_back(s.IndexVeza);
    return v;
}

TModel Generated(TemplateInput in) {
    TModel m;
    RecordingMessages msg;
    EXPECT_TRUE(GenerateTemplate(m, in, msg));
    EXPECT_TRUE(m.CountersConsistent());
    return m;
}

TEST(Templates, ContinualBeamJointsSupportsAndMembers) {
    TemplateInput in = DefaultTemplateInput(TemplateKind::ContinualBeam);
    in.Spans = 3;
    in.SpanWidth = 5;
    const TModel m = Generated(in);
    ASSERT_EQ(m.Konstrukcija.Cvor.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        const TCvor& c = m.Konstrukcija.Cvor[static_cast<std::size_t>(k)];
        EXPECT_DOUBLE_EQ(c.X, 5.0 * k);
        EXPECT_DOUBLE_EQ(c.Y, 0.0);
        EXPECT_EQ(c.Rx, k == 0 ? 1 : 0) << k;
        EXPECT_EQ(c.Ry, 1);
        EXPECT_EQ(c.Rt, 0);
    }
    EXPECT_EQ(MemberEnds(m), (Ends{{0, 1}, {1, 2}, {2, 3}}));
    EXPECT_EQ(Masks(m), (std::vector<int>{0, 0, 0}));
}

TEST(Templates, FrameNumbersColumnsLineByLineThenBeamsStoreyByStorey) {
    const TModel m = Generated(DefaultTemplateInput(TemplateKind::MultiStoreyFrame));  // 2 x 2
    ASSERT_EQ(m.Konstrukcija.Cvor.size(), 9u);
    EXPECT_EQ(MemberEnds(m), (Ends{{0, 3},
                                   {3, 6},
                                   {1, 4},
                                   {4, 7},
                                   {2, 5},
                                   {5, 8},  // columns
                                   {3, 4},
                                   {4, 5},
                                   {6, 7},
                                   {7, 8}}));  // beams
    for (int k = 0; k < 9; ++k) {
        const TCvor& c = m.Konstrukcija.Cvor[static_cast<std::size_t>(k)];
        EXPECT_DOUBLE_EQ(c.X, 6.0 * (k % 3));
        EXPECT_DOUBLE_EQ(c.Y, 3.0 * (k / 3));
        const int base = k < 3 ? 1 : 0;
        EXPECT_EQ(std::vector<int>({c.Rx, c.Ry, c.Rt}), std::vector<int>({base, base, 0})) << k;
    }
    for (const TStap& s : m.Konstrukcija.Stap)
        EXPECT_EQ(s.BrTipaStapa, 0);
}

TEST(Templates, TrussOfOnePanelAndOfThree) {
    TemplateInput in = DefaultTemplateInput(TemplateKind::Truss);
    in.Spans = 1;
    in.SpanWidth = 4;
    in.StoreyHeight = 1.5;
    TModel m = Generated(in);
    ASSERT_EQ(m.Konstrukcija.Cvor.size(), 3u);
    EXPECT_DOUBLE_EQ(m.Konstrukcija.Cvor[2].X, 2.0);
    EXPECT_DOUBLE_EQ(m.Konstrukcija.Cvor[2].Y, 1.5);
    EXPECT_EQ(MemberEnds(m), (Ends{{0, 1}, {0, 2}, {1, 2}}));
    EXPECT_EQ(Masks(m), (std::vector<int>{36, 4, 0}));
    EXPECT_EQ(m.Konstrukcija.Cvor[1].Rx, 0);  // joint n is the roller
    EXPECT_EQ(m.Konstrukcija.Cvor[1].Ry, 1);

    m = Generated(DefaultTemplateInput(TemplateKind::Truss));  // 3 panels: 7 joints, 11 members
    EXPECT_EQ(MemberEnds(m), (Ends{{0, 1},
                                   {1, 2},
                                   {2, 3},  // bottom chord
                                   {4, 5},
                                   {5, 6},  // top chord
                                   {0, 4},
                                   {1, 5},
                                   {2, 6},  // first diagonals
                                   {1, 4},
                                   {2, 5},
                                   {3, 6}}));  // second diagonals
    EXPECT_EQ(Masks(m), (std::vector<int>{36, 36, 36, 36, 36, 4, 4, 4, 32, 32, 0}));
}

// Each joint of the truss must keep exactly one member whose end at it transmits a moment;
// otherwise its rotation has no stiffness (none) or the truss is not the pin-jointed one
// intended (more than one).
TEST(Templates, EveryTrussJointKeepsExactlyOneRigidMemberEnd) {
    for (int n = 1; n <= 6; ++n) {
        TemplateInput in = DefaultTemplateInput(TemplateKind::Truss);
        in.Spans = n;
        const TModel m = Generated(in);
        ASSERT_EQ(m.Konstrukcija.Stap.size(), static_cast<std::size_t>(4 * n - 1));
        std::vector<int> rigid(m.Konstrukcija.Cvor.size(), 0);
        for (const TStap& s : m.Konstrukcija.Stap) {
            if (!(s.IndexVeza & kReleaseMomentI)) ++rigid[static_cast<std::size_t>(s.JI)];
            if (!(s.IndexVeza & kReleaseMomentJ)) ++rigid[static_cast<std::size_t>(s.JJ)];
        }
        for (std::size_t j = 0; j < rigid.size(); ++j)
            EXPECT_EQ(rigid[j], 1) << "n = " << n << ", joint " << j;
    }
}

TEST(Templates, AppendAfterExistingJoints) {
    TModel m;
    AddCvor(m, -10, -10);
    RecordingMessages msg;
    ASSERT_TRUE(GenerateTemplate(m, DefaultTemplateInput(TemplateKind::ContinualBeam), msg));
    EXPECT_EQ(MemberEnds(m), (Ends{{1, 2}, {2, 3}}));
}

TEST(Templates, RefusedInputsChangeNothing) {
    struct Case {
        TemplateKind kind;
        int spans, storeys;
        double span, storey;
        const char* warning;
    };
    const Case cases[] = {
        {TemplateKind::ContinualBeam, 0, 1, 4, 3, "Number of spans must be at least 1."},
        {TemplateKind::MultiStoreyFrame, 2, 0, 4, 3, "Number of storeys must be at least 1."},
        {TemplateKind::MultiStoreyFrame, 2, -5, 4, 3, "Number of storeys must be at least 1."},
        {TemplateKind::Truss, 3, 1, 0.00005, 3, "Span width must be greater than 0.0001 m."},
        {TemplateKind::Truss, 3, 1, 3, -2, "Storey height must be greater than 0.0001 m."},
        {TemplateKind::MultiStoreyFrame, 2, 2, 3, std::nan(""),
         "Storey height must be greater than 0.0001 m."},
        {TemplateKind::MultiStoreyFrame, 200, 200, 3, 3,
         "The structure cannot have more than 32767 joints."},
        {TemplateKind::MultiStoreyFrame, 2147483647, 2147483647, 3, 3,
         "The structure cannot have more than 32767 joints."},
        {TemplateKind::Truss, 20000, 1, 3, 3, "The structure cannot have more than 32767 joints."},
    };
    for (const Case& c : cases) {
        TModel m;
        RecordingMessages msg;
        EXPECT_FALSE(GenerateTemplate(m, {c.kind, c.spans, c.storeys, c.span, c.storey}, msg));
        EXPECT_EQ(msg.last(), c.warning);
        EXPECT_TRUE(m.Konstrukcija.Cvor.empty());
    }
    // What the beam does not use is not checked.
    TModel m;
    RecordingMessages msg;
    EXPECT_TRUE(GenerateTemplate(m, {TemplateKind::ContinualBeam, 1, -1, 4, -3}, msg));
}

// The place index must find exactly the joint FindCvor finds, also at the tolerance's edge
// and where two joints share a place.
TEST(JointPlacesIndex, AgreesWithFindCvor) {
    TModel m;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> grid(-20, 20);
    std::uniform_real_distribution<double> jitter(-0.00015, 0.00015);
    for (int k = 0; k < 400; ++k)
        AddCvor(m, grid(rng) * 0.00007, grid(rng) * 0.00007);  // crowded: many within tolerance
    AddCvor(m, 1e300, -1e300);
    JointPlaces places(m);
    for (int k = 0; k < 4000; ++k) {
        const double X = grid(rng) * 0.00007 + jitter(rng), Y = grid(rng) * 0.00007 + jitter(rng);
        ASSERT_EQ(places.find(m.Konstrukcija.Cvor, X, Y), FindCvor(m, X, Y)) << X << " " << Y;
    }
    EXPECT_EQ(places.find(m.Konstrukcija.Cvor, 1e300, -1e300), 400);
    // A moved joint is found at its new place only.
    TCvor& c = m.Konstrukcija.Cvor[0];
    places.move(0, c.X, c.Y, 5, 5);
    c.X = c.Y = 5;
    EXPECT_EQ(places.find(m.Konstrukcija.Cvor, 5.00009, 4.99991), 0);
}

// ---- Move, replicate, mirror ----

TEST(MoveReplicate, MoveSkipsJointsWhoseNewPlaceIsTaken) {
    TModel m;
    AddCvor(m, 0, 0);
    AddCvor(m, 2, 0);
    AddCvor(m, 0, 5);
    m.Sistem.OznacenCvor = {0, -1, 1};
    // Joint 0 would land on joint 1 (not yet moved): it stays; joint 1 moves.
    EXPECT_TRUE(MoveSelectedJoints(m, 2, 0));
    EXPECT_DOUBLE_EQ(m.Konstrukcija.Cvor[0].X, 0);
    EXPECT_DOUBLE_EQ(m.Konstrukcija.Cvor[1].X, 4);
    EXPECT_DOUBLE_EQ(m.Konstrukcija.Cvor[2].X, 0);
    m.Sistem.OznacenCvor = {2};
    EXPECT_FALSE(MoveSelectedJoints(m, 0, -5));  // onto joint 0
}

TEST(MoveReplicate, ReplicateCopiesJointsThenMembersBetweenTheCopies) {
    TModel m;
    AddCvorSupport(m, 0, 0, 1, 1, 0);
    AddCvor(m, 0, 3);
    AddStap(m, 0, 1, 0, kReleaseMomentJ);
    m.Konstrukcija.Stap[0].PridruzenoOpterecenje = {0};
    AddOpterecenje(m);
    SyncCounters(m);
    TModel onlyMember = m;
    m.Sistem.OznacenCvor = {0, 1};
    m.Sistem.OznacenStap = {0};
    RecordingMessages msg;
    ASSERT_TRUE(ReplicateSelection(m, 5, 0, 2, msg));
    ASSERT_EQ(m.Konstrukcija.Cvor.size(), 6u);
    EXPECT_EQ(MemberEnds(m), (Ends{{0, 1}, {2, 3}, {4, 5}}));
    EXPECT_DOUBLE_EQ(m.Konstrukcija.Cvor[4].X, 10);
    EXPECT_EQ(m.Konstrukcija.Cvor[4].Rx, 1);  // the copy keeps the support
    EXPECT_EQ(m.Konstrukcija.Stap[2].IndexVeza, kReleaseMomentJ);
    EXPECT_EQ(m.Konstrukcija.Stap[2].PridruzenoOpterecenje, std::vector<int>{0});
    EXPECT_TRUE(m.CountersConsistent());

    // The member alone finds no joints at its shifted ends.
    onlyMember.Sistem.OznacenStap = {0};
    EXPECT_FALSE(ReplicateSelection(onlyMember, 5, 0, 2, msg));
    EXPECT_EQ(onlyMember.Konstrukcija.Stap.size(), 1u);
    // Nothing for N < 1; too many copies are refused before any is made.
    m.Sistem.OznacenCvor = {0};
    EXPECT_FALSE(ReplicateSelection(m, 0, 1, 0, msg));
    EXPECT_FALSE(ReplicateSelection(m, 0, 1, 40000, msg));
    EXPECT_EQ(msg.last(), "Number of copies must not exceed 32767.");
    EXPECT_FALSE(ReplicateSelection(m, 0, 1, 32767, msg));  // the 32768th joint does not fit
    EXPECT_EQ(msg.last(), "The structure cannot have more than 32767 joints.");
}

TEST(MoveReplicate, MirrorAboutYWithDeletionKeepsAJointOnTheAxis) {
    // A bent bar 0 -> 1 -> 2 whose last joint lies on the axis X = 5.
    TModel m;
    AddCvorSupport(m, 1, 0, 1, 1, 1);
    AddCvor(m, 1, 4);
    AddCvor(m, 5, 4);
    AddStap(m, 0, 1, 0, 0);
    AddStap(m, 1, 2, 0, kReleaseMomentI);
    m.Sistem.OznacenCvor = {0, 1, 2};
    m.Sistem.OznacenStap = {0, 1};
    RecordingMessages msg;
    ASSERT_TRUE(MirrorSelection(m, MirrorAxis::Y, 5, true, msg));
    // Images (9,0) and (9,4) exist with their members; the sources are gone, except joint 2 on
    // the axis, which the image member 1 still uses.
    ASSERT_EQ(m.Konstrukcija.Cvor.size(), 3u);
    EXPECT_DOUBLE_EQ(m.Konstrukcija.Cvor[0].X, 5);
    EXPECT_DOUBLE_EQ(m.Konstrukcija.Cvor[1].X, 9);
    EXPECT_DOUBLE_EQ(m.Konstrukcija.Cvor[1].Y, 0);
    EXPECT_EQ(m.Konstrukcija.Cvor[1].Rt, 1);
    EXPECT_DOUBLE_EQ(m.Konstrukcija.Cvor[2].X, 9);
    EXPECT_EQ(MemberEnds(m), (Ends{{1, 2}, {2, 0}}));  // image of i -> image of j
    EXPECT_EQ(m.Konstrukcija.Stap[1].IndexVeza, kReleaseMomentI);
    EXPECT_TRUE(m.Sistem.OznacenCvor.empty());
    EXPECT_TRUE(m.CountersConsistent());
}

TEST(MoveReplicate, MirrorAboutXKeepsTheSources) {
    TModel m;
    AddCvor(m, 0, 1);
    AddCvor(m, 3, 2);
    AddStap(m, 0, 1, 0, 0);
    m.Sistem.OznacenCvor = {0, 1};
    m.Sistem.OznacenStap = {0};
    RecordingMessages msg;
    ASSERT_TRUE(MirrorSelection(m, MirrorAxis::X, -1, false, msg));
    ASSERT_EQ(m.Konstrukcija.Cvor.size(), 4u);
    EXPECT_DOUBLE_EQ(m.Konstrukcija.Cvor[2].Y, -3);
    EXPECT_DOUBLE_EQ(m.Konstrukcija.Cvor[3].Y, -4);
    EXPECT_EQ(MemberEnds(m), (Ends{{0, 1}, {2, 3}}));
    // Again: every image is there already.
    EXPECT_FALSE(MirrorSelection(m, MirrorAxis::X, -1, false, msg));
}

// ---- Paste ----

TextTable Table(const std::string& text, const char* delimiter = " ") {
    return ParseTextTable(SplitTrimmedLines(text), delimiter, ".");
}

TEST(Paste, JointsWithRestraintsSkippingTitlesAndTakenPlaces) {
    TModel m;
    const TextTable t = Table("X Y\n0 0 110\n5 0 010\n7 1\nabc 3\n8 0 11");
    ASSERT_TRUE(PasteJoints(m, t, false));
    ASSERT_EQ(m.Konstrukcija.Cvor.size(), 4u);
    const auto restraints = [&m](int i) {
        const TCvor& c = m.Konstrukcija.Cvor[static_cast<std::size_t>(i)];
        return std::vector<int>{c.Rx, c.Ry, c.Rt};
    };
    EXPECT_EQ(restraints(0), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(restraints(1), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(restraints(2), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(restraints(3), (std::vector<int>{0, 0, 0}));  // a code of two characters is ignored
    EXPECT_FALSE(PasteJoints(m, t, false));                 // every place is taken now
    EXPECT_TRUE(m.CountersConsistent());
}

TEST(Paste, JointCoordinatesAreInDisplayUnits) {
    TModel m;
    m.Sistem.Jedinice = 1;  // kN-cm
    ASSERT_TRUE(PasteJoints(m, Table("500.5\t-250", "\t"), false));
    ASSERT_EQ(m.Konstrukcija.Cvor.size(), 1u);
    EXPECT_DOUBLE_EQ(m.Konstrukcija.Cvor[0].X, 5.005);
    EXPECT_DOUBLE_EQ(m.Konstrukcija.Cvor[0].Y, -2.5);
}

TEST(Paste, ReplaceDeletesJointsAndMembersFirst) {
    TModel m;
    AddCvor(m, 0, 0);
    AddCvor(m, 1, 0);
    AddStap(m, 0, 1, 0, 0);
    ASSERT_TRUE(PasteJoints(m, Table("0 0\n2 2"), true));
    EXPECT_EQ(m.Konstrukcija.Cvor.size(), 2u);
    EXPECT_TRUE(m.Konstrukcija.Stap.empty());
    EXPECT_DOUBLE_EQ(m.Konstrukcija.Cvor[1].Y, 2);
}

TEST(Paste, MembersWithTypesAndReleaseCodes) {
    TModel m;
    for (int k = 0; k < 4; ++k)
        AddCvor(m, k, 0);
    AddTipStapa(m);
    AddTipStapa(m);  // types 0 ... 2
    SyncCounters(m);
    RecordingMessages msg;
    const TextTable t = Table(
        "I J type releases\n"
        "0 1 0 110110\n"  // moments released at both ends
        "1 2 7\n"         // no type 7: type 0
        "2 3 2 011111\n"  // type 2, axial release at i
        "3 3\n"           // the same joint twice
        "0 9\n"           // no joint 9
        "1 0\n"           // 0 - 1 already joined
        "0.5 2\n"         // not an integer
        "0 2 -1 1111\n"   // negative type: 0; a short code: no releases
        "0 3 0 010010\n"  // both shear releases: unstable
        "1 3 1 100100");  // shear and moment at both ends: unstable
    ASSERT_TRUE(PasteMembers(m, t, false, msg));
    EXPECT_EQ(MemberEnds(m), (Ends{{0, 1}, {1, 2}, {2, 3}, {0, 2}}));
    EXPECT_EQ(Masks(m), (std::vector<int>{36, 0, 128, 0}));
    std::vector<int> types;
    for (const TStap& s : m.Konstrukcija.Stap)
        types.push_back(s.BrTipaStapa);
    EXPECT_EQ(types, (std::vector<int>{0, 0, 2, 0}));
    ASSERT_EQ(msg.entries.size(), 1u);  // one message for the whole paste
    EXPECT_EQ(msg.last(), "Member is unstable!");
    EXPECT_EQ(msg.count(MessageKind::Error), 1);
    EXPECT_EQ(m.Tacke.size(), 4u);

    // Replace: the members go, the joints stay.
    RecordingMessages quiet;
    ASSERT_TRUE(PasteMembers(m, Table("3 0"), true, quiet));
    EXPECT_EQ(MemberEnds(m), (Ends{{3, 0}}));
    EXPECT_EQ(m.Konstrukcija.Cvor.size(), 4u);
    EXPECT_TRUE(quiet.entries.empty());
}

TEST(Paste, IntegerFields) {
    EXPECT_EQ(ReadIntegerField(" 12 "), 12);
    EXPECT_EQ(ReadIntegerField("-3"), -3);
    for (const char* bad : {"", "1.0", "1e2", "x", "12a", "99999999999"})
        EXPECT_FALSE(ReadIntegerField(bad).has_value()) << bad;
}

}  // namespace
}  // namespace vamora
