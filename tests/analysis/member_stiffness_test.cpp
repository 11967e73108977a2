// Member stiffness, condensation of end releases and rotations, checked against beam theory.

#include "analysis/member_stiffness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "member_fixture.h"
#include "model/recording_messages.h"

namespace vamora::test {
namespace {

struct Entry {
    int r, c;
    double value;
};

void ExpectSymmetric(const TMatrica66& K) {
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c)
            EXPECT_NEAR(K[r][c], K[c][r], 1e-9 * (1 + std::fabs(K[r][c])));
    }
}

TEST(MemberStiffness, LocalMatrixOfTheEulerBernoulliBeam) {
    // (0,0)-(4,0) with EA = 1000, EI = 100: EA/L = 250, 12EI/L^3 = 18.75, 6EI/L^2 = 37.5,
    // 4EI/L = 100, 2EI/L = 50.
    MemberFixture f(1000.0, 1.0, 0.1);
    const int s = f.member(0, 0, 4, 0);
    TMatrica66 K;
    ASSERT_EQ(Form_MKe(f.m, s, K), MemberResult::Ok);
    const std::vector<Entry> expected = {
        {0, 0, 250},    {3, 3, 250},  {0, 3, -250}, {1, 1, 18.75}, {4, 4, 18.75},
        {1, 4, -18.75}, {1, 2, 37.5}, {1, 5, 37.5}, {2, 4, -37.5}, {4, 5, -37.5},
        {2, 2, 100},    {5, 5, 100},  {2, 5, 50},   {0, 1, 0},     {0, 2, 0},
        {3, 4, 0},      {3, 5, 0},    {0, 4, 0},    {1, 3, 0},
    };
    for (const Entry& e : expected) {
        EXPECT_DOUBLE_EQ(K[e.r][e.c], e.value) << e.r << "," << e.c;
        EXPECT_DOUBLE_EQ(K[e.c][e.r], e.value) << e.c << "," << e.r;
    }
}

TEST(MemberStiffness, CondensationOfEachReleaseKind) {
    // L = 2, EA = 2e6, EI = 2e4. Closed forms of the condensed beam:
    //  moment release at one end: the propped member 3EI/L, 3EI/L^2, 3EI/L^3;
    //  both moments: no bending stiffness left; a sliding end (shear released): EI/L for the
    //  relative rotation; an axial release: no axial stiffness.
    const double L = 2.0, EA = 2e6, EI = 2e4;
    const double L2 = L * L, L3 = L2 * L;
    struct Case {
        std::uint8_t veza;
        std::vector<Entry> entries;
    };
    const std::vector<Case> cases = {
        {kReleaseMomentJ,
         {{2, 2, 3 * EI / L},
          {1, 1, 3 * EI / L3},
          {1, 2, 3 * EI / L2},
          {4, 4, 3 * EI / L3},
          {1, 4, -3 * EI / L3},
          {2, 4, -3 * EI / L2},
          {0, 0, EA / L},
          {0, 3, -EA / L}}},
        {kReleaseMomentI,
         {{5, 5, 3 * EI / L},
          {4, 4, 3 * EI / L3},
          {4, 5, -3 * EI / L2},
          {1, 5, 3 * EI / L2},
          {1, 1, 3 * EI / L3}}},
        {kReleaseMomentI | kReleaseMomentJ,
         {{1, 1, 0}, {1, 4, 0}, {4, 4, 0}, {0, 0, EA / L}, {3, 3, EA / L}, {0, 3, -EA / L}}},
        {kReleaseShearJ,
         {{1, 1, 0}, {2, 2, EI / L}, {2, 5, -EI / L}, {5, 5, EI / L}, {0, 0, EA / L}}},
        {kReleaseAxialI, {{3, 3, 0}, {2, 2, 4 * EI / L}, {1, 1, 12 * EI / L3}}},
    };
    for (const Case& c : cases) {
        MemberFixture f(2e8, EA / 2e8, EI / 2e8);
        const int s = f.member(0, 0, L, 0, c.veza);
        TMatrica66 K;
        ASSERT_EQ(Form_MKe(f.m, s, K), MemberResult::Ok);
        TNizVektor6 none;
        ASSERT_TRUE(KondenzacijaMKe(f.m, s, K, none, 0, f.msg));
        for (const Entry& e : c.entries) {
            EXPECT_NEAR(K[e.r][e.c], e.value, 1e-9 * EA) << int(c.veza) << " " << e.r << e.c;
        }
        for (int d = 0; d < 6; ++d) {
            if ((c.veza & kReleaseBit[d]) == 0) continue;
            for (int k = 0; k < 6; ++k) {
                EXPECT_EQ(K[d][k], 0.0);
                EXPECT_EQ(K[k][d], 0.0);
            }
        }
        ExpectSymmetric(K);
        EXPECT_TRUE(f.msg.entries.empty());
    }
}

