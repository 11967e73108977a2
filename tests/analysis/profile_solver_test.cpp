// The building blocks of the equation solver: numbering, ordering, profile storage, the
// Cholesky factorisation and its substitutions.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

#include "analysis/numbering.h"
#include "analysis/ordering.h"
#include "analysis/profile_cholesky.h"
#include "analysis/profile_matrix.h"
#include "analysis_builder.h"
#include "model/counting_progress.h"

namespace vamora {
namespace {

/// A symmetric positive definite profile matrix: a banded Laplacian-like pattern with random
/// off-diagonal entries and a dominant diagonal, plus its dense copy.
ProfileMatrix RandomSpd(int n, int band, std::vector<std::vector<double>>& dense) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<std::int32_t> first(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r)
        first[static_cast<std::size_t>(r)] = std::max(0, r - band - r % 3);
    ProfileMatrix K;
    EXPECT_TRUE(K.Allocate(first));
    dense.assign(static_cast<std::size_t>(n), std::vector<double>(static_cast<std::size_t>(n), 0));
    for (int r = 0; r < n; ++r)
        for (int c = K.First(r); c < r; ++c) {
            const double v = u(rng);
            K.At(r, c) = v;
            dense[r][c] = dense[c][r] = v;
        }
    for (int r = 0; r < n; ++r) {
        double s = 1.0;
        for (int c = 0; c < n; ++c)
            if (c != r) s += std::fabs(dense[r][c]);
        K.At(r, r) = dense[r][r] = s;
    }
    return K;
}

TEST(ProfileCholesky, FactorReproducesMatrixAndSolves) {
    std::vector<std::vector<double>> A;
    const int n = 40;
    ProfileMatrix L = RandomSpd(n, 6, A);
    CountingProgress progress;
    ASSERT_EQ(FactorizeProfile(L, kMinPivot, &progress).status, FactorStatus::Ok);
    EXPECT_EQ(progress.position, n);
    // L * L^T = K, entry by entry over the whole matrix (zero outside the profile).
    double worst = 0;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c <= r; ++c) {
            double s = 0;
            for (int k = 0; k <= c; ++k) {
                const double lr = k >= L.First(r) ? L.Get(r, k) : 0.0;
                const double lc = k >= L.First(c) ? L.Get(c, k) : 0.0;
                s += lr * lc;
            }
            worst = std::max(worst, std::fabs(s - A[r][c]));
        }
    EXPECT_LT(worst, 1e-12);
    // K x = b for b = K * (1, 2, 3, ...).
    std::vector<double> x(n), b(n, 0.0);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            b[r] += A[r][c] * (c + 1);
    x = b;
    SolveProfile(L, x.data());
    for (int r = 0; r < n; ++r)
        EXPECT_NEAR(x[r], r + 1, 1e-11 * n);
}

TEST(ProfileCholesky, PivotFailures) {
    struct Case {
        const char* name;
        std::vector<double> lower;  // row-major lower triangle of a 3 x 3 matrix
        FactorStatus status;
        int row;
    };
    const double nan = std::nan("");
    for (const Case& t : {
             Case{"rigid-body mode", {1, -1, 1, 0, 0, 1}, FactorStatus::Singular, 1},
             Case{"pivot 0.009 below the minimum",
                  {1, 0, 0.009, 0, 0, 1},
                  FactorStatus::Singular,
                  1},
             Case{"negative diagonal", {4, 0, 1, 0, 0, -2}, FactorStatus::Singular, 2},
             Case{"not a number", {4, nan, 1, 0, 0, 1}, FactorStatus::NotFinite, 1},
             Case{"overflow", {1, 1e300, 1, 0, 0, 1}, FactorStatus::NotFinite, 1},
         }) {
        ProfileMatrix K;
        ASSERT_TRUE(K.Allocate({0, 0, 0}));
        int k = 0;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c <= r; ++c)
                K.At(r, c) = t.lower[static_cast<std::size_t>(k++)];
        const FactorResult f = FactorizeProfile(K, kMinPivot, nullptr);
        EXPECT_EQ(f.status, t.status) << t.name;
        EXPECT_EQ(f.row, t.row) << t.name;
    }
}

