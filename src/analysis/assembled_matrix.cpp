/*
 * Stores the lower triangle of a symmetric matrix in compressed rows: start_ gives each row's span
 * in cols_ and values_, and columns are sorted within each row. BuildPattern must run before Add
 * and Get. It fixes the pattern, Add only accumulates into entries it created, and Find locates an
 * entry by binary search.
 */
#include "analysis/assembled_matrix.h"

#include <algorithm>
#include <utility>

namespace vamora {

void AssembledMatrix::BuildPattern(std::int32_t n,
                                   const std::vector<std::array<std::int32_t, 6>>& codes) {
    Clear();
    n_ = std::max(n, 0);
    const auto un = static_cast<std::size_t>(n_);
    auto valid = [this](std::int32_t e) { return e >= 0 && e < n_; };
    // Count, then fill, the (row, column) pairs of every member; sort and merge each row.
    std::vector<std::size_t> count(un + 1, 1);  // the diagonal
    for (const auto& code : codes)
        for (std::int32_t a : code)
            for (std::int32_t b : code)
                if (valid(a) && valid(b) && b < a) ++count[static_cast<std::size_t>(a)];
    std::vector<std::size_t> start(un + 1, 0);
    for (std::size_t r = 0; r < un; ++r)
        start[r + 1] = start[r] + count[r];
    std::vector<std::int32_t> cols(start[un]);
    std::vector<std::size_t> fill(start.begin(), start.end() - 1);
    for (std::size_t r = 0; r < un; ++r)
        cols[fill[r]++] = static_cast<std::int32_t>(r);
    for (const auto& code : codes)
        for (std::int32_t a : code)
            for (std::int32_t b : code)
                if (valid(a) && valid(b) && b < a) cols[fill[static_cast<std::size_t>(a)]++] = b;
    start_.assign(un + 1, 0);
    std::size_t out = 0;
    // Rows are compacted in place from the front; out never passes start[r], because no row keeps
    // more entries than it reserved.
    for (std::size_t r = 0; r < un; ++r) {
        auto first = cols.begin() + static_cast<std::ptrdiff_t>(start[r]);
        auto last = cols.begin() + static_cast<std::ptrdiff_t>(start[r + 1]);
        std::sort(first, last);
        // Members sharing a joint add the same pair more than once; unique keeps one.
        auto end = std::unique(first, last);
        start_[r] = out;
        for (auto it = first; it != end; ++it)
            cols[out++] = *it;
    }
    start_[un] = out;
    cols.resize(out);
    cols.shrink_to_fit();
    cols_ = std::move(cols);
    values_.assign(cols_.size(), 0.0L);
}

void AssembledMatrix::Clear() {
    n_ = 0;
    start_ = {};
    cols_ = {};
    values_ = {};
}

std::ptrdiff_t AssembledMatrix::Find(std::int32_t r, std::int32_t c) const {
    // Swaps into the lower triangle so (r, c) and (c, r) give the same entry; e.g. (2, 5) is
    // looked up as row 5, column 2.
    if (c > r) std::swap(r, c);
    // After the swap c <= r, so c >= 0 and r < n_ bound both indices.
    if (c < 0 || r >= n_) return -1;
    const auto first = cols_.begin() + static_cast<std::ptrdiff_t>(RowBegin(r));
    const auto last = cols_.begin() + static_cast<std::ptrdiff_t>(RowEnd(r));
    const auto it = std::lower_bound(first, last, c);
    if (it == last || *it != c) return -1;
    return it - cols_.begin();
}

bool AssembledMatrix::Add(std::int32_t r, std::int32_t c, long double v) {
    const std::ptrdiff_t k = Find(r, c);
    // Entries outside the pattern are never created; the caller learns of it from false.
    if (k < 0) return false;
    values_[static_cast<std::size_t>(k)] += v;
    return true;
}

long double AssembledMatrix::Get(std::int32_t r, std::int32_t c) const {
    const std::ptrdiff_t k = Find(r, c);
    return k < 0 ? 0.0L : values_[static_cast<std::size_t>(k)];
}

}  // namespace vamora
