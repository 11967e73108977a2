// Member end forces and diagram points from given end displacements, against beam theory.

#include "analysis/member_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/member_loads.h"
#include "member_fixture.h"
#include "model/recording_messages.h"

namespace vamora::test {
namespace {

constexpr double E = 2e8, A = 0.01, I = 1e-4, EI = E * I, EA = E * A;

// What the static run does for one member once the joint displacements are known: end forces,
// released-end displacements, section forces at the start, diagram points of every case.
std::vector<TTackaDijagrama> Recover(MemberFixture& f, int iStap, const TNizVektor6& qLocal,
                                     int shownCase = 0) {
    TStap& s = f.m.Konstrukcija.Stap[static_cast<std::size_t>(iStap)];
    s.q = qLocal;
    EXPECT_EQ(Extract_KondPom_Sile(f.m, iStap, s.q, s.Fres, f.msg), MemberResult::Ok);
    for (int c = 0; c < f.m.Sistem.BrojSlucajevaOpt; ++c) {
        for (int k = 0; k < 3; ++k)
            s.Fres[c][k] = -s.Fres[c][k];
        EXPECT_EQ(StaticDiagramPoints(f.m, iStap, c, f.msg), MemberResult::Ok);
    }
    return f.m.Tacke[static_cast<std::size_t>(iStap)][static_cast<std::size_t>(shownCase)];
}

using Field = std::function<double(double x)>;

// Compares M, T, N, u, v, f of every point with closed forms of x (null: not checked).
void ExpectAlong(const std::vector<TTackaDijagrama>& pts, const Field& M, const Field& T,
                 const Field& N, const Field& u, const Field& v, const Field& fi,
                 const std::string& what) {
    for (const TTackaDijagrama& p : pts) {
        const double x = p.l;
        if (M) {
            EXPECT_NEAR(p.M, M(x), 1e-6) << what << " M at " << x;
        }
        if (T) {
            EXPECT_NEAR(p.T, T(x), 1e-6) << what << " T at " << x;
        }
        if (N) {
            EXPECT_NEAR(p.N, N(x), 1e-6) << what << " N at " << x;
        }
        if (u) {
            EXPECT_NEAR(p.u, u(x), 1e-10) << what << " u at " << x;
        }
        if (v) {
            EXPECT_NEAR(p.v, v(x), 1e-10) << what << " v at " << x;
        }
        if (fi) {
            EXPECT_NEAR(p.f, fi(x), 1e-10) << what << " f at " << x;
        }
    }
}

TEST(MemberResults, SimplySupportedBeamUnderUniformLoad) {
    // Both end moments released, joints pinned (all joint displacements zero), qy = -q.
    // M = q x (L - x)/2, T = -qL/2 + q x, v = -q x (L^3 - 2 L x^2 + x^3)/(24 EI),
    // f = -q (L^3 - 6 L x^2 + 4 x^3)/(24 EI); end rotations -+qL^3/(24 EI).
    const double L = 6, q = 10;
    MemberFixture f(E, A, I);
    const int m = f.member(0, 0, L, 0, kReleaseMomentI | kReleaseMomentJ);
    f.load(m, Distributed(1, -q, -q));
    const auto pts = Recover(f, m, {TVektor6{}});
    const TVektor6& qe = f.m.Konstrukcija.Stap[0].q[0];
    EXPECT_NEAR(qe[2], -q * L * L * L / (24 * EI), 1e-12);
    EXPECT_NEAR(qe[5], q * L * L * L / (24 * EI), 1e-12);

    const std::vector<double> l = {
        0, 1e-10, 1e-9, L / 4 + 1e-9, L / 2 + 1e-9, 3 * L / 4 + 1e-9, L - 1e-10, L + 1e-9};
    ASSERT_EQ(pts.size(), l.size());
    for (std::size_t i = 0; i < l.size(); ++i)
        EXPECT_NEAR(pts[i].l, l[i], 1e-15) << i;
    EXPECT_NEAR(pts[4].M, q * L * L / 8, 1e-6);
    EXPECT_NEAR(pts[0].T, -q * L / 2, 1e-9);
    EXPECT_NEAR(pts[6].T, q * L / 2, 1e-6);
    EXPECT_NEAR(pts[4].v, -5 * q * L * L * L * L / (384 * EI), 1e-12);
    ExpectAlong(
        pts, [&](double x) { return q * x * (L - x) / 2; },
        [&](double x) { return -q * L / 2 + q * std::min(x, L); }, [](double) { return 0.0; },
        [](double) { return 0.0; },
        [&](double x) { return -q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI); },
        [&](double x) { return -q * (L * L * L - 6 * L * x * x + 4 * x * x * x) / (24 * EI); },
        "simply supported");
}

TEST(MemberResults, CantileverWithATipLoadFromItsEndDisplacements) {
    // Fixed at the start, Q in +y at the free end: tip v = QL^3/(3EI), f = QL^2/(2EI).
    // M = Q (L - x), T = Q; the walk from the start must arrive at the tip displacements.
    const double L = 3, Q = 12;
    MemberFixture f(E, A, I);
    const int m = f.member(0, 0, L, 0);
    const double vt = Q * L * L * L / (3 * EI), ft = Q * L * L / (2 * EI);
    const auto pts = Recover(f, m, {TVektor6{0, 0, 0, 0, vt, ft}});
    const TVektor6& F = f.m.Konstrukcija.Stap[0].Fres[0];
    const TVektor6 expected = {0, Q, Q * L, 0, Q, 0};  // section forces N, T, M at both ends
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(F[k], expected[k], 1e-9) << k;
    ExpectAlong(
        pts, [&](double x) { return Q * (L - x); }, [&](double) { return Q; }, nullptr, nullptr,
        [&](double x) { return Q * x * x * (3 * L - x) / (6 * EI); },
        [&](double x) { return Q * x * (2 * L - x) / (2 * EI); }, "cantilever");
    EXPECT_NEAR(pts.back().v, vt, 1e-11);  // the last point lies 1e-9 beyond the end
}

TEST(MemberResults, HingedEndGetsItsOwnRotation) {
    // Fixed start, hinge at the end (0x04), joints fixed: propped member under uniform q down.
    // M(0) = -qL^2/8, M(L) = 0, T(0) = -5qL/8, member end rotation +qL^3/(48 EI) while the
    // joint rotation is 0.
    const double L = 5, q = 8;
    MemberFixture f(E, A, I);
    const int m = f.member(0, 0, L, 0, kReleaseMomentJ);
    f.load(m, Distributed(1, -q, -q));
    const auto pts = Recover(f, m, {TVektor6{}});
    const TStap& s = f.m.Konstrukcija.Stap[0];
    EXPECT_NEAR(s.q[0][5], q * L * L * L / (48 * EI), 1e-12);
    EXPECT_NEAR(s.Fres[0][5], 0.0, 1e-9);
    EXPECT_NEAR(pts.front().M, -q * L * L / 8, 1e-9);
    EXPECT_NEAR(pts.front().T, -5 * q * L / 8, 1e-9);
    EXPECT_NEAR(pts.back().M, 0.0, 1e-6);
    ExpectAlong(
        pts, [&](double x) { return -q * L * L / 8 + 5 * q * L * x / 8 - q * x * x / 2; }, nullptr,
        nullptr, nullptr,
        [&](double x) { return -q * x * x * (3 * L * L - 5 * L * x + 2 * x * x) / (48 * EI); },
        nullptr, "propped");
}

TEST(MemberResults, PointLoadAtMidspanSplitsTheShear) {
    // Simply supported, Q down at L/2: two points at L/2 -+ 1e-11 marked kTacBesidePoint, T
    // drops by Q between them, M(L/2) = QL/4, v(L/2) = -QL^3/(48 EI).
    const double L = 4, Q = 20;
    MemberFixture f(E, A, I);
    const int m = f.member(0, 0, L, 0, kReleaseMomentI | kReleaseMomentJ);
    f.load(m, Point(0, -Q, 0, 0.5, 1));
    const auto pts = Recover(f, m, {TVektor6{}});
    std::vector<std::size_t> beside;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        if (pts[i].TAC == kTacBesidePoint) beside.push_back(i);
    }
    ASSERT_EQ(beside.size(), 2u);
    const TTackaDijagrama& a = pts[beside[0]];
    const TTackaDijagrama& b = pts[beside[1]];
    EXPECT_NEAR(a.l, L / 2 - 1e-11, 1e-15);
    EXPECT_NEAR(b.l, L / 2 + 1e-11, 1e-15);
    EXPECT_NEAR(a.T, -Q / 2, 1e-9);
    EXPECT_NEAR(b.T - a.T, Q, 1e-9);  // a load -Q lowers T by -Q
    EXPECT_NEAR(b.M, Q * L / 4, 1e-6);
    EXPECT_NEAR(b.v, -Q * L * L * L / (48 * EI), 1e-12);
    EXPECT_NEAR(pts.back().M, 0.0, 1e-6);
    EXPECT_NEAR(pts.back().v, 0.0, 1e-11);  // the last point lies 1e-9 beyond the end
}