TEST(MemberStiffness, CondensedLoadVectorOfAProppedMember) {
    // Uniform q on a member with a hinge at its end: the fixed end takes 5qL/8 and qL^2/8, the
    // hinged end 3qL/8 and no moment.
    const double q = 10, L = 6;
    MemberFixture f;
    const int s = f.member(0, 0, L, 0, kReleaseMomentJ);
    TMatrica66 K;
    ASSERT_EQ(Form_MKe(f.m, s, K), MemberResult::Ok);
    TNizVektor6 F = {{0, q * L / 2, q * L * L / 12, 0, q * L / 2, -q * L * L / 12}};
    ASSERT_TRUE(KondenzacijaMKe(f.m, s, K, F, 1, f.msg));
    EXPECT_NEAR(F[0][1], 5 * q * L / 8, 1e-9);
    EXPECT_NEAR(F[0][2], q * L * L / 8, 1e-9);
    EXPECT_NEAR(F[0][4], 3 * q * L / 8, 1e-9);
    EXPECT_EQ(F[0][5], 0.0);
}

TEST(MemberStiffness, SingularReleasePatternsAreReportedAndFailTheMember) {
    // Both axial ends, both transverse ends, or a member free to turn about one end: a zero
    // pivot. 0x64 cancels only to round-off (EI/L - EI/L), which must still count as zero.
    for (std::uint8_t veza :
         {std::uint8_t(0x90), std::uint8_t(0x48), std::uint8_t(0x64), std::uint8_t(0xFC)}) {
        MemberFixture f;
        const int s = f.member(0, 0, 3.7, 1.3, veza);
        TMatrica66 K;
        TNizVektor6 tempF;
        EXPECT_EQ(Form_MKe_VektOpt(f.m, s, true, K, tempF, f.msg), MemberResult::SingularRelease)
            << int(veza);
        EXPECT_TRUE(f.msg.contains("__Matrica stapa je singularna !"));
        for (const auto& row : K) {
            for (double x : row)
                EXPECT_TRUE(std::isfinite(x));
        }
    }
    // The eliminations done before the zero pivot stay: 0x90 removed u_i, then failed on u_j.
    MemberFixture f;
    const int s = f.member(0, 0, 2, 0, 0x90);
    TMatrica66 K;
    ASSERT_EQ(Form_MKe(f.m, s, K), MemberResult::Ok);
    TNizVektor6 none;
    EXPECT_FALSE(KondenzacijaMKe(f.m, s, K, none, 0, f.msg));
    EXPECT_EQ(K[0][0], 0.0);
    EXPECT_NEAR(K[2][2], 4 * 2e8 * 1e-4 / 2, 1e-6);
}

