// The cross-section calculator against hand formulas.

#include <gtest/gtest.h>

#include <cmath>

#include "model/cross_section.h"

namespace vamora {
namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(CrossSection, RectangleInEveryUnit) {
    // 30 x 50 cm: A = 1500 cm2 = 0.15 m2, I = 30 * 50^3 / 12 = 312500 cm4 = 0.003125 m4.
    auto cm = SectionPropertiesOf(SectionShape::Rectangular, {30, 50, 0, 0, 0, 0}, SectionUnit::cm);
    ASSERT_TRUE(cm);
    EXPECT_DOUBLE_EQ(cm->A, 0.15);
    EXPECT_DOUBLE_EQ(cm->I, 0.003125);
    auto mm =
        SectionPropertiesOf(SectionShape::Rectangular, {300, 500, 0, 0, 0, 0}, SectionUnit::mm);
    auto m = SectionPropertiesOf(SectionShape::Rectangular, {0.3, 0.5, 0, 0, 0, 0}, SectionUnit::m);
    ASSERT_TRUE(mm && m);
    EXPECT_DOUBLE_EQ(mm->A, 0.15);
    EXPECT_DOUBLE_EQ(mm->I, 0.003125);
    EXPECT_DOUBLE_EQ(m->A, 0.15);
    EXPECT_DOUBLE_EQ(m->I, 0.003125);
    // Text in inputs the shape does not read (even a value it would refuse) changes nothing.
    auto extra =
        SectionPropertiesOf(SectionShape::Rectangular, {30, 50, -1, 1e300, 0, 7}, SectionUnit::cm);
    ASSERT_TRUE(extra);
    EXPECT_DOUBLE_EQ(extra->I, 0.003125);
}

TEST(CrossSection, TAndIAndBoxByHand) {
    // T: flange 40 x 15 over a web 20 x 45 (cm): centroid 34.5 above the bottom, so
    // I = 40*15^3/12 + 600*18^2 + 20*45^3/12 + 900*12^2 = 487125 cm4.
    auto t = SectionPropertiesOf(SectionShape::T, {40, 60, 20, 15, 0, 0}, SectionUnit::cm);
    ASSERT_TRUE(t);
    EXPECT_DOUBLE_EQ(t->A, 1500e-4);
    EXPECT_NEAR(t->I, 487125e-8, 1e-15);
    // A T whose web is as wide as its flange is the rectangle b x d.
    auto tr = SectionPropertiesOf(SectionShape::T, {30, 50, 30, 10, 0, 0}, SectionUnit::cm);
    ASSERT_TRUE(tr);
    EXPECT_NEAR(tr->A, 0.15, 1e-15);
    EXPECT_NEAR(tr->I, 0.003125, 1e-15);

    // Symmetric I (mm): flanges 200 x 20, web 10 x 360, depth 400:
    // I = 200*400^3/12 - 190*360^3/12 = 1066666666.7 - 738720000 = 327946666.7 mm4.
    auto i = SectionPropertiesOf(SectionShape::I, {200, 20, 200, 20, 400, 10}, SectionUnit::mm);
    ASSERT_TRUE(i);
    EXPECT_NEAR(i->A, (2 * 200 * 20 + 360 * 10) * 1e-6, 1e-15);
    EXPECT_NEAR(i->I, (200.0 * 400 * 400 * 400 / 12 - 190.0 * 360 * 360 * 360 / 12) * 1e-12, 1e-15);
    // Unequal flanges: the I equals the T when the bottom flange is as wide as the web.
    auto it = SectionPropertiesOf(SectionShape::I, {40, 15, 20, 5, 60, 20}, SectionUnit::cm);
    ASSERT_TRUE(it);
    EXPECT_NEAR(it->A, t->A, 1e-15);
    EXPECT_NEAR(it->I, t->I, 1e-15);

    // Box 30 x 50 with walls 5 (cm): the outer rectangle less the hole 20 x 40.
    auto box = SectionPropertiesOf(SectionShape::Box, {30, 50, 5, 5, 5, 0}, SectionUnit::cm);
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->A, (30 * 50 - 20 * 40) * 1e-4, 1e-15);
    EXPECT_NEAR(box->I, (30.0 * 50 * 50 * 50 / 12 - 20.0 * 40 * 40 * 40 / 12) * 1e-8, 1e-15);
}

TEST(CrossSection, RoundSection) {
    auto r = SectionPropertiesOf(SectionShape::Round, {20, 0, 0, 0, 0, 0}, SectionUnit::cm);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->A, kPi * 400 / 4 * 1e-4);
    EXPECT_DOUBLE_EQ(r->I, kPi * 160000 / 64 * 1e-8);
}

TEST(CrossSection, ImpossibleGeometryIsRefused) {
    struct Case {
        SectionShape shape;
        SectionInputs in;
        bool ok;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {SectionShape::Round, {0, 0, 0, 0, 0, 0}, false},
        {SectionShape::Round, {1e-6, 0, 0, 0, 0, 0}, true},  // the smallest accepted
        {SectionShape::Rectangular, {30, 9e-7, 0, 0, 0, 0}, false},
        {SectionShape::Rectangular, {nan, 50, 0, 0, 0, 0}, false},
        {SectionShape::Rectangular, {1e200, 1e200, 0, 0, 0, 0}, false},  // overflows
        {SectionShape::T, {20, 60, 21, 15, 0, 0}, false},                // web wider than flange
        {SectionShape::T, {40, 15, 20, 16, 0, 0}, false},                // flange deeper
        {SectionShape::I, {20, 10, 20, 10, 19.99, 1}, false},            // flanges deeper
        {SectionShape::I, {20, 10, 20, 10, 20, 1}, true},                // no web left: accepted
        {SectionShape::Box, {20, 50, 5, 5, 10, 0}, true},                // b = 2 br exactly
        {SectionShape::Box, {20, 50, 5, 5, 10.000001, 0}, false},        // a hair more
        {SectionShape::Box, {20, 9.99, 5, 5, 2, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SectionPropertiesOf(c.shape, c.in, SectionUnit::cm).has_value(), c.ok)
            << static_cast<int>(c.shape) << " " << c.in[0] << " " << c.in[1] << " " << c.in[2]
            << " " << c.in[3] << " " << c.in[4];
}

}  // namespace
}  // namespace vamora