TEST(MemberResults, TriangularLoadOnASimplySupportedBeam) {
    // qy from 0 to -q: M = q L x (1 - x^2/L^2)/6, end rotations -7qL^3/(360EI), +8qL^3/(360EI),
    // v = -q x (7L^4 - 10 L^2 x^2 + 3 x^4)/(360 L EI).
    const double L = 6, q = 9;
    MemberFixture f(E, A, I);
    f.m.Sistem.BrTacNaSt = 12;
    const int m = f.member(0, 0, L, 0, kReleaseMomentI | kReleaseMomentJ);
    f.load(m, Distributed(1, 0, -q));
    const auto pts = Recover(f, m, {TVektor6{}});
    EXPECT_EQ(pts.size(), 16u);
    EXPECT_NEAR(f.m.Konstrukcija.Stap[0].q[0][2], -7 * q * L * L * L / (360 * EI), 1e-12);
    EXPECT_NEAR(f.m.Konstrukcija.Stap[0].q[0][5], 8 * q * L * L * L / (360 * EI), 1e-12);
    ExpectAlong(
        pts, [&](double x) { return q * L * x * (1 - x * x / (L * L)) / 6; }, nullptr, nullptr,
        nullptr,
        [&](double x) {
            return -q * x * (7 * L * L * L * L - 10 * L * L * x * x + 3 * x * x * x * x) /
                   (360 * L * EI);
        },
        nullptr, "triangle");
}

