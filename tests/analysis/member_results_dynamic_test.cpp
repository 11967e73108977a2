// Member end forces and diagram points at time steps: the member loads of a dynamic load's case
// enter scaled by its time function; a ground motion puts no load on members.

#include <gtest/gtest.h>

#include "analysis/member_results.h"
#include "member_fixture.h"

namespace vamora::test {
namespace {

TEST(MemberResultsDynamic, TimeFunctionScalesTheMemberLoads) {
    // Simply supported, uniform q down in case 0, function value 2 then 3 (linear in time), joints
    // at rest: end rotations -+f qL^3/(24EI), shear at the start -f qL/2, M(L/2) = f qL^2/8.
    const double L = 6, q = 10, E = 2e8, I = 1e-4, EI = E * I;
    MemberFixture f(E, 0.01, I);
    const int m = f.member(0, 0, L, 0, kReleaseMomentI | kReleaseMomentJ);
    f.load(m, Distributed(1, -q, -q));
    TDinamickoOpterecenje dl;
    dl.SlucajOpt = 0;
    dl.Time = {0, 1};
    dl.Value = {2, 3};
    f.m.DinamickoOpterecenje.push_back(dl);
    f.m.Sistem.BrojDinOpt = 1;
    f.m.Sistem.TimeStep = 1;
    f.m.Sistem.BrTimeStep = 1;
    for (int type : {0, 1}) {
        f.m.Sistem.DinLoadType = type;
        TStap& s = f.m.Konstrukcija.Stap[0];
        s.dinq.assign(2, TVektor6{});
        ASSERT_EQ(Extract_KondPom_Sile_Din(f.m, m, {0.0, 1.0}, s.dinq, s.dinFres, f.msg),
                  MemberResult::Ok);
        ASSERT_EQ(s.dinFres.size(), 2u);
        for (int t = 0; t < 2; ++t) {
            const double fv = type == 0 ? 2.0 + t : 0.0;
            EXPECT_NEAR(s.dinq[t][2], -fv * q * L * L * L / (24 * EI), 1e-12);
            EXPECT_NEAR(s.dinq[t][5], fv * q * L * L * L / (24 * EI), 1e-12);
            for (int k = 0; k < 3; ++k)
                s.dinFres[t][k] = -s.dinFres[t][k];
            EXPECT_NEAR(s.dinFres[t][1], -fv * q * L / 2, 1e-9);
            ASSERT_EQ(DynamicDiagramPoints(f.m, m, t, f.msg), MemberResult::Ok);
            const auto& pts = f.m.DinTacke[0][0];
            ASSERT_EQ(pts.size(), 8u);
            EXPECT_NEAR(pts[4].M, fv * q * L * L / 8, 1e-6) << type << " " << t;
            EXPECT_NEAR(pts.back().M, 0.0, 1e-6);
        }
    }
    EXPECT_TRUE(f.msg.entries.empty());
    EXPECT_EQ(DynamicDiagramPoints(f.m, m, 5, f.msg), MemberResult::InvalidMember);
}

}  // namespace
}  // namespace vamora::test