TEST(MemberStiffness, StableReleasePatternsCondenseWithoutMessage) {
    for (std::uint8_t veza : {std::uint8_t(0x24), std::uint8_t(0xA4), std::uint8_t(0x84),
                              std::uint8_t(0x08), std::uint8_t(0x40), std::uint8_t(0x10)}) {
        MemberFixture f;
        const int s = f.member(1, 2, 4.5, -1, veza);
        TMatrica66 K;
        TNizVektor6 tempF;
        EXPECT_EQ(Form_MKe_VektOpt(f.m, s, true, K, tempF, f.msg), MemberResult::Ok) << int(veza);
        EXPECT_TRUE(f.msg.entries.empty());
    }
}

TEST(MemberStiffness, BeamRotationOfAMemberAt30Degrees) {
    const double L = 5, a = kPi / 6, c = std::cos(a), s = std::sin(a);
    MemberFixture f;
    const int m = f.member(1, 1, 1 + L * c, 1 + L * s);
    // Local x (1, 0) is the member direction, local y (0, 1) is (-s, c) globally.
    const TVektor6 local = {1, 0, 7, 0, 1, -3};
    const TVektor6 global = getVectorTransformationBeamCS(f.m, m, local, true);
    const TVektor6 expected = {c, s, 7, -s, c, -3};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(global[i], expected[i], 1e-12) << i;
    const TVektor6 back = getVectorTransformationBeamCS(f.m, m, global, false);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(back[i], local[i], 1e-12) << i;

    // Global stiffness of the inclined member: k_XX = EA/L c^2 + 12EI/L^3 s^2,
    // k_XY = (EA/L - 12EI/L^3) c s, k_Xfi = -6EI/L^2 s.
    const double EA = 2e8 * 0.01, EI = 2e8 * 1e-4;
    TMatrica66 K, Te;
    TNizVektor6 none;
    ASSERT_EQ(Form_MKe(f.m, m, K), MemberResult::Ok);
    ASSERT_EQ(TransformIntoGlobalCoordSystem(f.m, m, K, Te, none), MemberResult::Ok);
    EXPECT_NEAR(K[0][0], EA / L * c * c + 12 * EI / (L * L * L) * s * s, 1e-6);
    EXPECT_NEAR(K[0][1], (EA / L - 12 * EI / (L * L * L)) * c * s, 1e-6);
    EXPECT_NEAR(K[0][2], -6 * EI / (L * L) * s, 1e-6);
    ExpectSymmetric(K);
}

TEST(MemberStiffness, VerticalMemberAngles) {
    struct Case {
        double dx, dy, angle;
    };
    const std::vector<Case> cases = {
        {0, 3, kPi / 2}, {0, -3, -kPi / 2}, {1e-12, 3, kPi / 2}, {-1e-12, -3, -kPi / 2},
        {3, 0, 0},       {-3, 0, kPi},      {2, 2, kPi / 4},
    };
    for (const Case& c : cases) {
        MemberGeometry g;
        g.dx = c.dx;
        g.dy = c.dy;
        EXPECT_NEAR(MemberAngle(g), c.angle, 1e-15) << c.dx << " " << c.dy;
    }
}

TEST(MemberStiffness, RotatedNodalSystemAtOneEnd) {
    // Joint JJ's nodal system turned by the member angle: nodal components there are the local
    // ones; JI keeps the global system.
    const double a = kPi / 6, c = std::cos(a), s = std::sin(a);
    MemberFixture f;
    const int i = f.joint(0, 0);
    const int j = f.joint(4 * c, 4 * s, a);
    f.m.Konstrukcija.Stap.emplace_back(i, j, 0, 0);
    const TVektor6 local = {1, 2, 3, 4, 5, 6};
    const TVektor6 nodal = getVectorTransformationNodalCS(f.m, 0, local, true);
    const TVektor6 expected = {c * 1 - s * 2, s * 1 + c * 2, 3, 4, 5, 6};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(nodal[k], expected[k], 1e-12) << k;
    const TVektor6 back = getVectorTransformationNodalCS(f.m, 0, nodal, false);
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(back[k], local[k], 1e-12) << k;

    // A rigid translation (dX, dY), written in each joint's own nodal system, strains nothing.
    TMatrica66 K;
    TNizVektor6 loads;
    ASSERT_EQ(Form_MKe_VektOpt(f.m, 0, false, K, loads, f.msg), MemberResult::Ok);
    const double dX = 0.3, dY = -0.2;
    const TVektor6 rigid = {dX, dY, 0, c * dX + s * dY, -s * dX + c * dY, 0};
    const TVektor6 force = Multiply6(K, rigid);
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(force[k], 0.0, 1e-6) << k;
}

