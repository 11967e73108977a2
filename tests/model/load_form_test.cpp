/*
 * Tests the load, mass and load-case edits: a LoadForm is turned into a stored TOpterecenje by
 * BuildLoad in the chosen display unit system, and ShowLoad must give the typed fields back.
 * Further tests cover the drawing scale of distributed loads, and how ApplyLoadOnElements either
 * defines and assigns a load or leaves the model as it was. The rest check point masses through
 * BuildMass/ShowMass, the naming and numbering of load cases and combinations, and taking edits
 * made on a model copy back into the original.
 */
#include <gtest/gtest.h>

#include "model/collections.h"
#include "model/joints_members.h"
#include "model/load_case_names.h"
#include "model/load_edits.h"
#include "model/load_form.h"
#include "model/mass_form.h"
#include "model/recording_messages.h"

namespace vamora {
namespace {

// Each page's fields in a display unit system, the values stored in kN, m, rad, K and the
// fields shown again for the stored load.
TEST(LoadForm, EveryPageConvertsByItsUnitAndShowsBackAsTyped) {
    // One row per load page: the display unit system index, the form as typed, and the load
    // expected in stored units.
    struct Row {
        const char* what;
        int jedinice;
        LoadForm form;
        TOpterecenje stored;
    };
    LoadForm dist;  // kN-cm: 0.05 kN/cm = 5 kN/m; 150 cm = 1.5 m
    dist.page = LoadPage::Distributed;
    dist.distDirection = 1;
    dist.p1 = 0.05;
    dist.p2 = -0.02;
    dist.a = 150;
    dist.b = 300;
    LoadForm point;  // N-cm: 2000 N = 2 kN, 300000 N cm = 3 kN m, 250 cm = 2.5 m
    point.page = LoadPage::Point;
    point.pointDirection = 0;
    point.forceX = 2000;
    point.forceY = -1000;
    point.moment = 300000;
    point.pointA = 250;
    LoadForm relative = point;  // relative positions are fractions in every unit system
    relative.pointPosition = 1;
    relative.pointA = 0.25;
    LoadForm temp;  // kelvin and K/m are never converted
    temp.page = LoadPage::Temperature;
    temp.to = 25;
    temp.dth = -40;
    LoadForm settle;  // kN-cm: 1.5 cm = 0.015 m, the rotation in radians
    settle.page = LoadPage::Settlement;
    settle.py = settle.pt = true;
    settle.sy = 1.5;
    settle.sfi = 0.002;

    // Stored values: 0.05 kN/cm gives X = 5 kN/m, -0.02 gives Y = -2, and a = 150 cm, b = 300 cm
    // give l1 = 1.5 and l2 = 3.
    TOpterecenje d{vrRasp, 1, 0, 0, false, false, false, 5, -2, 0, 1.5, 3, ""};
    TOpterecenje p{vrKonc, 0, 0, 0, false, false, false, 2, -1, 3, 2.5, 0, ""};
    TOpterecenje r{vrKonc, 0, 1, 0, false, false, false, 2, -1, 3, 0.25, 0, ""};
    // Temperature keeps to in X and dth in M unchanged. The settlement keeps sy = 1.5 cm as Y =
    // 0.015 m and the rotation 0.002 in M, with its two flags set.
    TOpterecenje t{vrTemp, 0, 0, 0, false, false, false, 25, 0, -40, 0, 0, ""};
    TOpterecenje s{vrPom, 0, 0, 0, false, true, true, 0, 0.015, 0.002, 0, 0, ""};
    for (const Row& row : {Row{"distributed", 1, dist, d}, Row{"point", 3, point, p},
                           Row{"relative point", 3, relative, r}, Row{"temperature", 1, temp, t},
                           Row{"settlement", 1, settle, s}}) {
        SCOPED_TRACE(row.what);
        RecordingMessages msg;
        const auto o = BuildLoad(row.form, row.jedinice, msg);
        ASSERT_TRUE(o.has_value());
        EXPECT_TRUE(msg.entries.empty());
        const TOpterecenje& e = row.stored;
        EXPECT_EQ(o->VrstaOpt, e.VrstaOpt);
        EXPECT_EQ(o->KoordPravac, e.KoordPravac);
        EXPECT_EQ(o->Polozaj, e.Polozaj);
        // Compares the three settlement flags in one check.
        EXPECT_EQ(std::tie(o->px, o->py, o->pt), std::tie(e.px, e.py, e.pt));
        EXPECT_DOUBLE_EQ(o->X, e.X);
        EXPECT_DOUBLE_EQ(o->Y, e.Y);
        EXPECT_DOUBLE_EQ(o->M, e.M);
        EXPECT_DOUBLE_EQ(o->l1, e.l1);
        EXPECT_DOUBLE_EQ(o->l2, e.l2);

        // False asks for the member view; the joint view is tested below.
        const LoadForm shown = ShowLoad(*o, row.jedinice, false);
        const LoadForm& f = row.form;
        EXPECT_EQ(shown.page, f.page);
        // Every field is compared, not only the page's own, so ShowLoad must leave unused fields
        // equal to a fresh form's. The tolerance absorbs rounding from converting to stored units
        // and back.
        for (auto [got, typed] : {std::pair{shown.p1, f.p1},
                                  {shown.p2, f.p2},
                                  {shown.a, f.a},
                                  {shown.b, f.b},
                                  {shown.forceX, f.forceX},
                                  {shown.forceY, f.forceY},
                                  {shown.moment, f.moment},
                                  {shown.pointA, f.pointA},
                                  {shown.to, f.to},
                                  {shown.dth, f.dth},
                                  {shown.sx, f.sx},
                                  {shown.sy, f.sy},
                                  {shown.sfi, f.sfi}})
            EXPECT_NEAR(got, typed, 1e-12);
    }
}

// Fields the joint view overrides: direction, position and distance come back as 1, 0 and 0
// although pointA was typed as 3.
TEST(LoadForm, NamesCaseAndTheJointView) {
    TModel m;
    LoadForm f;
    f.page = LoadPage::Point;
    f.loadCase = 2;
    f.name = "  wind gust \t";
    f.pointDirection = 0;
    f.pointA = 3;
    RecordingMessages msg;
    const auto o = BuildLoad(f, 0, msg);
    ASSERT_TRUE(o);
    // Spaces and the tab around the name are trimmed.
    EXPECT_EQ(o->NazivOpterecenja, "wind gust");
    EXPECT_EQ(o->SlucajOpt, 2);
    // On a joint a point load acts in global axes at the joint itself.
    const LoadForm j = ShowLoad(*o, 0, true);
    EXPECT_EQ(j.pointDirection, 1);
    EXPECT_EQ(j.pointPosition, 0);
    EXPECT_EQ(j.pointA, 0);
    EXPECT_STREQ(DefaultLoadName(LoadPage::Settlement), "Support Settlement");
    // KindOfPage and PageOfKind must be inverse for each page.
    EXPECT_EQ(PageOfKind(KindOfPage(LoadPage::Temperature)), LoadPage::Temperature);
}

TEST(LoadForm, RefusedPositionsDefineNothing) {
    LoadForm f;  // distributed with a = b
    f.a = f.b = 2;
    RecordingMessages msg;
    EXPECT_FALSE(BuildLoad(f, 0, msg));
    EXPECT_TRUE(msg.contains("Distance 'a' should be less than distance 'b'"));
}

// A distributed load with intensity p1 in X and p2 in Y and l2 = 1.
TOpterecenje distributed(double p1, double p2) {
    TOpterecenje o;
    o.VrstaOpt = vrRasp;
    o.X = p1;
    o.Y = p2;
    o.l2 = 1;
    o.Polozaj = 2;
    return o;
}

// The weakest non-zero distributed intensity is drawn 20 units long, whichever load comes
// first; point loads do not count.
TEST(LoadDrawingScale, SmallestNonZeroIntensityOfAllDistributedLoads) {
    TOpterecenje point;
    point.X = 0.5;
    struct Row {
        std::vector<TOpterecenje> loads;
        double scale;
    };
    // The scale is 20 over the smallest non-zero absolute intensity. For -8 and 40, 16 it is 20 /
    // 8 = 2.5, and the point load's 0.5 is ignored. With no non-zero distributed intensity the
    // scale is 1.
    for (const Row& r : {Row{{distributed(10, 10), distributed(2, 0)}, 10.0},
                         Row{{distributed(0, 0), distributed(4, -5)}, 5.0},
                         Row{{distributed(-8, 0), point, distributed(40, 16)}, 2.5},
                         Row{{distributed(0, 0)}, 1.0}, Row{{point}, 1.0}})
        EXPECT_DOUBLE_EQ(LoadDrawingScale(r.loads), r.scale);

    // Defining a distributed load sets it; other kinds leave it.
    TModel m;
    DefineLoad(m, distributed(0, 0));
    // 20 / 2 = 10, the weakest non-zero intensity here.
    DefineLoad(m, distributed(4, 2));
    EXPECT_DOUBLE_EQ(m.Sistem.KKontOpt, 10.0);
    m.Sistem.KKontOpt = 3;
    DefineLoad(m, point);
    EXPECT_DOUBLE_EQ(m.Sistem.KKontOpt, 3.0);
    // A fresh model has only case 0, so a load on case 1 is refused with -1.
    EXPECT_EQ(DefineLoad(m,
                         [] {
                             TOpterecenje o;
                             o.SlucajOpt = 1;  // no such case
                             return o;
                         }()),
              -1);
}

/// Member 0 joins joints 0 (0,0) and 1 (4,0); joints 0 and 2 (8,0) hold y, joint 1 does not.
TModel beam() {
    TModel m;
    AddCvorSupport(m, 0, 0, 1, 1, 1);
    AddCvor(m, 4, 0);
    AddCvorSupport(m, 8, 0, 0, 1, 0);
    AddStap(m, 0, 1, 0, 0);
    AddStap(m, 1, 2, 0, 0);
    // Set so the tests can see whether applying a load clears it.
    m.Sistem.ProracunatSistem = true;
    return m;
}

TEST(ApplyLoadOnElements, AssignsTheNewLoadOrLeavesTheModelAsItWas) {
    TOpterecenje off;  // a = 5 m on a 4 m member
    off.l1 = 5;
    {
        TModel m = beam();
        RecordingMessages msg;
        // A refused load is not defined at all: no load, counter still 0, and the computed flag is
        // kept.
        EXPECT_FALSE(ApplyLoadOnElements(m, off, ElementKind::Member, {0}, msg));
        EXPECT_TRUE(msg.contains("Load acts out of member!"));
        EXPECT_TRUE(m.Opterecenje.empty());
        EXPECT_EQ(m.Sistem.BrojOpterecenja, 0);
        EXPECT_TRUE(m.Sistem.ProracunatSistem);
    }
    {
        // Nothing selected, or a kind the element cannot carry: nothing is defined either.
        TModel m = beam();
        RecordingMessages msg;
        // An empty selection and a distributed load on a joint are both refused, each with its own
        // message.
        EXPECT_FALSE(ApplyLoadOnElements(m, off, ElementKind::Joint, {}, msg));
        EXPECT_FALSE(ApplyLoadOnElements(m, distributed(1, 1), ElementKind::Joint, {0}, msg));
        EXPECT_TRUE(m.Opterecenje.empty());
        EXPECT_TRUE(msg.contains("Select joint, please!"));
        EXPECT_TRUE(msg.contains("Inapplicable load for this element!"));
    }
    {
        // Fits one of the two members: defined, and assigned to that one.
        TModel m = beam();
        RecordingMessages msg;
        TOpterecenje p;
        p.l1 = 3;
        // Member 0 is now 2 m long and member 1 is 6 m, so a = 3 m fits member 1 only. The load
        // still gets index 0 and goes only to member 1.
        m.Konstrukcija.Cvor[1].X = 2;  // member 0 now 2 m long
        EXPECT_TRUE(ApplyLoadOnElements(m, p, ElementKind::Member, {0, 1}, msg));
        EXPECT_EQ(m.Opterecenje.size(), 1u);
        EXPECT_TRUE(m.Konstrukcija.Stap[0].PridruzenoOpterecenje.empty());
        EXPECT_EQ(m.Konstrukcija.Stap[1].PridruzenoOpterecenje, std::vector<int>{0});
        // Defining the load marks the system as no longer computed.
        EXPECT_FALSE(m.Sistem.ProracunatSistem);
    }
}

TEST(MassForm, DefinesAPointMassAndShowsItBack) {
    MassForm f;
    f.name = " crane ";
    f.mx = f.my = 2.5;
    f.irot = 0.4;
    f.a = 150;  // cm
    RecordingMessages msg;
    // Unit system 1 (kN-cm) converts a = 150 cm to l1 = 1.5 m; ShowMass turns it back into 150.
    const auto mass = BuildMass(f, 1, msg);
    ASSERT_TRUE(mass);
    EXPECT_EQ(mass->NazivMase, "crane");
    EXPECT_EQ(mass->VrstaMase, vrKoncM);
    EXPECT_DOUBLE_EQ(mass->Mx, 2.5);  // tonnes whatever the units
    EXPECT_DOUBLE_EQ(mass->Irot, 0.4);
    EXPECT_DOUBLE_EQ(mass->l1, 1.5);
    EXPECT_DOUBLE_EQ(ShowMass(*mass, 1).a, 150);

    // With a relative position, a must lie strictly between 0 and 1, so 1.2 is refused.
    f.position = 1;
    f.a = 1.2;
    EXPECT_FALSE(BuildMass(f, 0, msg));
    EXPECT_TRUE(msg.contains("Relative distances should be: 0 < a < 1"));
    TModel m;
    // DefineMass returns the new mass's index and raises the counter.
    EXPECT_EQ(DefineMass(m, *mass), 0);
    EXPECT_EQ(m.Sistem.BrojMasa, 1);
}

TEST(LoadCaseNames, ProposalsReservedNameAndFactors) {
    TModel m;
    // A fresh model holds one case and no combination, hence CASE2 and COMB1.
    EXPECT_EQ(ProposedCaseName(m), "CASE2");
    EXPECT_EQ(ProposedCombinationName(m), "COMB1");
    RecordingMessages msg;
    // The reserved word is found regardless of case and surrounding spaces. The message repeats
    // the text as typed, hence the double space in the first one.
    EXPECT_EQ(AddLoadCase(m, " dynamic ", msg), -1);
    EXPECT_EQ(AddCombination(m, "Dynamic", msg), -1);
    ASSERT_EQ(msg.entries.size(), 2u);
    EXPECT_EQ(msg.entries[0].text, " dynamic  is reserved word!");
    EXPECT_EQ(msg.entries[1].text, "Dynamic is reserved word!");
    EXPECT_EQ(m.SlucajOpterecenja.size(), 1u);
    EXPECT_EQ(AddCombination(m, "ULS", msg), 0);
    EXPECT_EQ(AddLoadCase(m, "WIND", msg), 1);
    // Adding the case WIND gave the existing combination a second factor, defaulting to 1.0.
    EXPECT_EQ(m.KombOpterecenja[0].KoefSig, (std::vector<double>{1.0, 1.0}));
    // Renaming is no addition: the reserved word is not tested.
    EXPECT_TRUE(RenameCombination(m, 0, "dynamic"));
    // Only cases 0 and 1 exist.
    EXPECT_FALSE(RenameLoadCase(m, 2, "X"));
    // A decimal comma is accepted; text that does not parse, or empty text, gives the factor 1.0.
    for (auto [text, value] : {std::pair{"1,35", 1.35}, {"-0.5", -0.5}, {"abc", 1.0}, {"", 1.0}})
        EXPECT_DOUBLE_EQ(FactorFromText(text), value);
    EXPECT_TRUE(SetCombinationFactor(m, 0, 1, 1.5));
    // Case index 2 does not exist, so no factor is set.
    EXPECT_FALSE(SetCombinationFactor(m, 0, 2, 1.5));
}

TEST(LoadCaseNames, EditsOnACopyComeBackTogether) {
    TModel m = beam();
    RecordingMessages msg;
    // The model now has cases 0 and 1, the combination factors {1.0, 1.5}, and one load on case 1.
    AddLoadCase(m, "CASE2", msg);
    AddCombination(m, "COMB1", msg);
    SetCombinationFactor(m, 0, 1, 1.5);
    TOpterecenje o;
    o.SlucajOpt = 1;
    DefineLoad(m, o);

    TModel edited = m;
    AddLoadCase(edited, "CASE3", msg);
    // Deleting case 0 on the copy shifts CASE2 to index 0, together with its factor and its load.
    EXPECT_TRUE(DeleteSlucajOpterecenja(edited, 0, msg));
    EXPECT_FALSE(SameCasesAndCombinations(m, edited));
    ASSERT_TRUE(TakeCasesAndCombinations(m, edited));
    EXPECT_TRUE(SameCasesAndCombinations(m, edited));
    // Taking the copy back renumbers the original's load to case 0 and reorders the factors to
    // {1.5, 1.0}.
    EXPECT_EQ(m.Opterecenje[0].SlucajOpt, 0);
    EXPECT_EQ(m.KombOpterecenja[0].KoefSig, (std::vector<double>{1.5, 1.0}));
    EXPECT_TRUE(m.CountersConsistent());
    AddOpterecenje(edited);
    // Once the copy holds a load the original lacks, its cases are not taken back.
    EXPECT_FALSE(TakeCasesAndCombinations(m, edited));
}

}  // namespace
}  // namespace vamora
