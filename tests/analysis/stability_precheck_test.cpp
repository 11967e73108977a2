// Stability rules of joints and member releases, and the analysis pre-check.

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/precheck.h"
#include "analysis/stability.h"
#include "analysis_builder.h"
#include "model/recording_messages.h"

namespace vamora {
namespace {

TEST(MemberStability, ReleasePatterns) {
    struct Case {
        std::uint8_t releases;
        bool stable;
    };
    for (Case c : {
             Case{0x00, true}, Case{0x20 | 0x04, true},  // both moment releases: a truss member
             Case{0x90, false},                          // both axial ends released
             Case{0x48, false},                          // both transverse ends released
             Case{0x20 | 0x04 | 0x40, false},  // three releases, both axial ends connected
             Case{0x80 | 0x20 | 0x04, true},   // three releases, one of them axial
             Case{0xE0, true},                 // everything released at the start: cantilever
             Case{0x80 | 0x40 | 0x20 | 0x04, false},  // two connections left
             Case{0x24 | 0x03, true},                 // the unused low bits change nothing
         }) {
        EXPECT_EQ(MemberStable(c.releases), c.stable) << int(c.releases);
    }
}

TEST(JointStability, CountsOfHingedMembers) {
    struct Case {
        bool rt;
        int b, h, result;
    };
    for (Case c : {
             Case{true, 2, 2, 1},    // restrained rotation is always stable
             Case{false, 1, 0, 1},   // one rigid member
             Case{false, 1, 1, -1},  // one hinged member, rotation free
             Case{false, 2, 1, 0},   // exactly one rigid member among several
             Case{false, 3, 1, 1},   // two or more rigid members
             Case{false, 2, 2, -1},  // every member hinged
             Case{false, 0, 0, -1},  // no member at all
         }) {
        EXPECT_EQ(JointStabilityFromCounts(c.rt, c.b, c.h), c.result)
            << c.rt << " " << c.b << " " << c.h;
    }
}

/// A chain of joints 0..4 along x with members between them; joint 0 fixed.
test::Builder Chain() {
    test::Builder b;
    b.Type(2e8, 0.01, 1e-4);
    for (int j = 0; j < 5; ++j)
        b.Joint(j * 2.0, 0, j == 0, j == 0, j == 0);
    for (int j = 0; j < 4; ++j)
        b.Member(j, j + 1);
    b.JointLoad(4, 0, 0, -10);
    return b;
}

TEST(Precheck, FirstFailureNamesItsCause) {
    struct Case {
        const char* name;
        void (*edit)(test::Builder&);
        int flags;
        const char* message;  // "" when the check passes
        MessageKind kind;
    };
    const std::string unstable3 =
        "In every joint, at least one member have to be fixed!\nError at joint: 3.";
    const Case cases[] = {
        {"valid chain", [](test::Builder&) {}, kNeedStaticLoads, "", MessageKind::Error},
        {"no members", [](test::Builder& b) { b.m.Konstrukcija.Stap.clear(); }, kNeedStaticLoads,
         "Undefined system!", MessageKind::Error},
        {"both members hinged at joint 3",
         [](test::Builder& b) {
             b.m.Konstrukcija.Stap[2].IndexVeza = kReleaseMomentJ;
             b.m.Konstrukcija.Stap[3].IndexVeza = kReleaseMomentI;
         },
         kNeedStaticLoads, unstable3.c_str(), MessageKind::Error},
        {"the same with the rotation of joint 3 restrained",
         [](test::Builder& b) {
             b.m.Konstrukcija.Stap[2].IndexVeza = kReleaseMomentJ;
             b.m.Konstrukcija.Stap[3].IndexVeza = kReleaseMomentI;
             b.m.Konstrukcija.Cvor[3].Rt = 1;
         },
         kNeedStaticLoads, "", MessageKind::Error},
        {"single member hinged at its free end",
         [](test::Builder& b) { b.m.Konstrukcija.Stap[3].IndexVeza = kReleaseMomentJ; },
         kNeedStaticLoads,
         "In every joint, at least one member have to be fixed!\nError at joint: 4.",
         MessageKind::Error},
        {"no load",
         [](test::Builder& b) { b.m.Konstrukcija.Cvor[4].PridruzenoOpterecenje.clear(); },
         kNeedStaticLoads, "There is no applied load!", MessageKind::Warning},
        {"no mass", [](test::Builder&) {}, kNeedMasses, "There is no applied mass!",
         MessageKind::Warning},
        {"zero length",
         [](test::Builder& b) { b.m.Konstrukcija.Cvor[4].X = b.m.Konstrukcija.Cvor[3].X; },
         kNeedStaticLoads, "Member 3 has zero length!", MessageKind::Error},
        {"zero inertia",
         [](test::Builder& b) {
             b.Type(2e8, 0.01, 0.0);
             b.m.Konstrukcija.Stap[2].BrTipaStapa = 1;
         },
         kNeedStaticLoads, "Member 2: E, A and I of type 'TYPE2' must be positive!",
         MessageKind::Error},
        {"negative modulus", [](test::Builder& b) { b.m.TipStapa[0].E = -1; }, kNeedStaticLoads,
         "Member 0: E, A and I of type 'TYPE1' must be positive!", MessageKind::Error},
        {"joint index out of range", [](test::Builder& b) { b.m.Konstrukcija.Stap[1].JJ = 99; },
         kNeedStaticLoads, "Member 1 refers to a missing joint!", MessageKind::Error},
        {"member type out of range",
         [](test::Builder& b) { b.m.Konstrukcija.Stap[1].BrTipaStapa = 5; }, kNeedStaticLoads,
         "Member 1 refers to a missing member type!", MessageKind::Error},
        {"load index out of range",
         [](test::Builder& b) { b.m.Konstrukcija.Cvor[2].PridruzenoOpterecenje.push_back(7); },
         kNeedStaticLoads, "Joint 2 refers to a missing load or mass!", MessageKind::Error},
        // A value that is not finite is named where it sits, not by what it breaks later
        // (a NaN coordinate gives a NaN length, which reads as "zero length").
        {"NaN coordinate", [](test::Builder& b) { b.m.Konstrukcija.Cvor[4].X = std::nan(""); },
         kNeedStaticLoads, "Joint 4: X is not a finite number!", MessageKind::Error},
        {"infinite modulus", [](test::Builder& b) { b.m.TipStapa[0].E = HUGE_VAL; },
         kNeedStaticLoads, "Member type 0 'TYPE1': E is not a finite number!", MessageKind::Error},
        {"NaN mass",
         [](test::Builder& b) {
             TMasa a;
             a.NazivMase = "M";
             a.My = std::nan("");
             b.m.Masa.push_back(a);
             b.m.Konstrukcija.Cvor[4].PridruzeneMase.push_back(0);
             SyncCounters(b.m);
         },
         kNeedMasses, "Mass 0 'M': My is not a finite number!", MessageKind::Error},
        {"a tiny subnormal coordinate is a number",
         [](test::Builder& b) { b.m.Konstrukcija.Cvor[1].Y = 1e-320; }, kNeedStaticLoads, "",
         MessageKind::Error},
    };
    for (const Case& c : cases) {
        test::Builder b = Chain();
        c.edit(b);
        RecordingMessages msg;
        const bool ok = AnalysisPrecheck(b.m, c.flags, msg);
        EXPECT_EQ(ok, std::string(c.message).empty()) << c.name;
        if (!ok) {
            ASSERT_EQ(msg.entries.size(), 1u) << c.name;
            EXPECT_EQ(msg.entries[0].text, c.message) << c.name;
            EXPECT_EQ(msg.entries[0].kind, c.kind) << c.name;
        }
    }
}

TEST(Precheck, DynamicLoadsNeededOnlyWithTheirFlag) {
    test::Builder b = Chain();
    RecordingMessages msg;
    EXPECT_TRUE(AnalysisPrecheck(b.m, kNeedStaticLoads, msg));
    EXPECT_FALSE(AnalysisPrecheck(b.m, kNeedStaticLoads | kNeedDynamicLoads, msg));
    EXPECT_EQ(msg.last(), "There is no applied dynamic loads!");
}

}  // namespace
}  // namespace vamora
