#include "analysis/modal_matrix.h"
#include "model/counting_progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vamora {
namespace {

TEST(ModalMatrix, ProductAndTranspose) {
    const TMatrica A = {{1, 2, 3}, {4, 5, 6}};
    const TMatrica B = {{1, 0}, {0, 1}, {2, -1}};
    EXPECT_EQ(MatMul(A, B), (TMatrica{{7, -1}, {16, -1}}));
    EXPECT_EQ(Transpose(A), (TMatrica{{1, 4}, {2, 5}, {3, 6}}));
    EXPECT_TRUE(MatMul(A, A).empty());  // inner sizes differ
    // Each element is summed in double precision: 1 + 1e-17 - 1 is 0, not 1e-17.
    const TMatrica row = {{1.0L, 1e-17L, -1.0L}};
    const TMatrica ones = {{1}, {1}, {1}};
    EXPECT_EQ(MatMul(row, ones)[0][0], 0.0L);
}

TEST(ModalMatrix, GeneralizedJacobiOfATwoByTwoPair) {
    // K = [[2, -1], [-1, 1]] k, M = diag(m, m): lambda = (k/m)(3 -+ sqrt 5)/2.
    const long double k = 300, m = 2;
    TMatrica K = {{2 * k, -k}, {-k, k}}, M = {{m, 0}, {0, m}}, Q;
    CountingProgress progress;
    std::string what;
    ASSERT_EQ(GeneralizedJacobi(K, M, Q, progress, what), JacobiResult::Ok) << what;
    EXPECT_EQ(K[0][1], 0.0L);
    EXPECT_EQ(M[0][1], 0.0L);
    std::vector<double> lambda = {static_cast<double>(K[0][0] / M[0][0]),
                                  static_cast<double>(K[1][1] / M[1][1])};
    std::sort(lambda.begin(), lambda.end());
    const double s5 = std::sqrt(5.0);
    EXPECT_NEAR(lambda[0], k / m * (3 - s5) / 2, 1e-9);
    EXPECT_NEAR(lambda[1], k / m * (3 + s5) / 2, 1e-9);
    // Q holds the eigenvectors: K0 Q = M0 Q diag(lambda) for the original pair.
    const TMatrica K0 = {{2 * k, -k}, {-k, k}}, M0 = {{m, 0}, {0, m}};
    const TMatrica KQ = MatMul(K0, Q), MQ = MatMul(M0, Q);
    for (std::size_t c = 0; c < 2; ++c) {
        const long double l = K[c][c] / M[c][c];
        for (std::size_t r = 0; r < 2; ++r)
            EXPECT_NEAR(static_cast<double>(KQ[r][c] - l * MQ[r][c]), 0.0, 1e-9);
    }
    // Stop before the first sweep.
    CountingProgress stop;
    stop.stopAfterSteps = 0;
    TMatrica K2 = K0, M2 = M0;
    EXPECT_EQ(GeneralizedJacobi(K2, M2, Q, stop, what), JacobiResult::Stopped);
}

}  // namespace
}  // namespace vamora
