/*
 * Checks how ValueOfTime reads a time-value table: it interpolates linearly between neighbouring
 * points and holds the first and last values outside the table.
 */
#include "analysis/dynamic_loads.h"

#include <gtest/gtest.h>

namespace vamora {
namespace {

TDinamickoOpterecenje Table(std::vector<double> t, std::vector<double> v) {
    TDinamickoOpterecenje d;
    d.Time = std::move(t);
    d.Value = std::move(v);
    return d;
}

TEST(DynamicLoads, ValueOfTimeHoldsEndsAndInterpolates) {
    const auto d = Table({0, 1, 3}, {0, 10, -10});
    for (auto [t, v] : {std::pair{-1.0, 0.0},
                        {0.0, 0.0},
                        {0.5, 5.0},
                        {1.0, 10.0},
                        {2.0, 0.0},
                        {3.0, -10.0},
                        {7.0, -10.0},
                        {2.5, -5.0}})
        EXPECT_DOUBLE_EQ(ValueOfTime(d, t), v) << t;
    // A table starting after zero still returns its first value at earlier times.
    const auto late = Table({0.5, 1}, {2, 4});
    for (double t : {-3.0, 0.0, 0.5})
        EXPECT_DOUBLE_EQ(ValueOfTime(late, t), 2.0) << t;
    // An empty table gives zero; a single point gives its value at any time.
    EXPECT_DOUBLE_EQ(ValueOfTime(Table({}, {}), 1.0), 0.0);
    EXPECT_DOUBLE_EQ(ValueOfTime(Table({2}, {7}), 1.0), 7.0);
}

}  // namespace
}  // namespace vamora
