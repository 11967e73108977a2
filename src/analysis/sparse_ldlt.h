#pragma once
// Sparse LDL^T factorisation of K - sigma M (K from the lower profile of the free stiffness, M
// the lumped mass diagonal) in a minimum-degree order, with block solves and the inertia.
//
// The factor of a frame in a fill-reducing order holds about a third of the entries of the
// envelope (profile) factor, and every pass of the subspace iteration streams it once, so the
// modal analysis factorises here while the profile stays the form shown to the user. LDL^T
// without pivoting also serves the shifted (indefinite) matrices: by Sylvester's law of inertia
// the number of negative pivots is the number of eigenvalues below sigma.

#include <cstdint>
#include <memory>
#include <vector>

#include "analysis/profile_matrix.h"

namespace vamora {

class SparseLdlt {
public:
    enum class Status { Ok, SmallPivot, NotFinite };

    SparseLdlt();
    ~SparseLdlt();
    SparseLdlt(const SparseLdlt&) = delete;
    SparseLdlt& operator=(const SparseLdlt&) = delete;

    /// Factorises K - sigma diag(mass). The ordering is computed on the first call and reused.
    /// SmallPivot: with sigma = 0 a pivot below `minPivot`, otherwise a pivot of magnitude below
    /// it or exactly zero; `row` is its row of K. NotFinite: a pivot that is not a finite number.
    Status Factorize(const ProfileMatrix& K, const std::vector<double>& mass, double sigma,
                     double minPivot);
    /// Row of K of the failing pivot of the last factorisation.
    std::int32_t row() const { return row_; }
    /// Number of negative pivots of the last successful factorisation.
    std::int32_t NegativePivots() const;
    /// Solves (K - sigma M) X = B in place for `cols` columns of n rows, column after column.
    void Solve(double* block, int cols);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::int32_t row_ = -1;
};

}  // namespace vamora
