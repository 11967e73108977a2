#pragma once
// Editing the working table of the dynamic-load dialog row by row: the table shows one row per
// point and one empty row after the last, and a row is committed from its two cells whenever
// the user types in it.

#include <optional>
#include <vector>

#include "model/basic_types.h"

namespace vamora {

/// What committing a row did.
enum class RowCommit { Unchanged, Replaced, Appended };

/// Commits row `row` (0-based; `table.size()` is the empty row after the last point) with the
/// cells as read (nullopt for a cell that is not a number):
/// - either cell not a number: nothing;
/// - a time equal to that of an existing point: that point's value is replaced when it is the
///   row's own point, otherwise nothing (two points never share a time);
/// - a new time on the empty row: appended when the table is empty or the time is later than
///   the last one (points are appended in time order);
/// - a new time on an existing row: the row's time and value are replaced.
/// A row beyond the empty row or a non-finite number changes nothing.
RowCommit CommitTimeFunctionRow(std::vector<TTimeValue>& table, int row, std::optional<double> time,
                                std::optional<double> value);

/// "Del": removes the point of row `row`; false (nothing removed) for the empty row or a row
/// outside the table.
bool DeleteTimeFunctionRow(std::vector<TTimeValue>& table, int row);

}  // namespace vamora
