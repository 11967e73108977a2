// Loads the analysis cannot interpret are refused before anything is computed, with the load
// and its joint or member named; loads that lie exactly on the member still pass.

#include <gtest/gtest.h>

#include <string>

#include "analysis/precheck.h"
#include "analysis/static_run.h"
#include "analysis_builder.h"
#include "model/counting_progress.h"
#include "model/recording_messages.h"

namespace vamora {
namespace {

constexpr double E = 2e8, A = 0.01, I = 1e-4;  // kN/m2, m2, m4

/// A load as stored, with the fields the cases vary.
TOpterecenje Load(TVrstaOpt kind, int direction, int position, double l1, double l2) {
    TOpterecenje o;
    o.VrstaOpt = kind;
    o.KoordPravac = direction;
    o.Polozaj = position;
    o.X = o.Y = -30;
    o.l1 = l1;
    o.l2 = l2;
    o.NazivOpterecenja = "q";
    return o;
}

/// A beam of 4 m from a pin at joint 0 to a roller at joint 1, carrying `o` on the member or
/// at joint 1 (the roller lets a settlement at joint 0 stand for a valid joint load).
TModel Beam(const TOpterecenje& o, bool onJoint) {
    test::Builder b;
    b.Type(E, A, I);
    b.Joint(0, 0, 1, 1, 0);
    b.Joint(4, 0, 0, 1, 0);
    b.Member(0, 1);
    b.m.Opterecenje.push_back(o);
    if (onJoint)
        b.m.Konstrukcija.Cvor[1].PridruzenoOpterecenje.push_back(0);
    else
        b.m.Konstrukcija.Stap[0].PridruzenoOpterecenje.push_back(0);
    SyncCounters(b.m);
    return b.m;
}

TEST(LoadPrecheck, LoadsTheAnalysisCannotInterpretAreNamed) {
    struct Case {
        const char* name;
        TOpterecenje load;
        bool onJoint;
        const char* message;  // "" when the load passes
    };
    const auto kind = [](int k) { return static_cast<TVrstaOpt>(k); };
    const Case cases[] = {
        // Positions against the 4 m member.
        {"stretch beyond the far end", Load(vrRasp, 3, 0, 2, 30), false,
         "Load 0 'q' on member 0 lies outside the member (from 2 m to 30 m on a member 4 m long)!"},
        {"relative stretch beyond the far end", Load(vrRasp, 1, 1, 0.25, 1.5), false,
         "Load 0 'q' on member 0 lies outside the member (from 1 m to 6 m on a member 4 m long)!"},
        {"stretch starting before the start", Load(vrRasp, 1, 0, -1, 2), false,
         "Load 0 'q' on member 0 lies outside the member (from -1 m to 2 m on a member 4 m "
         "long)!"},
        {"point load beyond the far end", Load(vrKonc, 0, 0, 5, 0), false,
         "Load 0 'q' on member 0 lies outside the member (at 5 m on a member 4 m long)!"},
        {"stretch ending exactly at the far joint", Load(vrRasp, 3, 0, 0, 4), false, ""},
        {"stretch stored from the end back to the start", Load(vrRasp, 3, 0, 4, 0), false, ""},
        {"whole member", Load(vrRasp, 1, 2, 0, 1), false, ""},
        {"projection on X of a horizontal member, full length", Load(vrRasp, 5, 0, 0, 4), false,
         ""},
        {"point load at the far joint, relative", Load(vrKonc, 1, 1, 1, 0), false, ""},
        // Codes outside the ones each kind defines.
        {"direction code 6", Load(vrRasp, 6, 0, 0, 4), false,
         "Load 0 'q' on member 0 has the unknown direction code 6!"},
        {"direction code -1", Load(vrRasp, -1, 0, 0, 4), false,
         "Load 0 'q' on member 0 has the unknown direction code -1!"},
        {"point load with a distributed load's direction", Load(vrKonc, 3, 0, 1, 0), false,
         "Load 0 'q' on member 0 has the unknown direction code 3!"},
        {"position code 3", Load(vrRasp, 1, 3, 0, 1), false,
         "Load 0 'q' on member 0 has the unknown position code 3!"},
        {"point load 'on member'", Load(vrKonc, 0, 2, 0.5, 0), false,
         "Load 0 'q' on member 0 has the unknown position code 2!"},
        {"temperature reads no direction or position", Load(vrTemp, 9, 9, 0, 0), false, ""},
        // Kinds on the wrong element or unknown kinds.
        {"settlement on a member", Load(vrPom, 0, 0, 0, 0), false,
         "Load 0 'q' on member 0 is a support settlement, which acts only at joints!"},
        {"load kind 4 on a member", Load(kind(4), 0, 0, 0, 0), false,
         "Load 0 'q' on member 0 has the unknown load kind 4!"},
        {"distributed load at a joint", Load(vrRasp, 1, 2, 0, 1), true,
         "Load 0 'q' at joint 1 is a distributed load, which acts only on members!"},
        {"temperature load at a joint", Load(vrTemp, 0, 0, 0, 0), true,
         "Load 0 'q' at joint 1 is a temperature load, which acts only on members!"},
        {"load kind 200 at a joint", Load(kind(200), 0, 0, 0, 0), true,
         "Load 0 'q' at joint 1 has the unknown load kind 200!"},
        {"point load at a joint ignores codes", Load(vrKonc, 9, 9, 9, 9), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TModel m = Beam(c.load, c.onJoint);
        RecordingMessages msg;
        const bool ok = AnalysisPrecheck(m, kNeedStaticLoads, msg);
        EXPECT_EQ(ok, std::string(c.message).empty());
        if (!ok) {
            ASSERT_EQ(msg.entries.size(), 1u);
            EXPECT_EQ(msg.entries[0].kind, MessageKind::Error);
            EXPECT_EQ(msg.entries[0].text, c.message);
        }
        // The modal analysis reads no static load and is not stopped by one.
        RecordingMessages modal;
        TModel massed = m;
        massed.Masa.emplace_back();
        massed.Masa[0].Mx = massed.Masa[0].My = 1;
        massed.Konstrukcija.Cvor[1].PridruzeneMase.push_back(0);
        SyncCounters(massed);
        EXPECT_TRUE(AnalysisPrecheck(massed, kNeedMasses, modal)) << modal.last();
    }
}

// A portal of two 4 m columns and a 4 m beam with 30 kN/m down on the beam. Over the whole
// beam the vertical reactions carry q L = 120 kN (equilibrium); a stretch typed as 2..30 m was
// once integrated over 28 m of a member that is 4 m long. It is refused and stores nothing.
TEST(LoadPrecheck, PortalWithALoadBeyondTheBeamIsRefused) {
    const double q = 30, L = 4;
    const auto portal = [&](double l1, double l2) {
        test::Builder b;
        b.Type(E, A, I);
        b.Joint(0, 0, 1, 1, 1);
        b.Joint(0, L);
        b.Joint(L, L);
        b.Joint(L, 0, 1, 1, 1);
        b.Member(0, 1);
        b.Member(1, 2);
        b.Member(2, 3);
        TOpterecenje o = Load(vrRasp, 3, 0, l1, l2);
        o.X = o.Y = -q;
        b.m.Opterecenje.push_back(o);
        b.m.Konstrukcija.Stap[1].PridruzenoOpterecenje.push_back(0);
        SyncCounters(b.m);
        return b.m;
    };
    TModel good = portal(0, L);
    RecordingMessages msg;
    CountingProgress progress;
    ASSERT_TRUE(StaticAnalysis(good, msg, progress)) << msg.last();
    const auto& j = good.Konstrukcija.Cvor;
    EXPECT_NEAR(j[0].ReaktSilaY[0] + j[3].ReaktSilaY[0], q * L, 1e-9 * q * L);

    TModel bad = portal(2, 30);
    RecordingMessages refused;
    EXPECT_FALSE(StaticAnalysis(bad, refused, progress));
    EXPECT_FALSE(bad.Sistem.PrStaticOK);
    EXPECT_EQ(refused.last(),
              "Load 0 'q' on member 1 lies outside the member (from 2 m to 30 m on a member 4 m "
              "long)!");
    EXPECT_TRUE(bad.Konstrukcija.Cvor[0].ReaktSilaY.empty());
}

}  // namespace
}  // namespace vamora
