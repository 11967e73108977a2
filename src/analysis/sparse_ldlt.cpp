#include "analysis/sparse_ldlt.h"

#include <Eigen/OrderingMethods>
#include <Eigen/SparseCholesky>
#include <cmath>

namespace vamora {

using SparseMatrix = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;

struct SparseLdlt::Impl {
    Eigen::SimplicialLDLT<SparseMatrix, Eigen::Lower, Eigen::AMDOrdering<int>> ldlt;
    SparseMatrix A;
    bool analysed = false;
    std::vector<double> z;  // the block, one row of all columns after another
};

SparseLdlt::SparseLdlt() : impl_(std::make_unique<Impl>()) {}
SparseLdlt::~SparseLdlt() = default;

SparseLdlt::Status SparseLdlt::Factorize(const ProfileMatrix& K, const std::vector<double>& mass,
                                         double sigma, double minPivot) {
    const std::int32_t n = K.Rows();
    // Column c of the lower triangle is row c of the upper one: the transpose of the profile's
    // rows, so the profile is read row by row and the matrix is built row-major, then stored
    // column-major as the transpose's lower part.
    if (!impl_->analysed) {
        Eigen::SparseMatrix<double, Eigen::RowMajor, int> R(n, n);
        std::vector<int> count(static_cast<std::size_t>(n));
        for (std::int32_t r = 0; r < n; ++r) {
            int c = 0;
            const double* row = K.Row(r);
            for (std::int32_t j = K.First(r); j <= r; ++j)
                if (row[j - K.First(r)] != 0 || j == r) ++c;
            count[static_cast<std::size_t>(r)] = c;
        }
        R.reserve(count);
        for (std::int32_t r = 0; r < n; ++r) {
            const double* row = K.Row(r);
            for (std::int32_t j = K.First(r); j <= r; ++j)
                if (row[j - K.First(r)] != 0 || j == r) R.insert(r, j) = 0.0;
        }
        impl_->A = SparseMatrix(R);  // lower triangle, column-major
        impl_->ldlt.analyzePattern(impl_->A);
        impl_->analysed = true;
    }
    // Values: column c of A holds K(r, c) for r >= c.
    SparseMatrix& A = impl_->A;
    for (int c = 0; c < A.outerSize(); ++c)
        for (SparseMatrix::InnerIterator it(A, c); it; ++it) {
            const auto r = static_cast<std::int32_t>(it.row());
            double v = K.Get(r, c);
            if (r == c) v -= sigma * mass[static_cast<std::size_t>(r)];
            it.valueRef() = v;
        }
    impl_->ldlt.factorize(A);
    const auto& d = impl_->ldlt.vectorD();
    const auto& perm = impl_->ldlt.permutationPinv();
    for (Eigen::Index i = 0; i < d.size(); ++i) {
        if (!std::isfinite(d(i))) {
            row_ = perm.indices()(i);
            return Status::NotFinite;
        }
        // Unshifted, K must be positive definite; shifted, only a vanishing pivot fails.
        const double pivot = sigma == 0 ? d(i) : std::fabs(d(i));
        if (!(pivot >= minPivot) || d(i) == 0) {
            row_ = perm.indices()(i);
            return Status::SmallPivot;
        }
    }
    if (impl_->ldlt.info() != Eigen::Success) {
        row_ = 0;
        return Status::SmallPivot;
    }
    row_ = -1;
    return Status::Ok;
}

std::int32_t SparseLdlt::NegativePivots() const {
    const auto& d = impl_->ldlt.vectorD();
    std::int32_t negative = 0;
    for (Eigen::Index i = 0; i < d.size(); ++i)
        if (d(i) < 0) ++negative;
    return negative;
}

// The substitutions are the modal analysis's inner loop (every pass streams the factor once
// for the whole block): where the processor has AVX2 a second version of this function, built
// for it, takes four columns per instruction instead of two. Both round every operation alike
// (no fused multiply-add is formed), so the results do not depend on the processor. The
// sanitizer and fuzzing builds (clang's instrumentation cannot link the run-time dispatch) keep
// the one portable version.
#if defined(__x86_64__) && defined(__ELF__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
#define VAMORA_AVX2_CLONE __attribute__((target_clones("avx2", "default")))
#else
#define VAMORA_AVX2_CLONE
#endif
VAMORA_AVX2_CLONE void SparseLdlt::Solve(double* block, int cols) {
    // P A P^T = L D L^T: x = P^T L^-T D^-1 L^-1 P b. The columns are interleaved by row so
    // that each entry of L is read once for the whole block.
    const auto& ldlt = impl_->ldlt;
    const SparseMatrix& L = ldlt.matrixL().nestedExpression();
    const auto& d = ldlt.vectorD();
    const auto& p = ldlt.permutationP().indices();  // (P b)[p[i]] = b[i]
    const auto n = static_cast<std::size_t>(L.rows());
    const auto q = static_cast<std::size_t>(cols);
    std::vector<double>& z = impl_->z;
    z.resize(n * q);
    for (std::size_t c = 0; c < q; ++c)
        for (std::size_t i = 0; i < n; ++i)
            z[static_cast<std::size_t>(p(static_cast<Eigen::Index>(i))) * q + c] = block[c * n + i];
    const int* outer = L.outerIndexPtr();
    const int* inner = L.innerIndexPtr();
    const double* value = L.valuePtr();
    const int* nnz = L.innerNonZeroPtr();
    for (std::size_t j = 0; j < n; ++j) {  // L y = b, L unit lower, column by column
        const double* zj = z.data() + j * q;
        const int end = outer[j] + (nnz ? nnz[j] : outer[j + 1] - outer[j]);
        for (int k = outer[j]; k < end; ++k) {
            const auto i = static_cast<std::size_t>(inner[k]);
            if (i <= j) continue;
            const double l = value[k];
            double* zi = z.data() + i * q;
            for (std::size_t c = 0; c < q; ++c)
                zi[c] -= l * zj[c];
        }
    }
    for (std::size_t j = 0; j < n; ++j) {
        const double inv = 1.0 / d(static_cast<Eigen::Index>(j));
        double* zj = z.data() + j * q;
        for (std::size_t c = 0; c < q; ++c)
            zj[c] *= inv;
    }
    for (std::size_t j = n; j-- > 0;) {  // L^T x = y
        double* zj = z.data() + j * q;
        const int end = outer[j] + (nnz ? nnz[j] : outer[j + 1] - outer[j]);
        for (int k = outer[j]; k < end; ++k) {
            const auto i = static_cast<std::size_t>(inner[k]);
            if (i <= j) continue;
            const double l = value[k];
            const double* zi = z.data() + i * q;
            for (std::size_t c = 0; c < q; ++c)
                zj[c] -= l * zi[c];
        }
    }
    for (std::size_t c = 0; c < q; ++c)
        for (std::size_t i = 0; i < n; ++i)
            block[c * n + i] = z[static_cast<std::size_t>(p(static_cast<Eigen::Index>(i))) * q + c];
}

}  // namespace vamora
