#include "model/time_function_text.h"
#include "model/text_table_parse.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vamora {
namespace {

using Points = std::vector<std::pair<double, double>>;

TEST(TimeFunctionText, FieldsOfBothLayouts) {
    // Equal intervals of 0.5 s: point k at k * 0.5. One unreadable value would move every later
    // value one interval earlier, so it refuses the record naming the line; time-value lines
    // without a time and a value are skipped and counted.
    constexpr auto kEqual = TimeFunctionLayout::EqualInterval;
    constexpr auto kPairs = TimeFunctionLayout::TimeValue;
    struct Case {
        const char* what;
        std::string text;
        TimeFunctionLayout layout;
        Points points;
        std::string error = {}, warning = {};
        std::string decimal = ".";
    };
    const Case cases[] = {
        {"values row by row", "1 2 3\n4 5", kEqual, {{0, 1}, {0.5, 2}, {1, 3}, {1.5, 4}, {2, 5}}},
        {"header lines, blank lines and line breaks of every kind",
         "title\r\nNPTS=3, DT=.5\r\n1\r\n\r\n-2\r3\n",
         kEqual,
         {{0, 1}, {0.5, -2}, {1, 3}}},
        {"a letter on a line of its own",
         "1 2\nx\n3",
         kEqual,
         {},
         "line 2: 'x' is not a number; values at equal intervals cannot skip one."},
        {"a letter between values takes the next value with it",
         "1 2\n3 x 4",
         kEqual,
         {},
         "line 2: 'x 4' is not a finite number; values at equal intervals cannot skip one."},
        {"a value beyond the range of numbers",
         "1\n2\n3 1e999 4",
         kEqual,
         {},
         "line 3: '1e999' is not a finite number; values at equal intervals cannot skip one."},
        {"a closing word after the values",
         "1 2\nEND",
         kEqual,
         {},
         "line 2: 'END' is not a number; values at equal intervals cannot skip one."},
        {"decimal comma", "0,5 1,25", kEqual, {{0, 0.5}, {0.5, 1.25}}, "", "", ","},
        {"time and value", "t v\n0 1\n1 2", kPairs, {{0, 1}, {1, 2}}},
        {"lines without two numbers are skipped and counted",
         "1 2\n3\n4 x\n5 6",
         kPairs,
         {{1, 2}, {5, 6}},
         "",
         "2 lines hold no time and value and were skipped (the first is line 2)."},
        {"a time beyond the range of numbers",
         "0 1\n1e999 2\n2 3",
         kPairs,
         {{0, 1}, {2, 3}},
         "",
         "line 2 holds no time and value and was skipped."},
    };
    for (const Case& c : cases) {
        // The whole text at once, one character at a time (line breaks split anywhere, a CRLF
        // across two pieces) and as the trimmed lines the text preview holds: the same record.
        const TimeFunctionImport whole =
            ImportTimeFunctionText(c.text, " ", c.decimal, c.layout, 0.5);
        const TimeFunctionImport fromLines =
            ImportTimeFunctionLines(SplitTrimmedLines(c.text), " ", c.decimal, c.layout, 0.5);
        TimeFunctionReader bytewise(" ", c.decimal, c.layout, 0.5);
        for (char ch : c.text)
            bytewise.addText(std::string_view(&ch, 1));
        bytewise.finish();
        EXPECT_EQ(whole.error, c.error) << c.what;
        EXPECT_EQ(bytewise.error(), c.error) << c.what;
        EXPECT_EQ(whole.warning, c.warning) << c.what;
        EXPECT_EQ(bytewise.skippedMessage(), c.warning) << c.what;
        Points got;
        for (const TTimeValue& p : whole.points)
            got.emplace_back(p.Time, p.Value);
        EXPECT_EQ(got, c.points) << c.what;
        EXPECT_EQ(fromLines.error, c.error) << c.what;
        EXPECT_EQ(fromLines.warning, c.warning) << c.what;
        EXPECT_EQ(fromLines.points.size(), whole.points.size()) << c.what;
        if (c.error.empty()) {
            EXPECT_EQ(bytewise.points().size(), c.points.size()) << c.what;
        }
    }
}

TEST(TimeFunctionText, RecordsBeyondThePointLimitAreRefused) {
    for (const auto layout : {TimeFunctionLayout::EqualInterval, TimeFunctionLayout::TimeValue}) {
        auto record = [&](std::size_t n) {
            std::string text;
            for (std::size_t k = 0; k < n; ++k)
                text +=
                    std::to_string(k) + (layout == TimeFunctionLayout::TimeValue ? " 1\n" : "\n");
            return ImportTimeFunctionText(text, " ", ".", layout, 0.01);
        };
        const TimeFunctionImport full = record(kMaxTimeFunctionPoints);
        EXPECT_EQ(full.error, "");
        EXPECT_EQ(full.points.size(), kMaxTimeFunctionPoints);
        const TimeFunctionImport over = record(kMaxTimeFunctionPoints + 1);
        EXPECT_EQ(over.error,
                  "line 32768: the record holds more than 32767 points, the most a "
                  "time function can hold.");
        EXPECT_TRUE(over.points.empty());
    }
}

TEST(TimeFunctionText, EntriesOfMoreThanOneCharacterReadNothing) {
    const TimeFunctionImport r =
        ImportTimeFunctionText("1 2\n3 4", "  ", ".", TimeFunctionLayout::TimeValue, 0);
    EXPECT_TRUE(r.points.empty());
    EXPECT_EQ(r.error, "");
}

}  // namespace
}  // namespace vamora
