/*
 * Checks the unit-system factor functions, the joint-selection list kept in TSistem as it is
 * renumbered and toggled, and what a freshly built TModel holds.
 */
#include <gtest/gtest.h>

#include "model/model.h"
#include "model/units.h"

namespace vamora {
namespace {

TEST(Units, FactorsOfEachSystem) {
    struct Row {
        int jedinice;
        double fL, fF, fM;
    };
    // Systems 0 to 3 give the length, force and moment factors, and in each row the moment factor
    // is the length factor times the force factor (100 × 1000 = 100000 for system 3). The
    // out-of-range systems 7 and -1 fall back to 1, 1, 1.
    for (Row r : {Row{0, 1, 1, 1}, Row{1, 100, 1, 100}, Row{2, 1, 1000, 1000},
                  Row{3, 100, 1000, 100000}, Row{7, 1, 1, 1}, Row{-1, 1, 1, 1}}) {
        EXPECT_EQ(LengthUnitFactor(r.jedinice), r.fL) << r.jedinice;
        EXPECT_EQ(ForceUnitFactor(r.jedinice), r.fF) << r.jedinice;
        EXPECT_EQ(MomentUnitFactor(r.jedinice), r.fM) << r.jedinice;
    }
    // A modulus typed as 21000 kN/cm2 is stored as 21000 / (fF / fL^2) kN/m2.
    EXPECT_DOUBLE_EQ(21000.0 / (ForceUnitFactor(1) / (LengthUnitFactor(1) * LengthUnitFactor(1))),
                     210000000.0);
}

TEST(Selection, RenumberAfterJointDeletion) {
    TSistem s;
    s.SelectCvor(2);
    s.SelectCvor(3);
    s.SelectCvor(5);
    s.SelectCvor(3);   // already selected: ignored
    s.SelectCvor(-4);  // negative: ignored
    // Renumbering for a removed joint 3 turns the entry 3 into -1, lowers 5 to 4 and leaves 2 as
    // it is.
    s.RedNumbCvor(3);
    EXPECT_EQ(s.OznacenCvor, (std::vector<std::int32_t>{2, -1, 4}));
    // The -1 marker is stored but never counts as a selected joint.
    EXPECT_FALSE(s.SelectedCvor(-1));
    EXPECT_TRUE(s.SelectedCvor(4));
    // Toggling removes a selected joint and appends an unselected one at the end.
    s.ChangeStateCvor(2);
    EXPECT_EQ(s.OznacenCvor, (std::vector<std::int32_t>{-1, 4}));
    s.ChangeStateCvor(2);
    EXPECT_EQ(s.OznacenCvor, (std::vector<std::int32_t>{-1, 4, 2}));
}

TEST(DefaultProject, HoldsOneCaseAndOneType) {
    TModel m;
    ASSERT_EQ(m.SlucajOpterecenja.size(), 1u);
    EXPECT_EQ(m.SlucajOpterecenja[0].Naziv, "CASE1");
    ASSERT_EQ(m.TipStapa.size(), 1u);
    EXPECT_EQ(m.TipStapa[0].NazivTipa, "TYPE1");
    EXPECT_EQ(m.TipStapa[0].E, 200000000.0);
    EXPECT_EQ(m.Sistem.BrojModova, 4);
    EXPECT_TRUE(m.CountersConsistent());
}

}  // namespace
}  // namespace vamora
