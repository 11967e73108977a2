#include <gtest/gtest.h>

#include <cmath>

#include "model/member_types.h"
#include "model/recording_messages.h"

namespace vamora {
namespace {

TEST(RCSection, AreaAndInertiaOfTSectionByHand) {
    // Flange 40 x 15 cm over a web 20 x 45 cm. Centroid below the top:
    // (600 * 7.5 + 900 * 37.5) / 1500 = 25.5 cm. Each rectangle about its own axis plus
    // area * offset^2: 40*15^3/12 + 600*18^2 + 20*45^3/12 + 900*12^2 = 487125 cm4.
    TABPresjek t;
    t.b = 40;
    t.b0 = 20;
    t.h = 60;
    t.h0 = 15;
    EXPECT_DOUBLE_EQ(RCSectionArea(t), 1500.0 / 1e4);
    EXPECT_NEAR(RCSectionInertia(t), 487125.0 / 1e8, 1e-15);
    // A rectangle (b0 = b, h0 = h): b*h^3/12.
    TABPresjek r;
    r.b = r.b0 = 30;
    r.h = r.h0 = 50;
    EXPECT_DOUBLE_EQ(RCSectionArea(r), 30.0 * 50.0 / 1e4);
    EXPECT_NEAR(RCSectionInertia(r), 30.0 * 50 * 50 * 50 / 12 / 1e8, 1e-15);
}

TEST(MemberTypes, DefineRCAndGeneralInDisplayUnits) {
    TModel m;
    m.Sistem.Jedinice = 1;  // kN-cm
    RCSectionInput rc{"beam", {}};
    rc.presjek.Presjek = prTPresjek;
    const int i = DefineRCType(m, rc);
    const TTipStapa& t = m.TipStapa[static_cast<std::size_t>(i)];
    EXPECT_EQ(t.NazivTipa, "BEAM");
    EXPECT_EQ(t.Tip, tipAB);
    ASSERT_TRUE(t.ABpresjek.has_value());
    EXPECT_EQ(t.ABpresjek->Presjek, prTPresjek);
    EXPECT_EQ(t.alpha, 0.00001);
    EXPECT_EQ(t.E, 200000000.0);  // a concrete section keeps E
    EXPECT_DOUBLE_EQ(t.A, RCSectionArea(rc.presjek));

    // Changing it to a general section frees the concrete data; kN-cm values are converted:
    // E 21000 kN/cm2 -> 2.1e8 kN/m2, A 100 cm2 -> 0.01 m2, I 1e4 cm4 -> 1e-4 m4.
    RecordingMessages msg;
    ASSERT_TRUE(ChangeGeneralType(m, i, {"beam", 21000, 0.000012, 100, 1e4}, msg));
    EXPECT_EQ(t.Tip, tipProizvoljan);
    EXPECT_FALSE(t.ABpresjek.has_value());
    EXPECT_DOUBLE_EQ(t.E, 210000000.0);
    EXPECT_DOUBLE_EQ(t.A, 0.01);
    EXPECT_DOUBLE_EQ(t.I, 0.0001);
    EXPECT_EQ(t.alpha, 0.000012);
    EXPECT_TRUE(m.Sistem.Promjenjen);
    EXPECT_TRUE(m.CountersConsistent());
}

// A value that is not finite in base units, typed or reached by the unit conversion, is
// refused with the field named and leaves the type as it was.
TEST(MemberTypes, NonFiniteSectionValuesAreRefused) {
    struct Case {
        GeneralSectionInput in;
        int jedinice;
        const char* message;
    };
    const Case cases[] = {
        {{"T", std::nan(""), 1e-5, 0.01, 1e-4}, 0, "E is not a finite number!"},
        {{"T", 2e8, HUGE_VAL, 0.01, 1e-4}, 0, "alpha is not a finite number!"},
        {{"T", 2e8, 1e-5, 0.01, -HUGE_VAL}, 0, "I is not a finite number!"},
        // 1e305 kN/cm2 is 1e309 kN/m2, beyond the largest double.
        {{"T", 1e305, 1e-5, 100, 1e4}, 1, "E is not a finite number!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TModel m;
        m.Sistem.Jedinice = c.jedinice;
        const TTipStapa before = m.TipStapa[0];
        EXPECT_EQ(DefineGeneralType(m, c.in), -1);
        EXPECT_EQ(m.TipStapa.size(), 1u);
        RecordingMessages msg;
        EXPECT_FALSE(ChangeGeneralType(m, 0, c.in, msg));
        EXPECT_EQ(msg.last(), c.message);
        EXPECT_EQ(m.TipStapa[0].E, before.E);
        EXPECT_EQ(m.TipStapa[0].I, before.I);
        EXPECT_FALSE(m.Sistem.Promjenjen);
    }
}

TEST(MemberTypes, NamingRules) {
    TModel m;  // holds "TYPE1"
    struct Row {
        const char* typed;
        const char* named;
    };
    // A new type named after an existing one (any case, blanks trimmed) gets "TYPE" + the
    // smallest free n >= the type count; the appended default "TYPE1" counts as existing.
    for (Row r :
         {Row{" hea 200 ", "HEA 200"}, Row{"Hea 200", "TYPE3"}, Row{"TYPE1", "TYPE4"},
          Row{"type4", "TYPE5"}, Row{"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRST"}}) {
        const int i = DefineGeneralType(m, {r.typed, 2e8, 1.2e-5, 0.01, 1e-4});
        EXPECT_EQ(m.TipStapa[static_cast<std::size_t>(i)].NazivTipa, r.named) << r.typed;
    }
    // "&Change": a name in use (its own included) keeps the previous name.
    RecordingMessages msg;
    ASSERT_TRUE(ChangeGeneralType(m, 1, {"type3", 1, 1, 1, 1}, msg));
    EXPECT_EQ(m.TipStapa[1].NazivTipa, "HEA 200");
    ASSERT_TRUE(ChangeGeneralType(m, 1, {"hea 200", 1, 1, 1, 1}, msg));
    EXPECT_EQ(m.TipStapa[1].NazivTipa, "HEA 200");
    ASSERT_TRUE(ChangeGeneralType(m, 1, {"IPE 300", 1, 1, 1, 1}, msg));
    EXPECT_EQ(m.TipStapa[1].NazivTipa, "IPE 300");
    EXPECT_TRUE(msg.entries.empty());
    EXPECT_FALSE(ChangeGeneralType(m, -1, {"X", 1, 1, 1, 1}, msg));
    EXPECT_FALSE(ChangeRCType(m, 99, {"X", {}}, msg));
    EXPECT_EQ(msg.last(), "Out of scope");
    EXPECT_EQ(msg.count(MessageKind::Error), 2);
}

}  // namespace
}  // namespace vamora
