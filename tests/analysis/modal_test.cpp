#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "analysis/modal_analysis.h"
#include "analysis/modal_fixture.h"
#include "analysis/modal_stiffness.h"
#include "analysis/subspace_iteration.h"
#include "model/counting_progress.h"
#include "model/recording_messages.h"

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
    // A cantilever inclined at 45 degrees with equal masses m in x and y at its tip: in
    // global axes its tip stiffness is [[a, b], [b, a]] with a = (EA/L + 3EI/L^3)/2 and
    // b = (EA/L - 3EI/L^3)/2, so its soft bending mode (1, -1), lambda = 3EI/(m L^3), is
    // M-orthogonal to the mass vector m (1, 1), which is its axial mode. Beside it a vertical
    // cantilever (horizontal mass only) of 3EI/h^3 between the two. With one mode asked the
    // subspace has two vectors: the mass vector and the unit vector of the largest mass to
    // stiffness ratio, the vertical cantilever's tip. Neither has a part of the bending mode,
    // so the iteration finds the vertical cantilever and misses the lower bending mode.
    MassFrame f;
    const int tip = f.joint(3, 3);
    f.member(f.joint(0, 0, 1, 1, 1), tip);
    f.mass(tip, 10, 10);
    const int top = f.joint(10, 3);
    f.member(f.joint(10, 0, 1, 1, 1), top);
    f.mass(top, 10);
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

/// The free stiffness and the lumped mass of a model as dense matrices in the user's equation
/// numbers, for an eigen solution that owes nothing to the subspace iteration.
struct DenseSystem {
    ModalSystem sys;
    Eigen::MatrixXd K, M;
    explicit DenseSystem(MassFrame& f) {
        EXPECT_TRUE(PrepareModalSystem(f.m, sys));
        EXPECT_TRUE(AssembleModalStiffness(f.m, sys, f.msg));
        const int n = sys.counts.nFree;
        K.resize(n, n);
        M = Eigen::MatrixXd::Zero(n, n);
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b)
                K(a, b) = sys.K.Get(sys.pos[static_cast<std::size_t>(a)],
                                    sys.pos[static_cast<std::size_t>(b)]);
        const auto md = AssembleMassDiagonal(f.m, sys.ID, n);
        for (int a = 0; a < n; ++a)
            M(a, a) = md[static_cast<std::size_t>(a)];
    }
    Eigen::VectorXd Mode(const TModel& m, std::size_t k) const {
        const auto v = ModeVector(m, sys, k);
        return Eigen::Map<const Eigen::VectorXd>(v.data(), static_cast<Eigen::Index>(v.size()));
    }
};

/// A frame of `storeys` x `bays` with slender columns, beams hinged at one end on every other
/// storey and a diagonal brace in the first bay of every third storey; heavy masses on every
/// DOF of the upper joints give the low circular frequencies of real buildings (omega^2 of a
/// few 1/s^2), where an absolute tolerance on the eigenvalues is far too loose.
void IrregularSoftFrame(MassFrame& f, int bays, int storeys, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    f.type(0, 2.1e8, 0.004, 3e-5);   // column
    f.type(1, 3e7, 0.06, 4.5e-4);    // beam
    f.type(2, 2.1e8, 0.0015, 1e-7);  // brace
    std::vector<std::vector<int>> id(static_cast<std::size_t>(storeys + 1));
    for (int s = 0; s <= storeys; ++s)
        for (int b = 0; b <= bays; ++b) {
            const double x = 4.0 * b + 1.3 * b * b * 0.1, y = 3.0 * s + 0.4 * (s > 0);
            const std::uint8_t r = s == 0 ? 1 : 0;
            id[static_cast<std::size_t>(s)].push_back(f.joint(x, y, r, r, r));
        }
    auto at = [&](int s, int b) {
        return id[static_cast<std::size_t>(s)][static_cast<std::size_t>(b)];
    };
    for (int s = 1; s <= storeys; ++s) {
        for (int b = 0; b <= bays; ++b) {
            f.member(at(s - 1, b), at(s, b), 0);
            if (b > 0) f.member(at(s, b - 1), at(s, b), 1, s % 2 == 0 ? kReleaseMomentJ : 0);
            f.mass(at(s, b), 60 + 90 * u(rng), 60 + 90 * u(rng), 5 + 10 * u(rng));
        }
        if (s % 3 == 0) f.member(at(s - 1, 0), at(s, 1), 2, kReleaseMomentI | kReleaseMomentJ);
    }
}

