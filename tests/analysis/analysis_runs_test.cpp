#include "analysis/analysis_runs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "analysis/analysis_builder.h"
#include "analysis/modal_fixture.h"
#include "analysis/static_equations.h"
#include "model/counting_progress.h"
#include "model/recording_messages.h"

namespace vamora {
namespace {

using test::MassFrame;

/// A tall shear building (fixed base, rotations of the floors restrained, a mass on every
/// floor) with a horizontal load at the top that also drives the time history. Enough
/// equations that the factorisation looks at the stop flag several times, and enough members
/// that the member recovery does.
constexpr int kFloors = 600;

void LoadedShearBuilding(MassFrame& f) {
    test::ShearBuilding(f, std::vector<double>(kFloors, 10.0), 3.0);
    const int top = kFloors;
    TOpterecenje o;
    o.VrstaOpt = vrKonc;
    o.X = 1.0;
    f.m.Opterecenje.push_back(o);
    f.m.Sistem.BrojOpterecenja = 1;
    f.m.Konstrukcija.Cvor[top].PridruzenoOpterecenje.push_back(0);
    TDinamickoOpterecenje d;
    d.Time = {0, 1};
    d.Value = {1, 1};
    f.m.DinamickoOpterecenje.push_back(d);
    f.m.Sistem.BrojDinOpt = 1;
    f.m.Sistem.DinLoadType = 0;
    f.m.Sistem.BrojModova = 3;
    f.m.Sistem.BrTimeStep = 40;
    f.m.Sistem.TimeStep = 0.01;
}

bool HasStatic(const TModel& m) {
    return !m.Konstrukcija.Cvor[1].u.empty();
}
bool HasModal(const TModel& m) {
    return m.ModalResults.has_value() && !m.Konstrukcija.Cvor[1].modx.empty();
}
bool HasDynamic(const TModel& m) {
    return !m.Konstrukcija.Cvor[1].dinU.empty();
}

TEST(AnalysisRuns, WhichAnalysesApply) {
    MassFrame f;
    const int a = f.joint(0, 0, 1, 1, 1), b = f.joint(0, 3);
    f.member(a, b);
    EXPECT_FALSE(Applies(f.m, AnalysisKind::Static));
    EXPECT_FALSE(Applies(f.m, AnalysisKind::Modal));
    EXPECT_FALSE(Applies(f.m, AnalysisKind::Dynamic));
    f.mass(b, 5);
    EXPECT_TRUE(Applies(f.m, AnalysisKind::Modal));
    EXPECT_FALSE(Applies(f.m, AnalysisKind::Dynamic));  // masses without dynamic loads
    f.m.DinamickoOpterecenje.emplace_back();
    EXPECT_TRUE(Applies(f.m, AnalysisKind::Dynamic));
    TOpterecenje o;
    o.VrstaOpt = vrKonc;
    f.m.Opterecenje.push_back(o);
    f.m.Konstrukcija.Stap[0].PridruzenoOpterecenje.push_back(0);  // a load on a member
    EXPECT_TRUE(Applies(f.m, AnalysisKind::Static));
}

TEST(AnalysisRuns, SuccessSetsTheFlagsOfItsKind) {
    MassFrame f;
    LoadedShearBuilding(f);
    // Top deflection of the shear building under the unit load: the storeys in series,
    // n h^3 / (12 E I).
    const double flexibility = kFloors * 27.0 / (12 * 2e8 * 1e-4);
    ASSERT_TRUE(vamora::Run(f.m, AnalysisKind::Static, f.msg, f.progress)) << f.msg.last();
    EXPECT_TRUE(f.m.Sistem.PrStaticOK && f.m.Sistem.ProracunatSistem);
    EXPECT_NEAR(f.m.Konstrukcija.Cvor[kFloors].u[0], flexibility, 1e-9 * flexibility);
    ASSERT_TRUE(vamora::Run(f.m, AnalysisKind::Dynamic, f.msg, f.progress)) << f.msg.last();
    // The time history ran the modal analysis it needed.
    EXPECT_TRUE(f.m.Sistem.PrModalOK && f.m.Sistem.ProracunatModalSistem && HasModal(f.m));
    EXPECT_TRUE(f.m.Sistem.PrDynaOK && f.m.Sistem.ProracunatDinSistem && HasDynamic(f.m));
    // New modes make the time history computed from the old ones stale.
    ASSERT_TRUE(vamora::Run(f.m, AnalysisKind::Modal, f.msg, f.progress)) << f.msg.last();
    EXPECT_TRUE(f.m.Sistem.ProracunatModalSistem && HasModal(f.m));
    EXPECT_FALSE(f.m.Sistem.ProracunatDinSistem || HasDynamic(f.m));
    EXPECT_TRUE(f.m.Sistem.ProracunatSistem && HasStatic(f.m));
}

TEST(AnalysisRuns, StoppedRunsClearTheirResultsAndSaySo) {
    // Progress of the static run: one step per member, three per free equation, two per joint
    // (static_run.h); of the modal run: members, then the free equations; of the time history:
    // members, then NMAX per mode.
    const int members = kFloors, joints = kFloors + 1, free = 2 * kFloors;
    const int nmax = 41;
    struct Case {
        const char* where;
        AnalysisKind kind;
        int stopAfter;
    };
    const Case cases[] = {
        {"static: before the first member", AnalysisKind::Static, 0},
        {"static: during the assembly", AnalysisKind::Static, members / 2},
        {"static: during the factorisation", AnalysisKind::Static, members + free / 2},
        {"static: during the member recovery", AnalysisKind::Static,
         members + 3 * free + 2 * joints + 5},
        {"modal: after the assembly", AnalysisKind::Modal, members},
        {"modal: during the iteration", AnalysisKind::Modal, members + free + 1},
        {"time history: during the assembly", AnalysisKind::Dynamic, members / 2},
        {"time history: after the first mode", AnalysisKind::Dynamic, members + nmax},
        {"time history: during the superposition", AnalysisKind::Dynamic,
         members + 3 * nmax + joints / 2},
        {"time history: during the member recovery", AnalysisKind::Dynamic,
         members + 3 * nmax + 2 * joints + 20},
    };
    for (const Case& c : cases) {
        MassFrame f;
        LoadedShearBuilding(f);
        for (AnalysisKind k : {AnalysisKind::Static, AnalysisKind::Modal, AnalysisKind::Dynamic})
            ASSERT_TRUE(vamora::Run(f.m, k, f.msg, f.progress)) << c.where << ": " << f.msg.last();
        f.msg.entries.clear();
        // A caller that stops waiting for the run discards it to the same state.
        TModel discarded = f.m;
        DiscardRun(discarded, c.kind);
        f.progress.stopAfterSteps = c.stopAfter;
        EXPECT_FALSE(vamora::Run(f.m, c.kind, f.msg, f.progress)) << c.where;
        const TSistem &ran = f.m.Sistem, &kept = discarded.Sistem;
        EXPECT_EQ(ran.ProracunatSistem, kept.ProracunatSistem) << c.where;
        EXPECT_EQ(ran.ProracunatModalSistem, kept.ProracunatModalSistem) << c.where;
        EXPECT_EQ(ran.ProracunatDinSistem, kept.ProracunatDinSistem) << c.where;
        EXPECT_EQ(HasStatic(f.m), HasStatic(discarded)) << c.where;
        EXPECT_EQ(HasModal(f.m), HasModal(discarded)) << c.where;
        EXPECT_EQ(HasDynamic(f.m), HasDynamic(discarded)) << c.where;
        EXPECT_TRUE(f.msg.contains(StoppedMessage(c.kind))) << c.where << ": " << f.msg.last();
        EXPECT_EQ(f.msg.count(MessageKind::Error), 0) << c.where << ": " << f.msg.last();
        const TSistem& s = f.m.Sistem;
        switch (c.kind) {
            case AnalysisKind::Static:
                EXPECT_FALSE(s.PrStaticOK || s.ProracunatSistem) << c.where;
                EXPECT_FALSE(HasStatic(f.m)) << c.where;
                EXPECT_TRUE(f.m.Konstrukcija.Stap[kFloors - 1].Fres.empty()) << c.where;
                EXPECT_TRUE(f.m.Tacke.empty() || f.m.Tacke[0].empty()) << c.where;
                // The other analyses do not depend on the static results.
                EXPECT_TRUE(s.ProracunatModalSistem && HasModal(f.m)) << c.where;
                EXPECT_TRUE(s.ProracunatDinSistem && HasDynamic(f.m)) << c.where;
                break;
            case AnalysisKind::Modal:
                EXPECT_FALSE(s.PrModalOK || s.ProracunatModalSistem) << c.where;
                EXPECT_FALSE(HasModal(f.m)) << c.where;
                // The time history went with the modes; the static results stay.
                EXPECT_FALSE(s.ProracunatDinSistem || HasDynamic(f.m)) << c.where;
                EXPECT_TRUE(s.ProracunatSistem && HasStatic(f.m)) << c.where;
                break;
            case AnalysisKind::Dynamic:
                EXPECT_FALSE(s.PrDynaOK || s.ProracunatDinSistem) << c.where;
                EXPECT_FALSE(HasDynamic(f.m)) << c.where;
                EXPECT_TRUE(f.m.Konstrukcija.Stap[0].dinFres.empty()) << c.where;
                EXPECT_TRUE(s.ProracunatModalSistem && HasModal(f.m)) << c.where;
                EXPECT_TRUE(s.ProracunatSistem && HasStatic(f.m)) << c.where;
                break;
        }
        // The stopped run can be repeated to completion.
        f.progress.stopAfterSteps = -1;
        EXPECT_TRUE(vamora::Run(f.m, c.kind, f.msg, f.progress)) << c.where << ": " << f.msg.last();
    }
}

TEST(AnalysisRuns, SingularStiffnessNamesThePlace) {
    // A portal: columns 0-1 and 3-2 (height 4), beam 1-2 (span 6), a horizontal load at 1.
    constexpr std::uint8_t kBeamHinges = 0x20 | 0x04;  // rotation released at both ends
    constexpr std::uint8_t kAxialEnd = 0x10;           // axial force released at the end
    struct Case {
        const char* what;
        std::uint8_t baseRotation;  // Rt of the bases
        std::uint8_t columnReleases, beamReleases;
        std::set<std::string> places;  // the failing equation lies in the mechanism
    };
    const Case cases[] = {
        // Pinned bases and a beam hinged at both ends: the sway mechanism u1 = u2 = a with
        // every joint turning by -a/h. The failing equation is one of those it moves.
        {"sway mechanism",
         0,
         0,
         kBeamHinges,
         {"joint 0, rotation", "joint 1, X translation", "joint 1, rotation",
          "joint 2, X translation", "joint 2, rotation", "joint 3, rotation"}},
        // Fixed bases, the right column a pendulum, the beam ending in a sleeve at joint 2:
        // nothing holds joint 2 horizontally, the mechanism moves that equation alone.
        {"loose joint", 1, kBeamHinges, kAxialEnd, {"joint 2, X translation"}},
    };
    for (const Case& c : cases) {
        test::Builder b;
        b.Type(2e8, 0.01, 1e-4);
        b.Joint(0, 0, 1, 1, c.baseRotation);
        b.Joint(0, 4);
        b.Joint(6, 4);
        b.Joint(6, 0, 1, 1, c.baseRotation);
        b.Member(0, 1);
        b.Member(1, 2, 0, c.beamReleases);
        b.Member(3, 2, 0, c.columnReleases);
        b.JointLoad(1, 0, 10, 0);
        RecordingMessages msg;
        CountingProgress progress;
        EXPECT_FALSE(vamora::Run(b.m, AnalysisKind::Static, msg, progress)) << c.what;
        EXPECT_FALSE(b.m.Sistem.PrStaticOK || b.m.Sistem.ProracunatSistem) << c.what;
        EXPECT_TRUE(b.m.Konstrukcija.Cvor[1].u.empty()) << c.what;
        ASSERT_EQ(msg.count(MessageKind::Error), 1) << c.what;
        const std::string text = msg.last();
        const std::string lead = std::string(kSingularMessage) + "\nIt is singular at ";
        ASSERT_EQ(text.rfind(lead, 0), 0u) << c.what << ": " << text;
        ASSERT_EQ(text.back(), '.') << text;
        const std::string place = text.substr(lead.size(), text.size() - lead.size() - 1);
        EXPECT_TRUE(c.places.count(place)) << c.what << ": " << place;

        // The modal analysis factorises the same stiffness in another order and names a place
        // in the same mechanism.
        const int k = AddMasa(b.m);
        b.m.Masa[static_cast<std::size_t>(k)].Mx = 5;
        b.m.Masa[static_cast<std::size_t>(k)].My = 5;
        for (int j : {1, 2})
            b.m.Konstrukcija.Cvor[static_cast<std::size_t>(j)].PridruzeneMase.push_back(k);
        b.m.Sistem.BrojModova = 1;
        RecordingMessages modalMsg;
        EXPECT_FALSE(vamora::Run(b.m, AnalysisKind::Modal, modalMsg, progress)) << c.what;
        EXPECT_FALSE(b.m.Sistem.PrModalOK || b.m.Sistem.ProracunatModalSistem) << c.what;
        const std::string modalText = modalMsg.last();
        ASSERT_EQ(modalText.rfind(lead, 0), 0u) << c.what << ": " << modalText;
        const std::string modalPlace =
            modalText.substr(lead.size(), modalText.size() - lead.size() - 1);
        EXPECT_TRUE(c.places.count(modalPlace)) << c.what << ": " << modalPlace;
    }

    // A member whose releases cannot be condensed (both axial ends released) is named.
    test::Builder b;
    b.Type(2e8, 0.01, 1e-4);
    b.Joint(0, 0, 1, 1, 0);
    b.Joint(4, 0);
    b.Joint(8, 0, 0, 1, 0);
    b.Member(0, 1);
    b.Member(1, 2, 0, 0x90);
    b.JointLoad(1, 0, 0, -10);
    RecordingMessages msg;
    CountingProgress progress;
    EXPECT_FALSE(vamora::Run(b.m, AnalysisKind::Static, msg, progress));
    EXPECT_TRUE(msg.contains(std::string(kSingularMessage) +
                             "\nIt is singular at member 1: its end releases cannot be condensed."))
        << msg.last();
}

}  // namespace
}  // namespace vamora
