#include "model/time_function_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "model/dynamic_load_edits.h"

namespace vamora {
namespace {

using Points = std::vector<std::pair<double, double>>;

Points Of(const std::vector<TTimeValue>& t) {
    Points p;
    for (const auto& v : t)
        p.emplace_back(v.Time, v.Value);
    return p;
}

TEST(TimeFunctionRows, CommitRule) {
    const std::vector<TTimeValue> start{{0, 0}, {1, 10}, {3, -10}};  // empty row is row 3
    const auto none = std::nullopt;
    struct Case {
        const char* what;
        int row;
        std::optional<double> time, value;
        RowCommit result;
        Points after;
    };
    const Case cases[] = {
        {"later time on the empty row",
         3,
         4,
         2,
         RowCommit::Appended,
         {{0, 0}, {1, 10}, {3, -10}, {4, 2}}},
        {"earlier time on the empty row",
         3,
         2,
         2,
         RowCommit::Unchanged,
         {{0, 0}, {1, 10}, {3, -10}}},
        {"a cell that is not a number",
         3,
         4,
         none,
         RowCommit::Unchanged,
         {{0, 0}, {1, 10}, {3, -10}}},
        {"own time: the value changes", 1, 1, 7, RowCommit::Replaced, {{0, 0}, {1, 7}, {3, -10}}},
        {"another row's time", 1, 3, 7, RowCommit::Unchanged, {{0, 0}, {1, 10}, {3, -10}}},
        {"new time on an existing row", 1, 2, 5, RowCommit::Replaced, {{0, 0}, {2, 5}, {3, -10}}},
        {"a row past the empty one", 5, 9, 1, RowCommit::Unchanged, {{0, 0}, {1, 10}, {3, -10}}},
        {"an infinite value", 3, 4, INFINITY, RowCommit::Unchanged, {{0, 0}, {1, 10}, {3, -10}}},
    };
    for (const Case& c : cases) {
        std::vector<TTimeValue> t = start;
        EXPECT_EQ(CommitTimeFunctionRow(t, c.row, c.time, c.value), c.result) << c.what;
        EXPECT_EQ(Of(t), c.after) << c.what;
    }
    // The first point of an empty table may have any time.
    std::vector<TTimeValue> empty;
    EXPECT_EQ(CommitTimeFunctionRow(empty, 0, -1, 3), RowCommit::Appended);
}

TEST(TimeFunctionRows, DeleteClearAndScale) {
    std::vector<TTimeValue> t{{0, 0}, {1, 10}, {3, -10}};
    EXPECT_FALSE(DeleteTimeFunctionRow(t, 3));  // the empty row
    EXPECT_TRUE(DeleteTimeFunctionRow(t, 1));
    EXPECT_EQ(Of(t), (Points{{0, 0}, {3, -10}}));
    // Scale multiplies the values, never the times.
    ScaleTimeFunction(t, 9.80665);
    EXPECT_EQ(Of(t), (Points{{0, 0}, {3, -10 * 9.80665}}));
    t.clear();  // "Clear"
    EXPECT_FALSE(DeleteTimeFunctionRow(t, 0));
}

}  // namespace
}  // namespace vamora
