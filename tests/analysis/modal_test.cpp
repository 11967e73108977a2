#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analysis/modal_analysis.h"
#include "analysis/modal_fixture.h"
#include "analysis/modal_stiffness.h"
#include "analysis/subspace_iteration.h"

#ifdef VAMORA_HAVE_EIGEN
#include <Eigen/Dense>
#endif

namespace vamora {
namespace {

using test::MassFrame;
constexpr double kPi = std::numbers::pi;

/// Mode k of the model as a vector over the free equations (user numbering).
std::vector<double> ModeVector(const TModel& m, const ModalSystem& sys, std::size_t k) {
    std::vector<double> phi(static_cast<std::size_t>(sys.counts.nFree), 0.0);
    for (std::size_t j = 0; j < m.Konstrukcija.Cvor.size(); ++j) {
        const auto& c = m.Konstrukcija.Cvor[j];
        const double v[3] = {c.modx[k], c.mody[k], c.modfi[k]};
        for (std::size_t d = 0; d < 3; ++d) {
            const int e = sys.ID[d][j];
            if (e < sys.counts.nFree) phi[static_cast<std::size_t>(e)] = v[d];
        }
    }
    return phi;
}

TEST(Modal, SingleStoreyShearFrameAndCantileverPeriods) {
    const double E = 2e8, I = 1e-4, h = 3.0, mass = 10.0;
    {
        // Portal with rigid floor (top rotations restrained): k = 2 * 12 E I / h^3.
        MassFrame f(E, 0.01, I);
        const int a = f.joint(0, 0, 1, 1, 1), b = f.joint(6, 0, 1, 1, 1);
        const int c = f.joint(0, h, 0, 0, 1), d = f.joint(6, h, 0, 0, 1);
        f.member(a, c);
        f.member(b, d);
        f.member(c, d);
        f.mass(c, mass / 2);
        f.mass(d, mass / 2);
        f.m.Sistem.BrojModova = 1;
        ASSERT_TRUE(ModalAnalysis(f.m, f.msg, f.progress)) << f.msg.last();
        const double k = 2 * 12 * E * I / (h * h * h);
        const auto& r = *f.m.ModalResults;
        ASSERT_EQ(r.MFoundModes, 1);
        EXPECT_EQ(r.BrDodMod, 1);
        EXPECT_EQ(r.SSKMASA, 2);
        EXPECT_NEAR(PeriodOf(r.VALUES[0]), 2 * kPi * std::sqrt(mass / k), 1e-9);
        // Sway mode: both floor joints move together by 1/sqrt(m).
        EXPECT_NEAR(std::fabs(f.m.Konstrukcija.Cvor[2].modx[0]), 1 / std::sqrt(mass), 1e-9);
        EXPECT_NEAR(f.m.Konstrukcija.Cvor[2].modx[0], f.m.Konstrukcija.Cvor[3].modx[0], 1e-12);
        for (int j : {a, b}) {
            const auto& cv = f.m.Konstrukcija.Cvor[static_cast<std::size_t>(j)];
            EXPECT_EQ(cv.modx[0], 0.0);
            EXPECT_EQ(cv.mody[0], 0.0);
            EXPECT_EQ(cv.modfi[0], 0.0);
        }
        EXPECT_EQ(f.m.Konstrukcija.Cvor[2].modfi[0], 0.0);  // restrained rotation
        EXPECT_TRUE(f.m.Sistem.ProracunatModalSistem);
        EXPECT_EQ(f.msg.count(MessageKind::Warning), 0) << f.msg.last();
    }
    {
        // Cantilever with a tip mass, free tip rotation without inertia: k = 3 E I / L^3.
        MassFrame f(E, 0.01, I);
        const int a = f.joint(0, 0, 1, 1, 1), b = f.joint(0, h);
        f.member(a, b);
        f.mass(b, mass);
        f.m.Sistem.BrojModova = 1;
        ASSERT_TRUE(ModalAnalysis(f.m, f.msg, f.progress)) << f.msg.last();
        const double k = 3 * E * I / (h * h * h);
        EXPECT_NEAR(f.m.ModalResults->VALUES[0], k / mass, 1e-9 * k / mass);
        EXPECT_EQ(f.m.ModalResults->SSKMASA, 1);
    }
}

TEST(Modal, TwoStoreyShearBuildingClosedForm) {
    // Equal floor masses m and storey stiffnesses k:
    // lambda = (k/m)(3 -+ sqrt 5)/2, phi2/phi1 = (1 +- sqrt 5)/2, phi^T M phi = 1.
    const double E = 2e8, I = 2e-4, h = 3.5, mass = 20.0;
    MassFrame f(E, 0.02, I);
    test::ShearBuilding(f, {mass, mass}, h);
    f.m.Sistem.BrojModova = 2;
    ASSERT_TRUE(ModalAnalysis(f.m, f.msg, f.progress)) << f.msg.last();
    const double k = 12 * E * I / (h * h * h);
    const auto& r = *f.m.ModalResults;
    ASSERT_EQ(r.MFoundModes, 2);
    const double s5 = std::sqrt(5.0);
    const double lambda[2] = {k / mass * (3 - s5) / 2, k / mass * (3 + s5) / 2};
    const double ratio[2] = {(1 + s5) / 2, (1 - s5) / 2};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(r.VALUES[i], lambda[i], 1e-9 * lambda[i]) << i;
        const double p1 = f.m.Konstrukcija.Cvor[1].modx[i], p2 = f.m.Konstrukcija.Cvor[2].modx[i];
        EXPECT_NEAR(p2 / p1, ratio[i], 1e-9) << i;
        EXPECT_NEAR(mass * (p1 * p1 + p2 * p2), 1.0, 1e-12) << i;
        EXPECT_NEAR(r.M0[i], 1.0, 1e-12);
        EXPECT_NEAR(r.K0[i], lambda[i], 1e-9 * lambda[i]);
    }
    // Orthogonality in M.
    const auto& c = f.m.Konstrukcija.Cvor;
    EXPECT_NEAR(mass * (c[1].modx[0] * c[1].modx[1] + c[2].modx[0] * c[2].modx[1]), 0.0, 1e-12);
    // A second run on the same model gives the same results.
    const auto first = r.VALUES;
    ASSERT_TRUE(ModalAnalysis(f.m, f.msg, f.progress));
    EXPECT_EQ(f.m.ModalResults->VALUES, first);
}

TEST(Modal, NumberOfModesAndSubspaceSize) {
    struct Case {
        int p, c, q;
    };
    for (Case x : {Case{1, 2, 2}, Case{10, 30, 18}, Case{10, 12, 12}, Case{10, 6, 6}, Case{3, 0, 0},
                   Case{1, 1, 1}})
        EXPECT_EQ(SubspaceSize(x.p, x.c), x.q) << x.p << " " << x.c;
    for (auto [text, old, want] :
         {std::tuple{"0", 4, 1}, {"99999", 4, 32767}, {"7", 4, 7}, {"x", 4, 4}, {"", 9, 9}})
        EXPECT_EQ(NumberOfModesFromText(text, old), want) << text;
}

TEST(Modal, AskingForMoreModesThanMassDofsSaysHowManyExist) {
    // A three-storey shear building has three lateral mass degrees of freedom and so exactly
    // three modes, whatever number is asked for.
    struct Case {
        int asked, stored;
        bool warns;
    };
    for (Case c : {Case{2, 2, false}, Case{3, 3, false}, Case{30, 3, true}}) {
        MassFrame f;
        test::ShearBuilding(f, {10, 10, 10}, 3);
        f.m.Sistem.BrojModova = c.asked;
        ASSERT_TRUE(ModalAnalysis(f.m, f.msg, f.progress)) << f.msg.last();
        EXPECT_EQ(f.m.ModalResults->MFoundModes, c.stored) << c.asked;
        EXPECT_EQ(f.msg.contains(std::to_string(c.asked) +
                                 " modes were asked for, but the masses act in 3 degrees of "
                                 "freedom: 3 modes were computed."),
                  c.warns)
            << c.asked << ": " << f.msg.last();
    }
}

TEST(Modal, RefusalsAndFailuresLeaveNoNewResults) {
    struct Case {
        const char* what;
        void (*build)(MassFrame&);
        MessageKind kind;
        const char* text;  // expected message (prefix)
    };
    const Case cases[] = {
        {"no mass", [](MassFrame& f) { f.member(f.joint(0, 0, 1, 1, 1), f.joint(0, 3)); },
         MessageKind::Warning, "There is no applied mass!"},
        {"mass only on restrained directions",
         [](MassFrame& f) {
             const int b = f.joint(0, 3, 1, 1, 1);
             f.member(f.joint(0, 0, 1, 1, 1), b);
             f.mass(b, 5, 5, 5);
         },
         MessageKind::Warning, "Greska pri formiranju pocetnog vectora"},
        {"soft member: pivot below 0.01",
         [](MassFrame& f) {
             f.type(0, 1e-3, 1e-3, 1e-3);
             const int b = f.joint(0, 3);
             f.member(f.joint(0, 0, 1, 1, 1), b);
             f.mass(b, 5);
         },
         MessageKind::Error, "System of equations cannot be solved because of singularity"},
        {"member whose releases cannot be condensed (both axial ends)",
         [](MassFrame& f) {
             const int b = f.joint(0, 3);
             f.member(f.joint(0, 0, 1, 1, 1), b, 0, 0x90);
             f.mass(b, 5);
         },
         MessageKind::Information, "__Matrica stapa je singularna !"},
    };
    for (const Case& c : cases) {
        MassFrame f;
        c.build(f);
        f.m.ModalResults = TModalResults{};
        f.m.ModalResults->VALUES = {123.0};
        EXPECT_FALSE(ModalAnalysis(f.m, f.msg, f.progress)) << c.what;
        EXPECT_FALSE(f.m.Sistem.PrModalOK) << c.what;
        ASSERT_FALSE(f.msg.entries.empty()) << c.what;
        EXPECT_EQ(f.msg.entries.back().kind, c.kind) << c.what << ": " << f.msg.last();
        EXPECT_EQ(f.msg.entries.back().text.rfind(c.text, 0), 0u) << f.msg.last();
        EXPECT_EQ(f.m.ModalResults->VALUES, std::vector<double>{123.0}) << c.what;
    }
    // Stop: no message, no results.
    MassFrame f;
    test::ShearBuilding(f, {10, 10, 10}, 3);
    f.progress.stopAfterSteps = 2;
    EXPECT_FALSE(ModalAnalysis(f.m, f.msg, f.progress));
    EXPECT_TRUE(f.msg.entries.empty());
    EXPECT_FALSE(f.m.ModalResults.has_value());
}

TEST(Modal, SturmCountFindsAModeTheSubspaceMissed) {
    // Three separate cantilevers with tip masses; the starting vectors touch only the first two,
    // so the softest (third) cantilever never enters the subspace.
    MassFrame f;
    const double h[3] = {3.0, 3.2, 6.0};
    for (double len : h) {
        const int b = f.joint(0, len);
        f.member(f.joint(0, 0, 1, 1, 1), b);
        f.mass(b, 10);
    }
    f.m.Sistem.BrojModova = 1;
    ASSERT_TRUE(ModalAnalysis(f.m, f.msg, f.progress)) << f.msg.last();
    EXPECT_TRUE(f.msg.contains("Modes may be missing below " +
                               [&] {
                                   char b[32];
                                   std::snprintf(b, sizeof b, "%.6f",
                                                 PeriodOf(f.m.ModalResults->VALUES[0]));
                                   return std::string(b);
                               }() +
                               " s"))
        << f.msg.last() << " " << f.m.ModalResults->VALUES[0];
}

#ifdef VAMORA_HAVE_EIGEN
TEST(Modal, RandomFramesAgainstDenseGeneralizedEigenSolution) {
    for (unsigned seed : {1u, 7u, 42u}) {
        MassFrame f;
        test::RandomFrame(f, seed, 3, 4);
        f.m.Sistem.BrojModova = 6;
        ASSERT_TRUE(ModalAnalysis(f.m, f.msg, f.progress)) << f.msg.last();
        ModalSystem sys;
        ASSERT_TRUE(PrepareModalSystem(f.m, sys));
        ASSERT_TRUE(AssembleModalStiffness(f.m, sys, f.msg));
        const int n = sys.counts.nFree;
        Eigen::MatrixXd K(n, n), M = Eigen::MatrixXd::Zero(n, n);
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b)
                K(a, b) = sys.K.Get(sys.pos[static_cast<std::size_t>(a)],
                                    sys.pos[static_cast<std::size_t>(b)]);
        const auto md = AssembleMassDiagonal(f.m, sys.ID, n);
        for (int a = 0; a < n; ++a)
            M(a, a) = md[static_cast<std::size_t>(a)];
        Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> es(K, M);
        const auto& r = *f.m.ModalResults;
        ASSERT_EQ(r.MFoundModes, 6);
        std::vector<Eigen::VectorXd> phi;
        for (std::size_t k = 0; k < 6; ++k) {
            const double exact = es.eigenvalues()(static_cast<Eigen::Index>(k));
            EXPECT_NEAR(r.VALUES[k], exact, 1e-6 * exact) << "seed " << seed << " mode " << k;
            const auto v = ModeVector(f.m, sys, k);
            phi.push_back(Eigen::Map<const Eigen::VectorXd>(v.data(), n));
            // Residual of K phi = lambda M phi relative to K phi.
            const Eigen::VectorXd res = K * phi[k] - r.VALUES[k] * (M * phi[k]);
            EXPECT_LT(res.norm(), 1e-2 * (K * phi[k]).norm()) << seed << " " << k;
        }
        for (std::size_t a = 0; a < 6; ++a)
            for (std::size_t b = 0; b < 6; ++b)
                EXPECT_NEAR(phi[a].dot(M * phi[b]), a == b ? 1.0 : 0.0, 1e-4) << a << " " << b;
        EXPECT_FALSE(f.msg.contains("Modes may be missing below"));
    }
}