TEST(MemberResults, PartialLoadWithAPointLoadOfAnotherCase) {
    // Uniform q down on the left half, simply supported: R_A = 3qL/8, R_B = qL/8,
    // M = R_A x - q x^2/2 for x <= L/2, R_B (L - x) beyond. A point load of case 1 adds its two
    // points to case 0 but nothing else.
    const double L = 8, q = 6;
    MemberFixture f(E, A, I, 2);
    const int m = f.member(0, 0, L, 0, kReleaseMomentI | kReleaseMomentJ);
    f.load(m, Distributed(1, -q, -q, 0, L / 2, 0));
    f.load(m, Point(0, -50, 0, 0.3, 1, 0, 1));
    const auto pts = Recover(f, m, {TVektor6{}, TVektor6{}});
    EXPECT_EQ(pts.size(), 4u + 2 + 4);
    ExpectAlong(
        pts,
        [&](double x) {
            return x <= L / 2 ? 3 * q * L / 8 * x - q * x * x / 2 : q * L / 8 * (L - x);
        },
        [&](double x) { return x <= L / 2 ? -3 * q * L / 8 + q * x : q * L / 8; }, nullptr, nullptr,
        nullptr, nullptr, "half-span load");
    // Case 1: a point load of 50 at 0.3 L; M under it 50 * 0.3L * 0.7L / L.
    const auto& p1 = f.m.Tacke[0][1];
    ASSERT_EQ(p1.size(), pts.size());
    double mMax = 0;
    for (const auto& p : p1)
        mMax = std::max(mMax, p.M);
    EXPECT_NEAR(mMax, 50 * 0.3 * 0.7 * L, 1e-6);
}

TEST(MemberResults, LoadStoredBackwardsGivesTheSameDiagram) {
    // A stretch stored from l1 = 6 back to l2 = 2 (p1 at l1) and the same stretch stored
    // forwards give the same points; the walk closes with M = 0 at the hinged end.
    const double L = 8;
    std::vector<std::vector<TTackaDijagrama>> runs;
    for (bool backwards : {true, false}) {
        MemberFixture f(E, A, I);
        const int m = f.member(0, 0, L, 0, kReleaseMomentI | kReleaseMomentJ);
        f.load(m, backwards ? Distributed(1, -3, -7, 6, 2, 0) : Distributed(1, -7, -3, 2, 6, 0));
        runs.push_back(Recover(f, m, {TVektor6{}}));
        EXPECT_NEAR(runs.back().back().M, 0.0, 1e-6);
    }
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (std::size_t i = 0; i < runs[0].size(); ++i) {
        EXPECT_NEAR(runs[0][i].M, runs[1][i].M, 1e-9) << i;
        EXPECT_NEAR(runs[0][i].v, runs[1][i].v, 1e-15) << i;
    }
}

