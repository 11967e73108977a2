#pragma once
// The assembled global stiffness matrix in the user's equation numbers, kept sparse and in
// extended precision (long double) for the whole run.
//
// The profile factor (profile_matrix.h) is a double copy of the free block in a bandwidth-
// reducing order; this matrix stays as assembled, so that residuals of the solution, the
// transfer of prescribed displacements and the reactions are formed from the exact sums of the
// member coefficients, and so that small bending terms added to large axial ones keep their
// digits.
//
//   AssembledMatrix K;
//   K.BuildPattern(nDOF, codes);     // codes: the six equations of every member
//   K.Add(r, c, v);                   // (r, c) and (c, r) are the same entry
//   K.ForEach([](int32 r, int32 c, long double v) { ... });   // lower triangle, c <= r
//
// Only the lower triangle is stored, row by row in compressed form with sorted columns; every
// row holds its diagonal.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vamora {

class AssembledMatrix {
public:
    /// Pattern of every coupling between two equations of one member, plus the diagonal.
    /// Codes outside 0..n-1 are ignored. All values start at zero.
    void BuildPattern(std::int32_t n, const std::vector<std::array<std::int32_t, 6>>& codes);
    void Clear();

    std::int32_t Rows() const { return n_; }
    /// Stored entries (lower triangle with diagonal).
    std::size_t NonZeros() const { return cols_.size(); }

    /// Adds v to entry (r, c) (symmetric); false when the entry is outside the pattern.
    bool Add(std::int32_t r, std::int32_t c, long double v);
    /// Entry (r, c) of the symmetric matrix, zero outside the pattern.
    long double Get(std::int32_t r, std::int32_t c) const;

    /// Calls f(r, c, value) for every stored entry, c <= r, rows in order.
    template <class F>
    void ForEach(F&& f) const {
        for (std::int32_t r = 0; r < n_; ++r)
            for (std::size_t k = start_[static_cast<std::size_t>(r)];
                 k < start_[static_cast<std::size_t>(r) + 1]; ++k)
                f(r, cols_[k], values_[k]);
    }
    /// Entries of row r with column <= r: columns and values in [RowBegin(r), RowEnd(r)).
    std::size_t RowBegin(std::int32_t r) const { return start_[static_cast<std::size_t>(r)]; }
    std::size_t RowEnd(std::int32_t r) const { return start_[static_cast<std::size_t>(r) + 1]; }
    std::int32_t Column(std::size_t k) const { return cols_[k]; }
    long double Value(std::size_t k) const { return values_[k]; }

private:
    std::ptrdiff_t Find(std::int32_t r, std::int32_t c) const;

    std::int32_t n_ = 0;
    std::vector<std::size_t> start_;
    std::vector<std::int32_t> cols_;
    std::vector<long double> values_;
};

}  // namespace vamora