TEST(ProfileMatrix, RefusesBadProfileAndReadsSymmetrically) {
    ProfileMatrix K;
    EXPECT_FALSE(K.Allocate({0, 2}));   // first column beyond the diagonal
    EXPECT_FALSE(K.Allocate({0, -1}));  // negative first column
    ASSERT_TRUE(K.Allocate({0, 0, 1}));
    EXPECT_EQ(K.Size(), 1u + 2u + 2u);
    K.At(2, 1) = 5;
    EXPECT_EQ(K.Get(1, 2), 5);
    EXPECT_EQ(K.Get(2, 0), 0);  // outside the profile
    EXPECT_EQ(K.Get(7, 0), 0);  // outside the matrix
}

TEST(Numbering, FreeDirectionsFirstThenRestrained) {
    // A cantilever: joint 0 fully fixed, joint 1 free; then a joint with only Ry restrained.
    test::Builder b;
    b.Joint(0, 0, 1, 1, 1);
    b.Joint(4, 0);
    b.Joint(8, 0, 0, 1, 0);
    TIDMatrica ID;
    EquationCounts n;
    ASSERT_TRUE(NumberEquations(b.m, ID, n));
    EXPECT_EQ(n.nDOF, 9);
    EXPECT_EQ(n.nFree, 5);
    EXPECT_EQ(n.nFixed, 4);
    // Free: joint 1 (x, y, rot) = 0, 1, 2; joint 2 (x, rot) = 3, 4. Restrained: joint 0
    // (x, y, rot) = 5, 6, 7; joint 2 (y) = 8.
    EXPECT_EQ(ID, (TIDMatrica{{5, 0, 3}, {6, 1, 8}, {7, 2, 4}}));
}

/// Profile size of the free equations of a joint graph under an equation order.
std::size_t Profile(const std::vector<std::pair<int, int>>& edges, int nJoints,
                    const std::vector<std::int32_t>& pos) {
    std::vector<std::int32_t> first(static_cast<std::size_t>(3 * nJoints));
    std::iota(first.begin(), first.end(), 0);
    for (auto [a, b] : edges) {
        if (a < 0 || b < 0 || a >= nJoints || b >= nJoints) continue;
        for (int da = 0; da < 3; ++da)
            for (int db = 0; db < 3; ++db) {
                const int ea = pos[static_cast<std::size_t>(3 * a + da)];
                const int eb = pos[static_cast<std::size_t>(3 * b + db)];
                auto& f = first[static_cast<std::size_t>(std::max(ea, eb))];
                f = std::min(f, std::min(ea, eb));
            }
    }
    return ProfileMatrix::ProfileSize(first);
}

TEST(Ordering, ReverseCuthillMcKeeRestoresANarrowProfile) {
    // A grid of 30 x 30 joints numbered at random, plus an isolated pair and a lone joint.
    const int side = 30, n = side * side + 3;
    std::vector<int> label(side * side);
    std::iota(label.begin(), label.end(), 0);
    std::shuffle(label.begin(), label.end(), std::mt19937(3));
    std::vector<std::pair<int, int>> edges;
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c) {
            if (c + 1 < side) edges.emplace_back(label[r * side + c], label[r * side + c + 1]);
            if (r + 1 < side) edges.emplace_back(label[r * side + c], label[(r + 1) * side + c]);
        }
    edges.emplace_back(side * side, side * side + 1);
    edges.emplace_back(5, 5);      // self-loop: ignored
    edges.emplace_back(-1, 4000);  // out of range: ignored

    const auto order = ReverseCuthillMcKee(n, edges);
    std::vector<std::int32_t> sorted(order);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, IdentityOrder(n));  // a permutation of the joints

    TIDMatrica ID(3, std::vector<std::int32_t>(static_cast<std::size_t>(n)));
    for (int j = 0; j < n; ++j)
        for (int k = 0; k < 3; ++k)
            ID[k][j] = 3 * j + k;
    const auto pos = FreeEquationOrder(ID, 3 * n, order);
    const std::size_t shuffled = Profile(edges, n, IdentityOrder(3 * n));
    const std::size_t rcm = Profile(edges, n, pos);
    // Level sets of a grid walked from a corner hold at most `side` joints, so no row reaches
    // back more than two levels: 3 equations x 2 x side.
    EXPECT_LE(rcm, static_cast<std::size_t>(3 * n) * static_cast<std::size_t>(6 * side));
    EXPECT_LT(rcm * 5, shuffled);
}

}  // namespace
}  // namespace vamora