TEST(MemberResults, TemperatureOnAFixedFixedMember) {
    // Restrained thermal actions: N = -EA alpha t0 and M = -EI alpha dt/h everywhere; the
    // member does not move.
    const double L = 4, alpha = 1e-5, t0 = 25, dth = 30;
    MemberFixture f(E, A, I, 1, alpha);
    const int m = f.member(0, 0, L, 0);
    f.load(m, Temperature(t0, dth));
    const auto pts = Recover(f, m, {TVektor6{}});
    auto zero = [](double) { return 0.0; };
    ExpectAlong(
        pts, [&](double) { return -EI * alpha * dth; }, zero,
        [&](double) { return -EA * alpha * t0; }, zero, zero, zero, "temperature");
}

TEST(MemberResults, AxialLoadOnACantileverBar) {
    // Fixed start, uniform axial p: N = p (L - x), u = p (L x - x^2/2)/EA, tip u = pL^2/(2EA).
    const double L = 5, p = 40;
    MemberFixture f(E, A, I);
    const int m = f.member(0, 0, 0, L);  // vertical: local axes do not depend on the angle
    f.load(m, Distributed(0, p, p));
    const auto pts = Recover(f, m, {TVektor6{0, 0, 0, p * L * L / (2 * EA), 0, 0}});
    ExpectAlong(
        pts, nullptr, nullptr, [&](double x) { return p * (L - std::min(x, L)); },
        [&](double x) { return p * (L * x - x * x / 2) / EA; }, nullptr, nullptr, "axial bar");
}

TEST(MemberResults, PointCountAndLayout) {
    // 4 divisions + 2, two points per point or distributed load of any case; temperature and
    // settlements add none. Sorted by l.
    const double L = 10;
    MemberFixture f(E, A, I, 2);
    const int m = f.member(0, 0, L, 0);
    f.load(m, Distributed(1, 1, 1, 1, 4, 0));
    f.load(m, Point(0, 1, 0, 0.25, 1, 0, 1));
    f.load(m, Temperature(5, 0));
    TOpterecenje pom;
    pom.VrstaOpt = vrPom;
    f.load(m, pom);
    EXPECT_EQ(DiagramPointCount(f.m, m), 10);
    std::vector<TTackaDijagrama> pts;
    ASSERT_EQ(DiagramPointLayout(f.m, m, pts), MemberResult::Ok);
    struct P {
        double l;
        std::uint8_t tac;
    };
    const std::vector<P> expected = {
        {0, kTacBoundary},
        {1e-9, kTacRegular},
        {1 + 1e-10, kTacBoundary},
        {2.5 - 1e-11, kTacBesidePoint},
        {2.5 + 1e-11, kTacBesidePoint},
        {2.5 + 1e-9, kTacRegular},
        {4 - 1e-10, kTacBoundary},
        {5 + 1e-9, kTacRegular},
        {7.5 + 1e-9, kTacRegular},
        {10 + 1e-9, kTacRegular},
    };
    ASSERT_EQ(pts.size(), expected.size());
    for (std::size_t i = 0; i < pts.size(); ++i) {
        EXPECT_NEAR(pts[i].l, expected[i].l, 1e-14) << i;
        EXPECT_EQ(pts[i].TAC, expected[i].tac) << i;
    }
    // A file may hold any division count; the layout stays within 4..20 divisions.
    f.m.Sistem.BrTacNaSt = 0;
    EXPECT_EQ(DiagramPointCount(f.m, m), 4 + 2 + 4);
    f.m.Sistem.BrTacNaSt = 1000000;
    EXPECT_EQ(DiagramPointCount(f.m, m), 20 + 2 + 4);
}

