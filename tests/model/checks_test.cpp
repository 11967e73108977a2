/*
 * Runs the model's input checks through tables in which each row feeds one check and states the
 * expected answer. A fresh RecordingMessages per row lets the test compare the exact message text,
 * its kind and how many were recorded. The checks covered are release masks and single-bit
 * toggles, load positions on a member, settlement against joint restraints, reserved names, and
 * number parsing with conversion between display units and stored units. Each row needs its own
 * recorder because last() and count() would otherwise also see messages from earlier rows.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/checks.h"
#include "model/recording_messages.h"
#include "model/units.h"

namespace vamora {
namespace {

constexpr std::uint8_t AI = kReleaseAxialI, SI = kReleaseShearI, MI = kReleaseMomentI;
constexpr std::uint8_t AJ = kReleaseAxialJ, SJ = kReleaseShearJ, MJ = kReleaseMomentJ;

TEST(ReleaseMask, StableMasks) {
    // A plane member needs three independent connections; three that are all transverse or
    // rotational (no axial release among the three released) leave a rigid-body mode.
    struct Row {
        int mask;
        bool stable;
    };
    // Traced rows: MI|MJ|SI releases three bits with no axial one, so it is expected to be
    // unstable; AI|MI|MJ releases three including an axial one and stays stable; AI|SI|MI|MJ
    // releases four bits and is expected to be unstable even though one of them is axial.
    for (Row r : {Row{0, true}, Row{MI | MJ, true}, Row{MI | MJ | SI, false},
                  Row{AI | MI | MJ, true}, Row{AI | AJ, false}, Row{SI | SJ, false},
                  Row{AI | SI | MI, true}, Row{AJ | SJ | MJ, true}, Row{MI | SJ | MJ, false},
                  Row{AI | SI | MI | MJ, false}, Row{AI | MI, true}}) {
        RecordingMessages msg;
        EXPECT_EQ(CheckReleaseMask(static_cast<std::uint8_t>(r.mask), msg), r.stable) << r.mask;
        // A stable mask must leave the recorder empty and an unstable one must record exactly one
        // error, so empty() can be compared with the expected verdict directly.
        EXPECT_EQ(msg.entries.empty(), r.stable) << r.mask;
        if (!r.stable) {
            EXPECT_EQ(msg.last(), "Member is unstable!");
            EXPECT_EQ(msg.count(MessageKind::Error), 1);
        }
    }
}

TEST(ReleaseMask, PopupToggleMessages) {
    struct Row {
        int current, bit;
        const char* error;  // nullptr: accepted
    };
    // Each row toggles r.bit in r.current. AI|MI|MJ with SJ added would release a fourth bit,
    // which is refused with the connection-count message rather than the instability one. Removing
    // AI from the same mask leaves MI|MJ, which is accepted. AI toggled with AJ, or SI removed
    // from AI|AJ|SI, leaves both axial bits released, which is unstable.
    for (Row r : {Row{AI | MI | MJ, SJ, "Minimal number of nember conections is three!"},
                  Row{AI | MI | MJ, AI, nullptr},  // removing a release is fine here
                  Row{MI | MJ, SI, "Member is unstable!"}, Row{AI, AJ, "Member is unstable!"},
                  Row{AI | AJ | SI, SI, "Member is unstable!"},  // removal leaving both axial
                  Row{0, MI, nullptr}}) {
        RecordingMessages msg;
        const bool ok = CheckReleaseToggle(static_cast<std::uint8_t>(r.current),
                                           static_cast<std::uint8_t>(r.bit), msg);
        EXPECT_EQ(ok, r.error == nullptr) << r.current << " ^ " << r.bit;
        // On acceptance last() is compared with "", so the test expects an empty string when
        // nothing was recorded.
        EXPECT_EQ(msg.last(), r.error ? r.error : "") << r.current << " ^ " << r.bit;
    }
}

TEST(LoadFitsMember, PositionsAgainstLengthAndProjection) {
    // Member (0,0) -> (3,4): L = 5, |dx| = 3, |dy| = 4; a nearly horizontal one (4, 0.005).
    std::vector<TCvor> cvor = {TCvor(0, 0), TCvor(3, 4), TCvor(4, 0.005)};
    // slanted joins joints 0 and 1 (length 5); flat joins joints 0 and 2, with dx = 4 and dy =
    // 0.005.
    const TStap slanted(0, 1, 0, 0), flat(0, 2, 0, 0);
    struct Row {
        const TStap* stap;
        TVrstaOpt kind;
        int polozaj, pravac;
        double a, b;
        bool fits;
    };
    // Traced rows: with position mode 0 an absolute distance of 5.0 fits the 5-long member and
    // 5.001 does not; direction 4 compares against |dy| = 4 and direction 5 against |dx| = 3. On
    // the flat member, direction 4 never fits in modes 1 or 2, while directions 5 and 3 do. A
    // temperature load fits even with distances of 99.
    for (Row r :
         {Row{&slanted, vrKonc, 0, 0, 5.0, 0, true}, Row{&slanted, vrKonc, 0, 0, 5.001, 0, false},
          Row{&slanted, vrKonc, 1, 0, 1.0, 0, true}, Row{&slanted, vrRasp, 0, 1, 0, 5.0, true},
          Row{&slanted, vrRasp, 0, 1, 0, 5.1, false},
          Row{&slanted, vrRasp, 0, 4, 0, 4.0, true},  // on the projection |dy|
          Row{&slanted, vrRasp, 0, 4, 0, 4.5, false},
          Row{&slanted, vrRasp, 0, 5, 1, 3.0, true},  // on the projection |dx|
          Row{&slanted, vrRasp, 0, 5, 3.5, 3.6, false},
          Row{&flat, vrRasp, 1, 4, 0, 1, false},  // no projection on Y
          Row{&flat, vrRasp, 2, 4, 0, 1, false}, Row{&flat, vrRasp, 1, 5, 0, 1, true},
          Row{&flat, vrRasp, 1, 3, 0, 1, true}, Row{&flat, vrTemp, 0, 0, 99, 99, true}}) {
        // Only the kind, position mode, direction and the two distances are set; every other field
        // of the load keeps its default.
        TOpterecenje o;
        o.VrstaOpt = r.kind;
        o.Polozaj = r.polozaj;
        o.KoordPravac = r.pravac;
        o.l1 = r.a;
        o.l2 = r.b;
        EXPECT_EQ(LoadFitsMember(cvor, *r.stap, o), r.fits)
            << r.kind << " " << r.polozaj << " " << r.pravac << " " << r.a << " " << r.b;
    }
    // A member naming a joint that does not exist fits nothing.
    TOpterecenje temp;
    temp.VrstaOpt = vrTemp;
    // Joint 7 is outside the three-joint list, and the test expects false even for a temperature
    // load, which fitted any distances above.
    EXPECT_FALSE(LoadFitsMember(cvor, TStap(0, 7, 0, 0), temp));
}

TEST(LoadFitsJoint, SettlementNeedsEveryPrescribedRestraint) {
    TCvor roller(0, 0);
    roller.Ry = 1;
    TOpterecenje s;
    s.VrstaOpt = vrPom;
    s.px = s.py = true;
    // The roller restrains only Ry, so a settlement that prescribes px as well is refused; once px
    // is cleared, only the restrained y direction is prescribed and the settlement fits.
    EXPECT_FALSE(SettlementFitsJoint(roller, s));
    s.px = false;
    EXPECT_TRUE(SettlementFitsJoint(roller, s));
}

TEST(LoadPositions, ChecksAndStoredValues) {
    struct Row {
        TVrstaOpt kind;
        int polozaj, jedinice;
        double a, b;
        const char* warning;  // nullptr: accepted with l1, l2
        double l1, l2;
    };
    const char* order = "Distance 'a' should be less than distance 'b'";
    const double nan = std::nan(""), inf = HUGE_VAL;
    // Traced rows: equal a and b are refused with the same ordering warning as a > b. Mode 2 on a
    // member stores 0 and 1 whatever a and b hold, even NaN. In unit set 1, 150 and 300 become 1.5
    // and 3.0. For a concentrated load l2 is stored as 0 whatever b holds, so a NaN b is never
    // read. A temperature load stores 0 and 0. A subnormal a is kept as given.
    for (Row r :
         {Row{vrRasp, 0, 0, 2, 2, order, 0, 0}, Row{vrRasp, 0, 0, 3, 2, order, 0, 0},
          Row{vrRasp, 1, 0, 0.2, 1.2, "Relative distances should be: 0 < a < b < 1", 0, 0},
          Row{vrRasp, 1, 0, 0.2, 0.7, nullptr, 0.2, 0.7},
          Row{vrRasp, 2, 1, 5, 2, nullptr, 0, 1},          // on member: fractions 0 and 1
          Row{vrRasp, 0, 1, 150, 300, nullptr, 1.5, 3.0},  // cm -> m
          Row{vrKonc, 1, 0, 1.0, 7, nullptr, 1.0, 0},
          Row{vrKonc, 1, 0, 1.0001, 0, "Relative distances should be: 0 < a < 1", 0, 0},
          Row{vrKonc, 0, 3, -150, 0, nullptr, 1.5, 0},  // |a| / fL
          Row{vrTemp, 0, 1, 5, 9, nullptr, 0, 0},
          // Values that are not finite are named, except where they are not read.
          Row{vrRasp, 0, 0, nan, 2, "Distance 'a' is not a finite number", 0, 0},
          Row{vrRasp, 1, 0, 0, -inf, "Distance 'b' is not a finite number", 0, 0},
          Row{vrKonc, 0, 0, inf, 0, "Distance 'a' is not a finite number", 0, 0},
          Row{vrKonc, 0, 0, 1, nan, nullptr, 1, 0}, Row{vrRasp, 2, 0, nan, nan, nullptr, 0, 1},
          Row{vrRasp, 0, 0, 1e-320, 1, nullptr, 1e-320, 1}}) {
        RecordingMessages msg;
        const auto p = CheckLoadPositions(r.kind, r.polozaj, r.a, r.b, r.jedinice, msg);
        // ASSERT instead of EXPECT, so that a wrong has_value ends the test before p is
        // dereferenced below.
        ASSERT_EQ(p.has_value(), r.warning == nullptr) << r.kind << " " << r.a << " " << r.b;
        if (p) {
            EXPECT_DOUBLE_EQ(p->l1, r.l1);
            EXPECT_DOUBLE_EQ(p->l2, r.l2);
            // An accepted position must record nothing; a refused one must record exactly one
            // warning, which the other branch checks.
            EXPECT_TRUE(msg.entries.empty());
        } else {
            EXPECT_EQ(msg.last(), r.warning);
            EXPECT_EQ(msg.count(MessageKind::Warning), 1);
        }
    }
}

TEST(ReservedName, DynamicInAnyCaseAndBlanks) {
    // Names equal to "dynamic" in any letter case, after surrounding spaces or tabs are trimmed,
    // are refused; the expected message repeats the name as it was typed, untrimmed.
    for (const char* name : {" dynamic ", "DYNAMIC", "Dynamic", "\tdYnAmIc"}) {
        RecordingMessages msg;
        EXPECT_FALSE(CheckNotReserved(name, msg)) << name;
        EXPECT_EQ(msg.last(), std::string(name) + " is reserved word!");
    }
    // A suffix, an inner blank or an empty name does not make a name reserved.
    for (const char* name : {"DYNAMIC1", "DYN AMIC", "", "CASE1"}) {
        RecordingMessages msg;
        EXPECT_TRUE(CheckNotReserved(name, msg)) << name;
        EXPECT_TRUE(msg.entries.empty());
    }
}

TEST(NumberText, ParsingAndConversions) {
    struct Row {
        const char* text;
        double value;  // NaN: not a number
    };
    const double no = std::nan("");
    // ParseNumber accepts a comma as the decimal mark, surrounding blanks, a leading point and one
    // leading minus. It refuses exponent notation, a second separator, a doubled or trailing
    // minus, and empty text. NumberOrZero must give 0 for every refused text.
    for (Row r : {Row{"12.5", 12.5}, Row{"12,5", 12.5}, Row{" -3 ", -3}, Row{".5", 0.5},
                  Row{"1.2.3", no}, Row{"--1", no}, Row{"1-", no}, Row{"", no}, Row{"-", no},
                  Row{"1e3", no}, Row{"abc", no}}) {
        const auto v = ParseNumber(r.text);
        if (std::isnan(r.value)) {
            EXPECT_FALSE(v.has_value()) << r.text;
            EXPECT_EQ(NumberOrZero(r.text), 0.0) << r.text;
        } else {
            ASSERT_TRUE(v.has_value()) << r.text;
            EXPECT_DOUBLE_EQ(*v, r.value) << r.text;
        }
    }
    // kN-cm: 21000 kN/cm2 = 21000 * 100^2 kN/m2; 100 cm2 = 0.01 m2; 0.05 kN/cm = 5 kN/m.
    EXPECT_DOUBLE_EQ(FromDisplay(21000, Quantity::Modulus, 1), 210000000.0);
    EXPECT_DOUBLE_EQ(FromDisplay(100, Quantity::Area, 1), 0.01);
    EXPECT_DOUBLE_EQ(FromDisplay(0.05, Quantity::DistributedForce, 1), 5.0);
    EXPECT_DOUBLE_EQ(ToDisplay(5.0, Quantity::DistributedForce, 1), 0.05);
    EXPECT_DOUBLE_EQ(FromDisplay(1e6, Quantity::Inertia, 1), 0.01);  // cm4 -> m4: / 100^4
    // With unit set 3, the row expects a rotational spring typed as 2000 to be stored as 2000 /
    // 100000.
    EXPECT_DOUBLE_EQ(FromDisplay(2000, Quantity::RotSpring, 3), 2000.0 / 100000.0);
    // Under unit set 2, a support angle is typed in degrees and stored in radians, and ToDisplay
    // converts back, so 90 and kPi / 2 map to each other.
    EXPECT_DOUBLE_EQ(FromDisplay(90, Quantity::SupportAngle, 2), kPi / 2);
    EXPECT_DOUBLE_EQ(ToDisplay(kPi / 2, Quantity::SupportAngle, 2), 90.0);
    // A Plain quantity passes through unchanged, whatever the unit set.
    EXPECT_DOUBLE_EQ(FromDisplay(0.3, Quantity::Plain, 3), 0.3);
}

}  // namespace
}  // namespace vamora