TEST(Modal, ModeShapesMatchTheDenseSolutionOnSoftIrregularFrames) {
    // Every mode shape within 1e-6 of the exact one, relative to its largest component, and
    // every eigenvalue within 1e-10: the modes are well separated, so the shapes are unique
    // up to their sign.
    struct Case {
        int bays, storeys, modes;
        unsigned seed;
    };
    for (const Case c : {Case{3, 12, 6, 3u}, Case{4, 9, 3, 11u}, Case{2, 15, 8, 5u}}) {
        MassFrame f;
        IrregularSoftFrame(f, c.bays, c.storeys, c.seed);
        f.m.Sistem.BrojModova = c.modes;
        ASSERT_TRUE(ModalAnalysis(f.m, f.msg, f.progress)) << f.msg.last();
        const DenseSystem d(f);
        const Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> es(d.K, d.M);
        const auto& r = *f.m.ModalResults;
        ASSERT_EQ(r.MFoundModes, c.modes);
        EXPECT_LT(es.eigenvalues()(0), 50.0) << "the frame is meant to be soft";
        for (std::size_t k = 0; k < static_cast<std::size_t>(c.modes); ++k) {
            const auto ki = static_cast<Eigen::Index>(k);
            const double exact = es.eigenvalues()(ki);
            EXPECT_NEAR(r.VALUES[k], exact, 1e-10 * exact) << c.seed << " mode " << k;
            ASSERT_GT(es.eigenvalues()(ki + 1) / exact, 1 + 1e-3) << "modes meant to be apart";
            Eigen::VectorXd ref = es.eigenvectors().col(ki);
            const Eigen::VectorXd phi = d.Mode(f.m, k);
            if (ref.dot(d.M * phi) < 0) ref = -ref;
            EXPECT_LT((phi - ref).lpNorm<Eigen::Infinity>(), 1e-6 * ref.lpNorm<Eigen::Infinity>())
                << c.seed << " mode " << k;
        }
        EXPECT_TRUE(r.MaxError <= 1e-12) << r.MaxError;
        EXPECT_EQ(f.msg.count(MessageKind::Warning), 0) << f.msg.last();
    }
}

TEST(Modal, RepeatedAndCloseEigenvaluesSpanTheExactSubspace) {
    // Two separate portal frames, the second a copy of the first with its masses scaled by
    // 1 + delta: every eigenvalue comes in a pair that is repeated (delta = 0) or close, and
    // within a pair the shapes are not unique. Each computed shape must lie in the span of the
    // exact pair: phi - P phi = 0 with the M-orthogonal projector P = V V^T M.
    for (double delta : {0.0, 1e-9, 1e-6}) {
        MassFrame f(2.1e8, 0.006, 5e-5);
        for (int copy = 0; copy < 2; ++copy) {
            const double x0 = 20.0 * copy, s = copy == 0 ? 1.0 : 1 + delta;
            int left = f.joint(x0, 0, 1, 1, 1), right = f.joint(x0 + 6, 0, 1, 1, 1);
            for (int storey = 1; storey <= 3; ++storey) {
                const int l = f.joint(x0, 3.0 * storey), r = f.joint(x0 + 6, 3.0 * storey);
                f.member(left, l);
                f.member(right, r);
                f.member(l, r);
                f.mass(l, 40 * s, 30 * s, 4 * s);
                f.mass(r, 40 * s, 30 * s, 4 * s);
                left = l;
                right = r;
            }
        }
        f.m.Sistem.BrojModova = 6;
        ASSERT_TRUE(ModalAnalysis(f.m, f.msg, f.progress)) << f.msg.last();
        const DenseSystem d(f);
        const Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> es(d.K, d.M);
        const auto& r = *f.m.ModalResults;
        ASSERT_EQ(r.MFoundModes, 6);
        for (std::size_t k = 0; k < 6; ++k) {
            const auto pair = static_cast<Eigen::Index>(k / 2 * 2);
            ASSERT_LT(es.eigenvalues()(pair + 1) / es.eigenvalues()(pair), 1 + 1e-5);
            ASSERT_GT(es.eigenvalues()(pair + 2) / es.eigenvalues()(pair + 1), 1 + 1e-3);
            EXPECT_NEAR(r.VALUES[k], es.eigenvalues()(static_cast<Eigen::Index>(k)),
                        1e-10 * r.VALUES[k])
                << delta << " " << k;
            const Eigen::MatrixXd V = es.eigenvectors().middleCols(pair, 2);
            const Eigen::VectorXd phi = d.Mode(f.m, k);
            const Eigen::VectorXd off = phi - V * (V.transpose() * (d.M * phi));
            EXPECT_LT(off.lpNorm<Eigen::Infinity>(), 1e-6 * phi.lpNorm<Eigen::Infinity>())
                << delta << " mode " << k;
            for (std::size_t j = 0; j < k; ++j)  // and the pair's two shapes are M-orthogonal
                EXPECT_NEAR(phi.dot(d.M * d.Mode(f.m, j)), 0.0, 1e-9) << k << " " << j;
        }
    }
}