TEST(MemberResults, LoadIncrementsOverOneStep) {
    // A linear load +p -> -p over the step: dT = 0, dM = (2 q1 + q2) D^2/6 = p D^2/6,
    // df = D^3 (3 q1 + q2)/(24 EI), dv = D^4 (4 q1 + q2)/(120 EI).
    const double L = 2, p = 3, D = L;
    MemberFixture f(E, A, I, 1, 1e-5);
    const int m = f.member(0, 0, L, 0);
    const int lin = f.load(m, Distributed(1, p, -p));
    const int pt = f.load(m, Point(4, 5, 6, 1.2));
    const int tmp = f.load(m, Temperature(10, 20));
    struct Case {
        const char* what;
        int iOpt;
        double x0, x1;
        LoadIncrements d;
    };
    const std::vector<Case> cases = {
        {"linear +p..-p",
         lin,
         0,
         D,
         {0, D * D * D * D * (4 * p - p) / (120 * EI), D * D * D * (3 * p - p) / (24 * EI), 0, 0,
          p * D * D / 6}},
        {"point load inside", pt, 1.0, 1.5, {0, 0, 0, 4, 5, (1.5 - 1.2) * 5 - 6}},
        {"point load at x0", pt, 1.2, 1.5, {0, 0, 0, 4, 5, (1.5 - 1.2) * 5 - 6}},
        {"point load at x1", pt, 1.0, 1.2, {}},
        {"temperature", tmp, 0.5, 1.5, {1e-5 * 10 * 1, 1e-5 * 20 / 2, 1e-5 * 20, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const LoadIncrements d = LoadIncrement(f.m, m, c.iOpt, c.x0, c.x1, f.msg);
        EXPECT_NEAR(d.du, c.d.du, 1e-15) << c.what;
        EXPECT_NEAR(d.dv, c.d.dv, 1e-15) << c.what;
        EXPECT_NEAR(d.df, c.d.df, 1e-15) << c.what;
        EXPECT_NEAR(d.dN, c.d.dN, 1e-12) << c.what;
        EXPECT_NEAR(d.dT, c.d.dT, 1e-12) << c.what;
        EXPECT_NEAR(d.dM, c.d.dM, 1e-12) << c.what;
    }
    EXPECT_TRUE(f.msg.entries.empty());

    // An overflowing intensity is reported and dropped, never propagated.
    const int huge = f.load(m, Distributed(1, 1e308, 1e308));
    const LoadIncrements d = LoadIncrement(f.m, m, huge, 0, D, f.msg);
    EXPECT_EQ(d.dM, 0.0);
    EXPECT_TRUE(f.msg.contains("Moguca greška kod crtanja!"));
}

TEST(MemberResults, LoadFactorsScaleTheWalk) {
    // The time history walks with a factor per load case: factor k on the loads with k times
    // the end values gives k times the points of the static case.
    const double L = 6, q = 10, k = -2.5;
    MemberFixture f(E, A, I);
    const int m = f.member(0, 0, L, 0, kReleaseMomentI | kReleaseMomentJ);
    f.load(m, Distributed(1, -q, 2 * q));
    const auto base = Recover(f, m, {TVektor6{}});
    TVektor6 F = f.m.Konstrukcija.Stap[0].Fres[0], qe = f.m.Konstrukcija.Stap[0].q[0];
    for (int i = 0; i < 6; ++i) {
        F[i] *= k;
        qe[i] *= k;
    }
    std::vector<TTackaDijagrama> scaled;
    ASSERT_EQ(DiagramPoints(f.m, m, F, qe, {k}, scaled, f.msg), MemberResult::Ok);
    ASSERT_EQ(scaled.size(), base.size());
    for (std::size_t i = 0; i < base.size(); ++i) {
        EXPECT_NEAR(scaled[i].M, k * base[i].M, 1e-9);
        EXPECT_NEAR(scaled[i].v, k * base[i].v, 1e-15);
    }
}

TEST(MemberResults, RefusedInputsReportInsteadOfDividing) {
    MemberFixture f(E, A, I);
    const int m = f.member(0, 0, 3, 0);
    TNizVektor6 q, F;
    EXPECT_EQ(Extract_KondPom_Sile(f.m, m, q, F, f.msg), MemberResult::InvalidMember);  // no q
    EXPECT_EQ(StaticDiagramPoints(f.m, m, 0, f.msg), MemberResult::InvalidMember);      // no Fres
    EXPECT_EQ(StaticDiagramPoints(f.m, m, 5, f.msg), MemberResult::InvalidMember);
    f.m.TipStapa[0].I = 0;
    q.assign(1, TVektor6{});
    EXPECT_EQ(Extract_KondPom_Sile(f.m, m, q, F, f.msg), MemberResult::InvalidSection);
    std::vector<TTackaDijagrama> pts;
    EXPECT_EQ(DiagramPoints(f.m, m, TVektor6{}, TVektor6{}, {1.0}, pts, f.msg),
              MemberResult::InvalidSection);
    EXPECT_EQ(DiagramPointCount(f.m, 7), 0);
    EXPECT_GE(f.msg.count(MessageKind::Error), 4);
}

}  // namespace
}  // namespace vamora::test
