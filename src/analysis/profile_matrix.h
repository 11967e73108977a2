#pragma once
// Symmetric matrix in profile (variable band, skyline) storage: the lower triangle row by row,
// each row from its first structurally non-zero column up to and including the diagonal.
//
//   ProfileMatrix K;
//   K.Allocate(firstColumn);          // firstColumn[r] <= r for every row r
//   K.At(r, c) += v;                  // c in [First(r), r]
//   double kc = K.Get(c, r);          // any (r, c); zero outside the profile
//
// The rows are stored one after another in one array, so row r is the contiguous range
// Row(r)[0 .. r - First(r)] for columns First(r) .. r; the diagonal is the last entry. The
// profile factorisation (profile_cholesky.h) works in place in this layout.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vamora {

class ProfileMatrix {
public:
    /// Sets the profile (first column of every row) and zeroes every entry. Returns false when
    /// a first column is outside 0..r.
    bool Allocate(std::vector<std::int32_t> firstColumn);
    void Clear();

    std::int32_t Rows() const { return static_cast<std::int32_t>(first_.size()); }
    /// Number of stored entries (the profile size).
    std::size_t Size() const { return values_.size(); }
    std::int32_t First(std::int32_t r) const { return first_[static_cast<std::size_t>(r)]; }
    /// Entries of row r, columns First(r) .. r.
    double* Row(std::int32_t r) { return values_.data() + offset_[static_cast<std::size_t>(r)]; }
    const double* Row(std::int32_t r) const {
        return values_.data() + offset_[static_cast<std::size_t>(r)];
    }
    double& Diagonal(std::int32_t r) { return Row(r)[r - First(r)]; }
    double Diagonal(std::int32_t r) const { return Row(r)[r - First(r)]; }
    /// Entry (r, c) with First(r) <= c <= r.
    double& At(std::int32_t r, std::int32_t c) { return Row(r)[c - First(r)]; }
    /// Entry (r, c) of the symmetric matrix; zero outside the profile or the matrix.
    double Get(std::int32_t r, std::int32_t c) const;

    /// Profile size of a given first-column table, without allocating (for planning).
    static std::size_t ProfileSize(const std::vector<std::int32_t>& firstColumn);

private:
    std::vector<std::int32_t> first_;
    std::vector<std::size_t> offset_;  // start of row r in values_
    std::vector<double> values_;
};

}  // namespace vamora
