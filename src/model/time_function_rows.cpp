/*
 * Commits and deletes rows of a time-value table kept with distinct times. CommitTimeFunctionRow
 * first rejects a missing or non-finite cell or an out-of-range row, then searches every point for
 * the typed time before choosing between replacing a value, appending and overwriting a row.
 */
#include "model/time_function_rows.h"

#include <cmath>

namespace vamora {

RowCommit CommitTimeFunctionRow(std::vector<TTimeValue>& table, int row, std::optional<double> time,
                                std::optional<double> value) {
    const int size = static_cast<int>(table.size());
    if (!time || !value || !std::isfinite(*time) || !std::isfinite(*value)) {
        return RowCommit::Unchanged;
    }
    if (row < 0 || row > size) return RowCommit::Unchanged;
    for (int i = 0; i < size; ++i) {
        if (table[static_cast<std::size_t>(i)].Time != *time) continue;
        if (i != row) return RowCommit::Unchanged;
        table[static_cast<std::size_t>(i)].Value = *value;
        return RowCommit::Replaced;
    }
    if (row == size) {
        // Example: with last time 2.0, typing 1.5 on the empty row is refused and 2.5 is appended.
        if (size > 0 && !(*time > table.back().Time)) return RowCommit::Unchanged;
        table.push_back({*time, *value});
        return RowCommit::Appended;
    }
    table[static_cast<std::size_t>(row)] = {*time, *value};
    return RowCommit::Replaced;
}

bool DeleteTimeFunctionRow(std::vector<TTimeValue>& table, int row) {
    if (row < 0 || row >= static_cast<int>(table.size())) return false;
    table.erase(table.begin() + row);
    return true;
}

}  // namespace vamora
