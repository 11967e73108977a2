// The structure templates carry load as the structures they stand for: reactions and member
// forces of statically clear cases checked against hand formulas.

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/static_run.h"
#include "analysis_builder.h"
#include "model/counting_progress.h"
#include "model/generators.h"
#include "model/recording_messages.h"

namespace vamora {
namespace {

constexpr double E = 2e8, A = 0.01, I = 1e-4;  // kN/m2, m2, m4

test::Builder Generated(TemplateKind kind, int spans, int storeys, double L, double H) {
    test::Builder b;
    b.Type(E, A, I);
    RecordingMessages msg;
    EXPECT_TRUE(GenerateTemplate(b.m, {kind, spans, storeys, L, H}, msg)) << msg.last();
    return b;
}

void RunStatic(TModel& m) {
    RecordingMessages msg;
    CountingProgress progress;
    ASSERT_TRUE(StaticAnalysis(m, msg, progress)) << msg.last();
    EXPECT_TRUE(msg.entries.empty()) << msg.last();
}

TEST(GeneratedStructures, TrussCarriesPanelLoadByAxialForcesOnly) {
    // Two panels of L = 4 m, H = 3 m: bottom 0, 1, 2; top 3 at (2, 3) and 4 at (6, 3). P at the
    // middle bottom joint. Joint 0: N03 sin = -R, N01 = -N03 cos; section at joint 1:
    // N34 H = -R L.
    const double P = 12, L = 4, H = 3, d = std::sqrt(13.0);
    test::Builder b = Generated(TemplateKind::Truss, 2, 1, L, H);
    b.JointLoad(1, 0, 0, -P);
    RunStatic(b.m);
    const double R = P / 2, nDiag = -R * d / H, nBottom = R * (L / 2) / H, nTop = -R * L / H;
    // Members: bottom 0-1, 1-2; top 3-4; diagonals 0-3, 1-4; 1-3, 2-4.
    const double expected[7] = {nBottom, nBottom, nTop, nDiag, -nDiag, -nDiag, nDiag};
    for (std::size_t k = 0; k < 7; ++k) {
        const TVektor6& F = b.m.Konstrukcija.Stap[k].Fres[0];
        EXPECT_NEAR(F[0], expected[k], 1e-9) << "member " << k;
        EXPECT_NEAR(F[3], expected[k], 1e-9) << "member " << k;
        for (int e : {1, 2, 4, 5})
            EXPECT_NEAR(F[static_cast<std::size_t>(e)], 0, 1e-9) << "member " << k;
    }
    const auto& j = b.m.Konstrukcija.Cvor;
    EXPECT_NEAR(j[0].ReaktSilaY[0], R, 1e-9);
    EXPECT_NEAR(j[2].ReaktSilaY[0], R, 1e-9);
    EXPECT_NEAR(j[0].ReaktSilaX[0], 0, 1e-9);
}

TEST(GeneratedStructures, PinnedPortalSharesALateralLoadEqually) {
    // One span of 6 m, one storey of 3 m; F shared by the two top joints. The load is
    // antisymmetric on a symmetric frame, so each base takes F/2 horizontally; the overturning
    // moment F h is carried by +-F h / L.
    const double F = 10, L = 6, h = 3;
    test::Builder b = Generated(TemplateKind::MultiStoreyFrame, 1, 1, L, h);
    b.JointLoad(2, 0, F / 2, 0);
    b.JointLoad(3, 0, F / 2, 0);
    RunStatic(b.m);
    const auto& j = b.m.Konstrukcija.Cvor;
    EXPECT_NEAR(j[0].ReaktSilaX[0], -F / 2, 1e-9);
    EXPECT_NEAR(j[1].ReaktSilaX[0], -F / 2, 1e-9);
    EXPECT_NEAR(j[0].ReaktSilaY[0], -F * h / L, 1e-9);
    EXPECT_NEAR(j[1].ReaktSilaY[0], F * h / L, 1e-9);
}

TEST(GeneratedStructures, TwoSpanBeamMiddleSupportTakesFiveEighthsOfTheLoad) {
    // Two equal spans under q: end reactions 3qL/8, middle 10qL/8.
    const double q = 8, L = 5;
    test::Builder b = Generated(TemplateKind::ContinualBeam, 2, 1, L, 1);
    b.Distributed(0, 0, -q, -q, 3);
    b.Distributed(1, 0, -q, -q, 3);
    RunStatic(b.m);
    const auto& j = b.m.Konstrukcija.Cvor;
    EXPECT_NEAR(j[0].ReaktSilaY[0], 3 * q * L / 8, 1e-9);
    EXPECT_NEAR(j[1].ReaktSilaY[0], 10 * q * L / 8, 1e-9);
    EXPECT_NEAR(j[2].ReaktSilaY[0], 3 * q * L / 8, 1e-9);
}

}  // namespace
}  // namespace vamora
