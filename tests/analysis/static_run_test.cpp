// The static run against mechanics: every expected value is a closed form of beam theory or
// statics, stated beside the check.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/static_run.h"
#include "analysis_builder.h"
#include "model/counting_progress.h"
#include "model/recording_messages.h"

namespace vamora {
namespace {

constexpr double E = 2e8, A = 0.01, I = 1e-4;  // kN/m2, m2, m4

/// Runs the static analysis and fails the test on any message.
void RunStatic(TModel& m) {
    RecordingMessages msg;
    CountingProgress progress;
    ASSERT_TRUE(StaticAnalysis(m, msg, progress)) << msg.last();
    EXPECT_TRUE(msg.entries.empty()) << msg.last();
    EXPECT_TRUE(m.Sistem.PrStaticOK);
    EXPECT_EQ(progress.position, progress.maximum);  // the steps add up to the maximum
}

void ExpectRel(double actual, double expected, double tol, const char* what) {
    EXPECT_NEAR(actual, expected, tol * std::fabs(expected)) << what;
}

TEST(StaticRun, CantileverWithATipLoad) {
    const double L = 4, P = 10;
    test::Builder b;
    b.Type(E, A, I);
    b.Joint(0, 0, 1, 1, 1);
    b.Joint(L, 0);
    b.Member(0, 1);
    b.JointLoad(1, 0, 0, P);
    RunStatic(b.m);
    const TCvor& tip = b.m.Konstrukcija.Cvor[1];
    const TCvor& base = b.m.Konstrukcija.Cvor[0];
    ExpectRel(tip.v[0], P * L * L * L / (3 * E * I), 1e-12, "tip deflection");
    ExpectRel(tip.fi[0], P * L * L / (2 * E * I), 1e-12, "tip rotation");
    ExpectRel(base.ReaktSilaY[0], -P, 1e-12, "vertical reaction");
    ExpectRel(base.ReaktSilaM[0], -P * L, 1e-12, "reaction moment");
    const TVektor6& F = b.m.Konstrukcija.Stap[0].Fres[0];
    ExpectRel(F[2], P * L, 1e-12, "section moment at the support");
    ExpectRel(F[1], P, 1e-12, "shear");
    // The diagram points reach the largest moment P L and the tip deflection P L^3 / 3EI
    // (what the diagram scales are taken from); there is no normal force.
    double maxM = 0, maxV = 0, maxN = 0;
    for (const TTackaDijagrama& p : b.m.Tacke.at(0).at(0)) {
        maxM = std::max(maxM, std::fabs(p.M));
        maxV = std::max(maxV, std::fabs(p.v));
        maxN = std::max(maxN, std::fabs(p.N));
    }
    ExpectRel(maxM, P * L, 1e-12, "largest moment");
    ExpectRel(maxV, P * L * L * L / (3 * E * I), 1e-9, "largest deflection");
    EXPECT_LE(maxN, 1e-7);
}

TEST(StaticRun, TwoSpanContinuousBeamUnderUniformLoad) {
    const double L = 5, q = 12;
    test::Builder b;
    b.Type(E, A, I);
    b.Joint(0, 0, 1, 1, 0);
    b.Joint(L, 0, 0, 1, 0);
    b.Joint(2 * L, 0, 0, 1, 0);
    for (int s = 0; s < 2; ++s)
        b.Distributed(b.Member(s, s + 1), 0, -q, -q, 3);
    RunStatic(b.m);
    const auto& c = b.m.Konstrukcija.Cvor;
    ExpectRel(c[0].ReaktSilaY[0], 3 * q * L / 8, 1e-11, "end reaction 3qL/8");
    ExpectRel(c[1].ReaktSilaY[0], 10 * q * L / 8, 1e-11, "middle reaction 10qL/8");
    ExpectRel(c[2].ReaktSilaY[0], 3 * q * L / 8, 1e-11, "end reaction 3qL/8");
    ExpectRel(c[0].fi[0], -q * L * L * L / (48 * E * I), 1e-11, "end rotation qL^3/48EI");
    EXPECT_NEAR(c[1].fi[0], 0, 1e-15);
    ExpectRel(b.m.Konstrukcija.Stap[0].Fres[0][5], -q * L * L / 8, 1e-11, "support moment");
}

/// Portal of height h and span L with columns and beam of inertia I; every member so stiff
/// axially (A = 1e5 m2, I / (A h^2) ~ 1e-10) that the inextensible closed forms hold to 1e-9.
/// The lateral load H is applied half at each top joint (antisymmetric, no beam axial force).
test::Builder Portal(double h, double L, double H, bool fixedBases) {
    test::Builder b;
    b.Type(E, 1e5, I);
    const int r = fixedBases ? 1 : 0;
    b.Joint(0, 0, 1, 1, r);
    b.Joint(0, h);
    b.Joint(L, h);
    b.Joint(L, 0, 1, 1, r);
    b.Member(0, 1);
    b.Member(1, 2);
    b.Member(3, 2);
    b.JointLoad(1, 0, H / 2, 0);
    b.JointLoad(2, 0, H / 2, 0);
    return b;
}

TEST(StaticRun, PortalFramesUnderLateralLoad) {
    const double h = 4, L = 6, H = 50;
    const double ic = E * I / h, ib = E * I / L;  // column and beam stiffness EI/l
    struct Case {
        bool fixed;
        double sway, rotation;
    };
    // Slope deflection with the joint rotation theta and the sway Delta:
    //  fixed bases:  Delta = H h^2 (2ic + 3ib) / (12 ic (ic + 6ib)),
    //                theta = 3 ic Delta / (h (2ic + 3ib));
    //  pinned bases: Delta = H h^2 (ic + 2ib) / (12 ic ib), theta = ic Delta / (h (ic + 2ib)).
    const double dFixed = H * h * h * (2 * ic + 3 * ib) / (12 * ic * (ic + 6 * ib));
    const double dPinned = H * h * h * (ic + 2 * ib) / (12 * ic * ib);
    for (Case c : {Case{true, dFixed, 3 * ic * dFixed / (h * (2 * ic + 3 * ib))},
                   Case{false, dPinned, ic * dPinned / (h * (ic + 2 * ib))}}) {
        test::Builder b = Portal(h, L, H, c.fixed);
        RunStatic(b.m);
        const auto& j = b.m.Konstrukcija.Cvor;
        ExpectRel(j[1].u[0], c.sway, 1e-9, c.fixed ? "fixed: sway" : "pinned: sway");
        ExpectRel(j[2].u[0], c.sway, 1e-9, "sway of the other top joint");
        // Positive sway turns the joints clockwise.
        ExpectRel(j[1].fi[0], -c.rotation, 1e-9, c.fixed ? "fixed: rotation" : "pinned: rotation");
        ExpectRel(j[0].ReaktSilaX[0], -H / 2, 1e-9, "each base takes half the load");
        ExpectRel(j[3].ReaktSilaX[0], -H / 2, 1e-9, "each base takes half the load");
        // Overturning H h is balanced by the couple of the vertical reactions and the base
        // moments.
        ExpectRel(-(j[3].ReaktSilaY[0] * L + j[0].ReaktSilaM[0] + j[3].ReaktSilaM[0]), -H * h, 1e-9,
                  "overturning");
        if (!c.fixed) {
            EXPECT_EQ(j[0].ReaktSilaM[0], 0.0);
        }
    }
}

TEST(StaticRun, DeterminateTrussByTheMethodOfJoints) {
    // Triangle A(0,0) pinned, B(4,0) on a roller, apex C(2,3) loaded by P downwards; members
    // hinged at both ends, joint rotations restrained (they carry no moment).
    const double P = 30, s = 3 / std::sqrt(13.0), Ld = std::sqrt(13.0);
    test::Builder b;
    b.Type(E, A, I);
    b.Joint(0, 0, 1, 1, 1);
    b.Joint(4, 0, 0, 1, 1);
    b.Joint(2, 3, 0, 0, 1);
    const std::uint8_t hinges = kReleaseMomentI | kReleaseMomentJ;
    b.Member(0, 1, 0, hinges);
    b.Member(0, 2, 0, hinges);
    b.Member(1, 2, 0, hinges);
    b.JointLoad(2, 0, 0, -P);
    RunStatic(b.m);
    // Joint C: 2 N sin(alpha) = -P for the diagonals; joint A: N_AB = -N_AC cos(alpha).
    const double nDiag = -P / (2 * s), nBottom = P / 3;
    const double expected[3] = {nBottom, nDiag, nDiag};
    for (int i = 0; i < 3; ++i) {
        const TVektor6& F = b.m.Konstrukcija.Stap[static_cast<std::size_t>(i)].Fres[0];
        ExpectRel(F[0], expected[i], 1e-11, "normal force at the start");
        ExpectRel(F[3], expected[i], 1e-11, "normal force at the end");
        EXPECT_NEAR(F[2], 0, 1e-9);
        EXPECT_NEAR(F[5], 0, 1e-9);
    }
    const auto& j = b.m.Konstrukcija.Cvor;
    ExpectRel(j[0].ReaktSilaY[0], P / 2, 1e-11, "Ry at A");
    ExpectRel(j[1].ReaktSilaY[0], P / 2, 1e-11, "Ry at B");
    EXPECT_NEAR(j[0].ReaktSilaX[0], 0, 1e-9);
    // Virtual work: v_C = -sum N^2 L / (E A P).
    const double work = nBottom * nBottom * 4 + 2 * nDiag * nDiag * Ld;
    ExpectRel(j[2].v[0], -work / (E * A * P), 1e-11, "apex deflection");
}

TEST(StaticRun, BeamOnARotatedRoller) {
    // A(0,0) pinned; B(L,0) on a roller whose nodal y axis is turned by theta; P down at
    // midspan. Statics: R_B = P / (2 cos theta) along the roller's normal, Rx_A = P tan / 2,
    // and the beam shortens by N L / (EA) with N = -P tan / 2, seen along the roller as
    // u_B = N L / (EA cos theta).
    const double L = 6, P = 40, theta = 30 * std::numbers::pi / 180;
    test::Builder b;
    b.Type(E, A, I);
    b.Joint(0, 0, 1, 1, 0);
    b.Joint(L / 2, 0);
    b.Joint(L, 0, 0, 1, 0, theta);
    b.Member(0, 1);
    b.Member(1, 2);
    b.JointLoad(1, 0, 0, -P);
    RunStatic(b.m);
    const auto& j = b.m.Konstrukcija.Cvor;
    ExpectRel(j[2].ReaktSilaY[0], P / (2 * std::cos(theta)), 1e-11, "roller reaction");
    ExpectRel(j[0].ReaktSilaX[0], P * std::tan(theta) / 2, 1e-11, "horizontal reaction at A");
    ExpectRel(j[0].ReaktSilaY[0], P / 2, 1e-11, "vertical reaction at A");
    const double N = -P * std::tan(theta) / 2;
    ExpectRel(j[2].u[0], N * L / (E * A * std::cos(theta)), 1e-9, "slide along the roller");
    EXPECT_EQ(j[2].v[0], 0.0);
    ExpectRel(b.m.Konstrukcija.Stap[0].Fres[0][0], N, 1e-11, "normal force");
}

TEST(StaticRun, SettlementOfTheMiddleSupport) {
    // Two spans L; the middle support sinks by d: the support pulls with 6 E I d / L^3 (span
    // 2L, central load: d = F (2L)^3 / (48 E I)), each end support pushes back half of it.
    const double L = 5, d = 0.01;
    test::Builder b;
    b.Type(E, A, I);
    b.Joint(0, 0, 1, 1, 0);
    b.Joint(L, 0, 0, 1, 0);
    b.Joint(2 * L, 0, 0, 1, 0);
    b.Member(0, 1);
    b.Member(1, 2);
    b.Settlement(1, 0, 0, -d);
    RunStatic(b.m);
    const auto& j = b.m.Konstrukcija.Cvor;
    const double F = 6 * E * I * d / (L * L * L);
    ExpectRel(j[1].ReaktSilaY[0], -F, 1e-11, "middle support");
    ExpectRel(j[0].ReaktSilaY[0], F / 2, 1e-11, "end support");
    EXPECT_EQ(j[1].v[0], -d);  // a restrained direction reports its prescribed value
}

TEST(StaticRun, SpringCarriesTheLoadOfAnOtherwiseFreeDirection) {
    // A member free to slide along x, held only by a spring k at A: u_A = F/k,
    // u_B = F/k + F L / (EA), spring force -F. A spring on a restrained direction does nothing.
    const double L = 3, F = 25, k = 5e3;
    test::Builder b;
    b.Type(E, A, I);
    b.Joint(0, 0, 0, 1, 1);
    b.Joint(L, 0, 0, 1, 0);
    b.m.Konstrukcija.Cvor[0].springX = k;
    b.m.Konstrukcija.Cvor[0].springY = 1e4;
    b.Member(0, 1);
    b.JointLoad(1, 0, F, 0);
    RunStatic(b.m);
    const auto& j = b.m.Konstrukcija.Cvor;
    ExpectRel(j[0].u[0], F / k, 1e-12, "spring displacement");
    ExpectRel(j[1].u[0], F / k + F * L / (E * A), 1e-12, "end displacement");
    ExpectRel(j[0].ReaktSilaX[0], -F, 1e-12, "spring force");
    EXPECT_NEAR(j[0].ReaktSilaY[0], 0, 1e-12);
}

TEST(StaticRun, TemperatureLoads) {
    const double L = 4, t0 = 20, dth = 15, alpha = 1.2e-5;
    {
        // Free cantilever: u = alpha t0 L, curvature alpha dt/h gives v = alpha dt/h L^2 / 2
        // and fi = alpha dt/h L; no reactions.
        test::Builder b;
        b.Type(E, A, I, alpha);
        b.Joint(0, 0, 1, 1, 1);
        b.Joint(L, 0);
        b.Temperature(b.Member(0, 1), 0, t0, dth);
        RunStatic(b.m);
        const TCvor& tip = b.m.Konstrukcija.Cvor[1];
        ExpectRel(tip.u[0], alpha * t0 * L, 1e-11, "elongation");
        ExpectRel(tip.v[0], alpha * dth * L * L / 2, 1e-11, "deflection");
        ExpectRel(tip.fi[0], alpha * dth * L, 1e-11, "rotation");
        EXPECT_NEAR(b.m.Konstrukcija.Cvor[0].ReaktSilaM[0], 0, 1e-9);
    }
    {
        // Fixed at both ends: N = -E A alpha t0, M = -E I alpha dt/h along the member.
        test::Builder b;
        b.Type(E, A, I, alpha);
        b.Joint(0, 0, 1, 1, 1);
        b.Joint(L, 0, 1, 1, 1);
        b.Temperature(b.Member(0, 1), 0, t0, dth);
        RunStatic(b.m);
        const TVektor6& F = b.m.Konstrukcija.Stap[0].Fres[0];
        ExpectRel(F[0], -E * A * alpha * t0, 1e-11, "normal force");
        ExpectRel(F[2], -E * I * alpha * dth, 1e-11, "moment at the start");
        ExpectRel(F[5], -E * I * alpha * dth, 1e-11, "moment at the end");
        ExpectRel(b.m.Konstrukcija.Cvor[0].ReaktSilaX[0], E * A * alpha * t0, 1e-11, "Rx");
    }
}

TEST(StaticRun, CombinationsAreExactSuperpositions) {
    // Two cases on a propped cantilever and the combination 1.5 x case 1 - 0.5 x case 2.
    test::Builder b(2);
    b.Type(E, A, I);
    b.Joint(0, 0, 1, 1, 1);
    b.Joint(3, 0);
    b.Joint(6, 0, 0, 1, 0);
    const int m0 = b.Member(0, 1), m1 = b.Member(1, 2);
    b.Distributed(m0, 0, -10, -4, 1);
    b.MemberPoint(m1, 0, 0, -20, 0, 1.0, true);
    b.JointLoad(1, 1, 7, 0, 3);
    b.Temperature(m1, 1, 10, 5);
    const double f1 = 1.5, f2 = -0.5;
    b.Combination({f1, f2});
    RunStatic(b.m);
    ASSERT_EQ(b.m.Sistem.BrAnSl, 3);
    auto expectCombined = [&](double k, double c1, double c2, const char* what) {
        EXPECT_NEAR(k, f1 * c1 + f2 * c2, 1e-12 * (1 + std::fabs(c1) + std::fabs(c2))) << what;
    };
    for (const TCvor& c : b.m.Konstrukcija.Cvor)
        for (const TNiz* a : {&c.u, &c.v, &c.fi, &c.ReaktSilaX, &c.ReaktSilaY, &c.ReaktSilaM})
            expectCombined((*a)[2], (*a)[0], (*a)[1], "joint");
    for (std::size_t i = 0; i < 2; ++i) {
        const TStap& s = b.m.Konstrukcija.Stap[i];
        for (std::size_t n = 0; n < 6; ++n) {
            expectCombined(s.Fres[2][n], s.Fres[0][n], s.Fres[1][n], "Fres");
            expectCombined(s.q[2][n], s.q[0][n], s.q[1][n], "q");
        }
        const auto& pts = b.m.Tacke[i];
        ASSERT_EQ(pts[2].size(), pts[0].size());
        for (std::size_t p = 0; p < pts[0].size(); ++p) {
            EXPECT_EQ(pts[2][p].l, pts[0][p].l);
            EXPECT_EQ(pts[2][p].TAC, pts[0][p].TAC);
            expectCombined(pts[2][p].M, pts[0][p].M, pts[1][p].M, "M");
            expectCombined(pts[2][p].T, pts[0][p].T, pts[1][p].T, "T");
            expectCombined(pts[2][p].N, pts[0][p].N, pts[1][p].N, "N");
            expectCombined(pts[2][p].v, pts[0][p].v, pts[1][p].v, "v");
        }
    }
    // Without combinations there are only the load-case columns.
    b.m.KombOpterecenja.clear();
    b.m.Sistem.BrojKombOpt = 0;
    RunStatic(b.m);
    EXPECT_EQ(b.m.Sistem.BrAnSl, 2);
    EXPECT_EQ(b.m.Konstrukcija.Cvor[0].u.size(), 2u);
}

TEST(StaticRun, AxiallyStiffLinkBetweenTwoCantilevers) {
    // Two cantilever columns (tip stiffness kc = 3 E I / h^3) joined at the top by a hinged
    // link with 10^6 times the columns' area (k = E A_l / L). With H on the first column:
    //   D1 = H (kc + k) / (kc (kc + 2k)),  D2 = H k / (kc (kc + 2k)).
    const double h = 4, L = 6, H = 10, Al = 1e6 * A;
    const double kc = 3 * E * I / (h * h * h), k = E * Al / L;
    test::Builder b;
    b.Type(E, A, I);
    b.Type(E, Al, I);
    b.Joint(0, 0, 1, 1, 1);
    b.Joint(0, h);
    b.Joint(L, h);
    b.Joint(L, 0, 1, 1, 1);
    b.Member(0, 1);
    b.Member(3, 2);
    b.Member(1, 2, 1, kReleaseMomentI | kReleaseMomentJ);
    b.JointLoad(1, 0, H, 0);
    RunStatic(b.m);
    const auto& j = b.m.Konstrukcija.Cvor;
    ExpectRel(j[1].u[0], H * (kc + k) / (kc * (kc + 2 * k)), 1e-9, "loaded column");
    ExpectRel(j[2].u[0], H * k / (kc * (kc + 2 * k)), 1e-9, "linked column");
    // Link force k (D1 - D2) = H k / (kc + 2k), compressive. It is the difference of two
    // nearly equal end displacements (stored in double) times k, so only ~1e-7 of it is exact.
    ExpectRel(b.m.Konstrukcija.Stap[2].Fres[0][0], -H * k / (kc + 2 * k), 1e-6, "link force");
}

}  // namespace
}  // namespace vamora