TEST(MemberStiffness, LoadVectorsFollowTheMatrixIntoTheNodalSystem) {
    // Uniform local transverse q on a member at 30 degrees, global nodal systems: the nodal
    // load at JI is (qL/2)(-s, c) and the moments are unchanged.
    const double q = 4, L = 3, a = kPi / 6, c = std::cos(a), s = std::sin(a);
    MemberFixture f;
    const int m = f.member(0, 0, L * c, L * s);
    f.load(m, Distributed(1, q, q));
    TMatrica66 K;
    TNizVektor6 tempF;
    ASSERT_EQ(Form_MKe_VektOpt(f.m, m, true, K, tempF, f.msg), MemberResult::Ok);
    ASSERT_EQ(tempF.size(), 1u);
    EXPECT_NEAR(tempF[0][0], -s * q * L / 2, 1e-12);
    EXPECT_NEAR(tempF[0][1], c * q * L / 2, 1e-12);
    EXPECT_NEAR(tempF[0][2], q * L * L / 12, 1e-12);
    EXPECT_NEAR(tempF[0][5], -q * L * L / 12, 1e-12);
    // Without loads the vectors come back empty (the modal analysis).
    ASSERT_EQ(Form_MKe_VektOpt(f.m, m, false, K, tempF, f.msg), MemberResult::Ok);
    EXPECT_TRUE(tempF.empty());
}

TEST(MemberStiffness, MembersThatCannotBeAnalysedAreRefusedWithoutArithmetic) {
    struct Case {
        const char* what;
        void (*spoil)(TModel&);
        MemberResult expected;
    };
    const std::vector<Case> cases = {
        {"zero length", [](TModel& m) { m.Konstrukcija.Cvor[1] = TCvor(0, 0); },
         MemberResult::ZeroLength},
        {"E zero", [](TModel& m) { m.TipStapa[0].E = 0; }, MemberResult::InvalidSection},
        {"A negative", [](TModel& m) { m.TipStapa[0].A = -1; }, MemberResult::InvalidSection},
        {"I NaN", [](TModel& m) { m.TipStapa[0].I = std::nan(""); }, MemberResult::InvalidSection},
        {"type index", [](TModel& m) { m.Konstrukcija.Stap[0].BrTipaStapa = 3; },
         MemberResult::InvalidMember},
        {"joint index", [](TModel& m) { m.Konstrukcija.Stap[0].JJ = 9; },
         MemberResult::InvalidMember},
        {"load index", [](TModel& m) { m.Konstrukcija.Stap[0].PridruzenoOpterecenje = {5}; },
         MemberResult::InvalidMember},
    };
    for (const Case& c : cases) {
        MemberFixture f;
        f.member(0, 0, 3, 0);
        c.spoil(f.m);
        TMatrica66 K;
        TNizVektor6 tempF;
        EXPECT_EQ(Form_MKe_VektOpt(f.m, 0, true, K, tempF, f.msg), c.expected) << c.what;
        EXPECT_EQ(f.msg.count(MessageKind::Error), 1) << c.what;
        EXPECT_TRUE(tempF.empty());
        for (const auto& row : K) {
            for (double x : row)
                EXPECT_EQ(x, 0.0) << c.what;
        }
    }
    MemberFixture f;
    TMatrica66 K;
    EXPECT_EQ(Form_MKe(f.m, 0, K), MemberResult::InvalidMember);
    EXPECT_EQ(Form_MKe(f.m, -1, K), MemberResult::InvalidMember);
}

}  // namespace
}  // namespace vamora::test
