/*
 * Keeps each row's first column, each row's start in one value array, and the values; Allocate
 * builds all three together, and Get maps any (r, c) onto the stored lower triangle.
 */
#include "analysis/profile_matrix.h"

#include <utility>

namespace vamora {

bool ProfileMatrix::Allocate(std::vector<std::int32_t> firstColumn) {
    Clear();
    std::vector<std::size_t> offset(firstColumn.size() + 1, 0);
    for (std::size_t r = 0; r < firstColumn.size(); ++r) {
        const std::int32_t f = firstColumn[r];
        // Clear has already run, so a rejected table leaves an empty matrix.
        if (f < 0 || static_cast<std::size_t>(f) > r) return false;
        // Prefix sums of the row lengths: first columns {0, 0, 1} give lengths 1, 2, 2 and offsets
        // 0, 1, 3, 5.
        offset[r + 1] = offset[r] + (r - static_cast<std::size_t>(f) + 1);
    }
    values_.assign(offset.back(), 0.0);
    first_ = std::move(firstColumn);
    offset_ = std::move(offset);
    return true;
}

void ProfileMatrix::Clear() {
    first_ = {};
    offset_ = {};
    values_ = {};
}

double ProfileMatrix::Get(std::int32_t r, std::int32_t c) const {
    if (c > r) std::swap(r, c);
    if (c < 0 || r >= Rows() || c < First(r)) return 0.0;
    return Row(r)[c - First(r)];
}

// Rows with an invalid first column add nothing here, whereas Allocate rejects the whole table.
std::size_t ProfileMatrix::ProfileSize(const std::vector<std::int32_t>& firstColumn) {
    std::size_t size = 0;
    for (std::size_t r = 0; r < firstColumn.size(); ++r)
        if (firstColumn[r] >= 0 && static_cast<std::size_t>(firstColumn[r]) <= r)
            size += r - static_cast<std::size_t>(firstColumn[r]) + 1;
    return size;
}

}  // namespace vamora