TEST(Modal, IterationLimitKeepsEigenvaluesPairedWithTheirVectors) {
    // Clustered eigenvalues (1e6 .. 1.05e6) in a random basis converge far slower than 101
    // passes with the absolute tolerance of 0.01.
    const int n = 12;
    Eigen::MatrixXd A = Eigen::MatrixXd::Random(n, n);
    const Eigen::HouseholderQR<Eigen::MatrixXd> qr(A);
    const Eigen::MatrixXd Q = qr.householderQ();
    Eigen::VectorXd d(n);
    for (int i = 0; i < n; ++i)
        d(i) = 1e6 * (1 + 0.005 * i);
    const Eigen::MatrixXd K = Q * d.asDiagonal() * Q.transpose();
    const Eigen::LLT<Eigen::MatrixXd> llt(K);
    const std::vector<double> md(n, 1.0);
    CountingProgress progress;
    const auto r = SubspaceIteration(
        n, md, 1,
        [&](double* block, int cols) {
            for (int c = 0; c < cols; ++c) {
                Eigen::Map<Eigen::VectorXd> x(block + c * n, n);
                x = llt.solve(Eigen::VectorXd(x));
            }
        },
        progress);
    ASSERT_EQ(r.status, SubspaceStatus::Ok);
    EXPECT_FALSE(r.converged);
    EXPECT_EQ(r.iterations, 101);
    ASSERT_EQ(r.m, 1);
    const Eigen::Map<const Eigen::VectorXd> phi(r.modes.data(), n);
    EXPECT_NEAR(phi.squaredNorm(), 1.0, 1e-12);
    EXPECT_NEAR(phi.dot(K * phi), r.values[0], 1e-9 * r.values[0]);  // Rayleigh quotient
    EXPECT_NEAR(r.K0[0], r.values[0], 1e-9 * r.values[0]);
    EXPECT_GE(r.values[0], d(0));  // a Ritz value is an upper bound
}
#endif

}  // namespace
}  // namespace vamora