TEST(Modal, ShiftedPassesKeepTheLowestModes) {
    // K = Q diag(lambda) Q^T with a random orthogonal Q and lambda_v = 10 (1 + 0.2 v), M = I:
    // the eigenpairs are (lambda_v, Q e_v). Once the estimates settle the iteration moves its
    // origin to (lambda_1 + lambda_4) / 2, which lies closer to lambda_1 than lambda_9 does,
    // so the shifted passes must still return the lowest four pairs, each Ritz value with its
    // own vector and K0 = phi^T K phi.
    const int n = 30, p = 4;
    std::srand(5);
    const Eigen::HouseholderQR<Eigen::MatrixXd> qr(Eigen::MatrixXd::Random(n, n));
    const Eigen::MatrixXd Q = qr.householderQ();
    Eigen::VectorXd d(n);
    for (int i = 0; i < n; ++i)
        d(i) = 10.0 * (1 + 0.2 * i);
    const Eigen::MatrixXd K = Q * d.asDiagonal() * Q.transpose();
    Eigen::LDLT<Eigen::MatrixXd> factor(K);
    std::vector<double> origins;
    const BlockSolver solve = [&](double* block, int cols) {
        for (int c = 0; c < cols; ++c) {
            Eigen::Map<Eigen::VectorXd> x(block + c * n, n);
            x = factor.solve(Eigen::VectorXd(x));
        }
    };
    const ShiftSolver shift = [&](double mu, int maxBelow) {
        if ((d.array() < mu).count() > maxBelow) return false;
        factor.compute(K - mu * Eigen::MatrixXd::Identity(n, n));
        origins.push_back(mu);
        return true;
    };
    CountingProgress progress;
    const auto r = SubspaceIteration(n, std::vector<double>(n, 1.0), p, solve, progress, {}, shift);
    ASSERT_EQ(r.status, SubspaceStatus::Ok);
    EXPECT_TRUE(r.converged);
    ASSERT_EQ(origins.size(), 1u);
    EXPECT_EQ(r.shift, origins[0]);
    EXPECT_NEAR(r.shift, (d(0) + d(p - 1)) / 2, 0.1 * d(0));
    ASSERT_EQ(r.m, p);
    for (int j = 0; j < p; ++j) {
        const auto u = static_cast<std::size_t>(j);
        EXPECT_NEAR(r.values[u], d(j), 1e-11 * d(j)) << j;
        EXPECT_NEAR(r.K0[u], d(j), 1e-9 * d(j)) << j;
        const Eigen::Map<const Eigen::VectorXd> phi(r.modes.data() + j * n, n);
        EXPECT_NEAR(std::fabs(phi.dot(Q.col(j))), 1.0, 1e-10) << j;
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
