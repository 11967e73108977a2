#include "model/text_table_parse.h"

#include <gtest/gtest.h>

namespace vamora {
namespace {

using Fields = std::vector<std::string>;

TEST(TextTableParse, HeaderLinesAndFieldSplitting) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::string delimiter, decimal;
        int start;
        std::vector<Fields> fields;
    };
    const Case cases[] = {
        {"header then two data lines",
         {"X Y", "0 0", "5 0"},
         " ",
         ".",
         1,
         {{"X Y"}, {"0", "0"}, {"5", "0"}}},
        {"other delimiter, decimal comma", {"1,5;2,5"}, ";", ",", 0, {{"1,5", "2,5"}}},
        {"minus sign stays with its field", {"-3  4"}, " ", ".", 0, {{"-3", "4"}}},
        {"repeated delimiters give no empty fields", {"1\t\t\t2\t"}, "\t", ".", 0, {{"1", "2"}}},
        {"letters after the first data line give no fields",
         {"1 2", "abc def"},
         " ",
         ".",
         0,
         {{"1", "2"}, {}}},
        {"negative second field", {"0.5 -0.25"}, " ", ".", 0, {{"0.5", "-0.25"}}},
        {"empty line is not the first data line",
         {"", "t v", "1 2"},
         " ",
         ".",
         2,
         {{""}, {"t v"}, {"1", "2"}}},
        {"text before a digit stays in the field",
         {"0 0", "1 x2"},
         " ",
         ".",
         0,
         {{"0", "0"}, {"1", "x2"}}},
    };
    for (const Case& c : cases) {
        const TextTable t = ParseTextTable(c.lines, c.delimiter, c.decimal);
        EXPECT_EQ(t.StartFromLine, c.start) << c.what;
        EXPECT_EQ(t.dText, c.fields) << c.what;
    }
}

TEST(TextTableParse, EntriesOfOtherThanOneCharacterParseNothing) {
    const std::vector<std::string> lines = {"1 2"};
    for (auto [delim, dec] :
         {std::pair{" ", ".,"}, std::pair{" ", ""}, std::pair{"", "."}, std::pair{";;", "."}}) {
        const TextTable t = ParseTextTable(lines, delim, dec);
        EXPECT_TRUE(t.dText.empty()) << "'" << delim << "' '" << dec << "'";
    }
    EXPECT_EQ(ParseTextTable(lines, " ", ".").dText.size(), 1u);
}

TEST(TextTableParse, NumberFields) {
    struct Case {
        const char* field;
        char dec;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"12", '.', true, 12},          {"-3", '.', true, -3},   {"+2.5", '.', true, 2.5},
        {".5", '.', true, 0.5},         {"5.", '.', true, 5},    {"1e3", '.', true, 1000},
        {"-2.5E-2", '.', true, -0.025}, {"1,5", ',', true, 1.5}, {"1.5", ',', false, 0},
        {"1,5", '.', false, 0},         {"", '.', false, 0},     {"-", '.', false, 0},
        {".", '.', false, 0},           {"1e", '.', false, 0},   {"1.2.3", '.', false, 0},
        {"x2", '.', false, 0},          {"2x", '.', false, 0},   {"1 2", '.', false, 0},
    };
    for (const Case& c : cases) {
        const auto v = ReadNumberField(c.field, c.dec);
        EXPECT_EQ(v.has_value(), c.ok) << c.field;
        if (c.ok && v) {
            EXPECT_DOUBLE_EQ(*v, c.value) << c.field;
        }
    }
}

TEST(TextTableParse, LinesAreTrimmedWhateverTheLineEnds) {
    EXPECT_EQ(SplitTrimmedLines("  a \r\n\tb\rc\n\n d"),
              (std::vector<std::string>{"a", "b", "c", "", "d"}));
}

}  // namespace
}  // namespace vamora
