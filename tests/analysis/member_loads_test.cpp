// Equivalent nodal loads of member loads against the fixed-end closed forms of beam theory.

#include "analysis/member_loads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "member_fixture.h"
#include "model/recording_messages.h"

namespace vamora::test {
namespace {

void ExpectVector(const TVektor6& got, const TVektor6& expected, double tol,
                  const std::string& what) {
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(got[i], expected[i], tol) << what << " [" << i << "]";
}

TVektor6 VectorOf(MemberFixture& f, int iStap, int c = 0) {
    TVektor6 v;
    EXPECT_EQ(Form_VektOpt(f.m, iStap, c, v, f.msg), MemberResult::Ok);
    return v;
}

TEST(MemberLoads, HorizontalMemberClosedForms) {
    const double L = 6, q = 5, Q = 8, P = 3, C = 7, a = 2, b = L - a;
    const double L2 = L * L, L3 = L2 * L;
    // Antiderivatives of q * shape function for a uniform q on [s, e] (xi = x/L).
    auto part = [&](double s, double e) {
        auto g1 = [&](double x) { return x - x * x * x / L2 + x * x * x * x / (2 * L3); };
        auto g2 = [&](double x) {
            return x * x / 2 - 2 * x * x * x / (3 * L) + x * x * x * x / (4 * L2);
        };
        auto g4 = [&](double x) { return x * x * x / L2 - x * x * x * x / (2 * L3); };
        auto g5 = [&](double x) { return -x * x * x / (3 * L) + x * x * x * x / (4 * L2); };
        return TVektor6{0, q * (g1(e) - g1(s)), q * (g2(e) - g2(s)),
                        0, q * (g4(e) - g4(s)), q * (g5(e) - g5(s))};
    };
    // Axial trapezoid w0 -> w3 on [s, e]: g3 = (d^2 (2 w3 + w0)/6 + s D/2)/L, g0 = D/2 - g3.
    auto axial = [&](double w0, double w3, double s, double e) {
        const double d = e - s, D = d * (w0 + w3);
        const double g3 = (d * d * (2 * w3 + w0) / 6 + s * D / 2) / L;
        return TVektor6{D / 2 - g3, 0, 0, g3, 0, 0};
    };
    struct Case {
        const char* what;
        TOpterecenje load;
        TVektor6 expected;
    };
    const std::vector<Case> cases = {
        {"uniform local y",
         Distributed(1, q, q),
         {0, q * L / 2, q * L2 / 12, 0, q * L / 2, -q * L2 / 12}},
        {"triangle 0 -> q",
         Distributed(1, 0, q),
         {0, 3 * q * L / 20, q * L2 / 30, 0, 7 * q * L / 20, -q * L2 / 20}},
        {"uniform global Y = local y",
         Distributed(3, q, q),
         {0, q * L / 2, q * L2 / 12, 0, q * L / 2, -q * L2 / 12}},
        {"partial uniform, absolute 1..4", Distributed(1, q, q, 1, 4, 0), part(1, 4)},
        {"partial uniform, relative 0.25..0.5", Distributed(1, q, q, 0.25, 0.5, 1),
         part(L / 4, L / 2)},
        {"uniform local x", Distributed(0, q, q), {q * L / 2, 0, 0, q * L / 2, 0, 0}},
        {"axial trapezoid 2..5", Distributed(0, 1, 4, 2, 5, 0), axial(1, 4, 2, 5)},
        {"global X on a horizontal member", Distributed(2, 1, 4, 2, 5, 0), axial(1, 4, 2, 5)},
        {"point Q at midspan", Point(0, Q, 0, 0.5, 1), {0, Q / 2, Q * L / 8, 0, Q / 2, -Q * L / 8}},
        {"point Q at a",
         Point(0, Q, 0, a),
         {0, Q * b * b * (L + 2 * a) / L3, Q * a * b * b / L2, 0, Q * a * a * (L + 2 * b) / L3,
          -Q * a * a * b / L2}},
        {"axial P at a", Point(P, 0, 0, a), {P * b / L, 0, 0, P * a / L, 0, 0}},
        {"moment at the start", Point(0, 0, C, 0), {0, 0, C, 0, 0, 0}},
        {"moment at the end", Point(0, 0, C, L), {0, 0, 0, 0, 0, C}},
        {"moment at a: slopes of the shape functions",
         Point(0, 0, C, a),
         {0, -6 * C * a * b / L3, -C * b * (2 * a - b) / L2, 0, 6 * C * a * b / L3,
          -C * a * (2 * b - a) / L2}},
    };
    for (const Case& c : cases) {
        MemberFixture f;
        const int s = f.member(0, 0, L, 0);
        f.load(s, c.load);
        ExpectVector(VectorOf(f, s), c.expected, 1e-9, c.what);
        EXPECT_TRUE(f.msg.entries.empty()) << c.what;
    }
}

TEST(MemberLoads, PartialTrapezoidKeepsResultantAndMoment) {
    // Any equivalent load vector carries the resultant and its moment about the start:
    // g1 + g4 = integral of q, g2 + g5 + g4 L = integral of q x.
    const double L = 7, s = 1.5, e = 5, q1 = -2, q2 = 6, d = e - s;
    MemberFixture f;
    const int m = f.member(0, 0, L, 0);
    f.load(m, Distributed(1, q1, q2, s, e, 0));
    const TVektor6 g = VectorOf(f, m);
    const double R = (q1 + q2) * d / 2;
    const double Rx = q1 * d * (s + d / 2) + (q2 - q1) * d / 2 * (s + 2 * d / 3);
    EXPECT_NEAR(g[1] + g[4], R, 1e-12);
    EXPECT_NEAR(g[2] + g[5] + g[4] * L, Rx, 1e-12);
    EXPECT_EQ(g[0], 0.0);
    EXPECT_EQ(g[3], 0.0);
}

TEST(MemberLoads, DirectionsOnInclinedMembers) {
    // Member at 45 degrees (L = 4): "Global Y" q splits into q/sqrt2 along x and along y per
    // unit member length. "Global Y (projection)" q on a member at angle alpha acts on lx =
    // L cos(alpha): transverse resultant q lx cos(alpha), axial resultant q lx sin(alpha).
    // A point load in global components (X, Y) gives P = cX + sY, Q = -sX + cY.
    const double L = 4, q = 3, r2 = std::sqrt(2.0);
    {
        MemberFixture f;
        const int m = f.member(0, 0, L / r2, L / r2);
        f.load(m, Distributed(3, q, q));
        const TVektor6 g = VectorOf(f, m);
        EXPECT_NEAR(g[0] + g[3], q / r2 * L, 1e-12);
        EXPECT_NEAR(g[1] + g[4], q / r2 * L, 1e-12);
        EXPECT_NEAR(g[2], q / r2 * L * L / 12, 1e-12);
    }
    const double alpha = kPi / 6, c = std::cos(alpha), s = std::sin(alpha), lx = L * c, ly = L * s;
    struct Case {
        const char* what;
        int pravac;
        double axial, transverse;  // resultants along local x and y
    };
    const std::vector<Case> cases = {
        {"Global Y (projection)", 5, q * lx * s, q * lx * c},
        {"Global X (projection)", 4, q * ly * c, -q * ly * s},
        {"Global Y", 3, q * L * s, q * L * c},
        {"Global X", 2, q * L * c, -q * L * s},
    };
    for (const Case& k : cases) {
        MemberFixture f;
        const int m = f.member(0, 0, lx, ly);
        f.load(m, Distributed(k.pravac, q, q));
        const TVektor6 g = VectorOf(f, m);
        EXPECT_NEAR(g[0] + g[3], k.axial, 1e-12) << k.what;
        EXPECT_NEAR(g[1] + g[4], k.transverse, 1e-12) << k.what;
    }
    MemberFixture f;
    const int m = f.member(0, 0, lx, ly);
    f.load(m, Point(2, 5, 0, 0.5, 1, 1));
    const TVektor6 g = VectorOf(f, m);
    EXPECT_NEAR(g[0] + g[3], c * 2 + s * 5, 1e-12);
    EXPECT_NEAR(g[1] + g[4], -s * 2 + c * 5, 1e-12);
}

TEST(MemberLoads, ProjectionPositionsAreCarriedToTheMember) {
    // Relative 0.5..1 of the projection is the second half of the member; absolute positions
    // along the projection scale by L/lx.
    const double lx = 3, ly = 4, L = 5, q = 2;
    MemberFixture f;
    const int m = f.member(0, 0, lx, ly);
    const int rel = f.load(m, Distributed(5, q, q, 0.5, 1, 1));
    const int abs = f.load(m, Distributed(4, q, q, 1, 2, 0));
    const MemberGeometry g = *GetMemberGeometry(f.m, m);
    const LoadSpan a = DistributedLoadSpan(f.m.Opterecenje[rel], g);
    EXPECT_NEAR(a.s, L / 2, 1e-12);
    EXPECT_NEAR(a.e, L, 1e-12);
    const LoadSpan b = DistributedLoadSpan(f.m.Opterecenje[abs], g);
    EXPECT_NEAR(b.s, 1 * L / ly, 1e-12);
    EXPECT_NEAR(b.e, 2 * L / ly, 1e-12);
    EXPECT_FALSE(a.zeroProjection || b.zeroProjection);
}

TEST(MemberLoads, ZeroProjectionIsReportedAndAddsNothing) {
    struct Case {
        int pravac;
        double x2, y2;
        const char* message;
    };
    for (const Case& c : {Case{5, 0, 3, "Load on projection lx = 0!"},
                          Case{4, 3, 0, "Load on projection ly = 0!"}}) {
        MemberFixture f;
        const int m = f.member(0, 0, c.x2, c.y2);
        const int iOpt = f.load(m, Distributed(c.pravac, 1, 1));
        f.load(m, Distributed(1, 2, 2));  // the other loads still count
        TVektor6 g;
        ASSERT_EQ(Form_VektOpt(f.m, m, 0, g, f.msg), MemberResult::Ok);
        EXPECT_NEAR(g[1], 2 * 3 / 2.0, 1e-12);
        EXPECT_EQ(f.msg.count(MessageKind::Error), 1);
        EXPECT_EQ(f.msg.last(), c.message);
        const TVektor6 w = OptULokKoordSist(f.m, iOpt, m);
        for (double x : w)
            EXPECT_EQ(x, 0.0);
    }
}

TEST(MemberLoads, StretchStoredBackwardsActsOnTheSameStretch) {
    // l1 = 5, l2 = 1 with p1 = 2 at l1: the same load as 6 -> 2 from 1 to 5, not its negative.
    MemberFixture f;
    const int a = f.member(0, 0, 7, 0);
    const int b = f.member(0, 0, 7, 0);
    f.load(a, Distributed(1, 2, 6, 5, 1, 0));
    f.load(b, Distributed(1, 6, 2, 1, 5, 0));
    ExpectVector(VectorOf(f, a), VectorOf(f, b), 1e-12, "backwards");
    EXPECT_NEAR(VectorOf(f, a)[1] + VectorOf(f, a)[4], (2 + 6) * 4 / 2.0, 1e-12);
}

TEST(MemberLoads, TemperatureAndSettlement) {
    // t0 = 10, alpha = 1e-5 on EA = 1e6: g0 = -100, g3 = 100; dt/h = 20 on EI = 5e3:
    // g5 = EI alpha dt/h = 1, g2 = -1. A settlement is a joint action: nothing here.
    MemberFixture f(1e6, 1.0, 5e-3, 1, 1e-5);
    const int m = f.member(0, 0, 3, 4);
    f.load(m, Temperature(10, 20));
    TOpterecenje pom;
    pom.VrstaOpt = vrPom;
    pom.X = 0.01;
    pom.px = true;
    f.load(m, pom);
    ExpectVector(VectorOf(f, m), {-100, 0, -1, 100, 0, 1}, 1e-12, "temperature");
}

TEST(MemberLoads, OnlyTheRequestedLoadCaseCounts) {
    const double L = 6, q = 5;
    MemberFixture f(2e8, 0.01, 1e-4, 3);
    const int m = f.member(0, 0, L, 0);
    f.load(m, Distributed(1, q, q, 0, 1, 2, 1));
    f.load(m, Point(0, 10, 0, 0.5, 1, 0, 2));
    f.load(m, Distributed(1, q, q, 0, 1, 2, 1));
    ExpectVector(VectorOf(f, m, 0), {0, 0, 0, 0, 0, 0}, 0, "case 0");
    ExpectVector(VectorOf(f, m, 1), {0, q * L, q * L * L / 6, 0, q * L, -q * L * L / 6}, 1e-9,
                 "case 1: two loads add");
    ExpectVector(VectorOf(f, m, 2), {0, 5, 10 * L / 8, 0, 5, -10 * L / 8}, 1e-9, "case 2");

    TMatrica66 K;
    TNizVektor6 tempF;
    ASSERT_EQ(Form_MKe_VektOpt_LocalCoord(f.m, m, K, tempF, f.msg), MemberResult::Ok);
    ASSERT_EQ(tempF.size(), 3u);
    EXPECT_NEAR(tempF[1][2], q * L * L / 6, 1e-9);
    EXPECT_DOUBLE_EQ(K[1][1], 12 * 2e8 * 1e-4 / (L * L * L));
}

TEST(MemberLoads, LocalIntensitiesOfADistributedLoad) {
    // (qx start, qy start, 0, qx end, qy end, 0) per unit member length.
    const double c = 0.6, s = 0.8;  // member (0,0)-(3,4)
    struct Case {
        int pravac;
        TVektor6 expected;
    };
    const std::vector<Case> cases = {
        {0, {1, 0, 0, 2, 0, 0}},
        {1, {0, 1, 0, 0, 2, 0}},
        {2, {c * 1, -s * 1, 0, c * 2, -s * 2, 0}},
        {3, {s * 1, c * 1, 0, s * 2, c * 2, 0}},
        {4, {s * c * 1, -s * s * 1, 0, s * c * 2, -s * s * 2, 0}},  // ly / L = s
        {5, {c * s * 1, c * c * 1, 0, c * s * 2, c * c * 2, 0}},    // lx / L = c
    };
    for (const Case& k : cases) {
        MemberFixture f;
        const int m = f.member(0, 0, 3, 4);
        const int iOpt = f.load(m, Distributed(k.pravac, 1, 2));
        ExpectVector(OptULokKoordSist(f.m, iOpt, m), k.expected, 1e-12,
                     "pravac " + std::to_string(k.pravac));
    }
}

}  // namespace
}  // namespace vamora::test
