// The streaming JSON writer: numbers read back bit for bit, non-finite numbers as null, strings
// escaped and kept valid UTF-8, containers nested and laid out as asked.

#include "report/json_stream.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace vamora {
namespace {

std::string Written(const std::vector<double>& values) {
    std::string text;
    JsonStream out(text);
    out.NumberArray(values, values.size());
    return text;
}

TEST(JsonStream, NumbersReadBackToTheSameDouble) {
    const std::vector<double> values = {0.0,
                                        -0.0,
                                        1.0,
                                        -3.0,
                                        0.1,
                                        1.0 / 3.0,
                                        -2.5e-7,
                                        1e20,
                                        123456789012345680.0,
                                        std::nextafter(1.0, 2.0),
                                        DBL_MAX,
                                        DBL_MIN,
                                        std::numeric_limits<double>::denorm_min(),
                                        -4.9406564584124654e-324 * 3};
    const nlohmann::json back = nlohmann::json::parse(Written(values));
    ASSERT_EQ(back.size(), values.size());
    for (std::size_t k = 0; k < values.size(); ++k) {
        SCOPED_TRACE(k);
        // Every double reads back as a real number, whole values and -0 included.
        EXPECT_TRUE(back[k].is_number_float());
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back[k].get<double>()),
                  std::bit_cast<std::uint64_t>(values[k]));
    }
    // The shortest form that reads back: no digits beyond what the value needs.
    EXPECT_EQ(Written({0.1, 1.0, -0.0, 1e20, 0.3}), "[0.1,1.0,-0.0,1e+20,0.3]");
}

TEST(JsonStream, NonFiniteNumbersAreNull) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Written({std::nan(""), inf, -inf, 2.0}), "[null,null,null,2.0]");
    // The padded form writes zeros past the end of the values.
    std::string text;
    JsonStream out(text);
    out.NumberArray(std::vector<double>{std::nan(""), 1.5}, 4);
    EXPECT_EQ(text, "[null,1.5,0.0,0.0]");
}

TEST(JsonStream, StringsAreEscapedAndValidUtf8) {
    const struct {
        std::string in;
        std::string readBack;
    } cases[] = {
        {"CASE1", "CASE1"},
        {"quote \" and back\\slash", "quote \" and back\\slash"},
        {"line\nbreak\ttab\r\b\f", "line\nbreak\ttab\r\b\f"},
        {std::string("nul\0one\x01", 8), std::string("nul\0one\x01", 8)},
        {"\xC4\x8Cvor \xC5\xA1tap \xE2\x82\xAC \xF0\x9F\x98\x80",
         "\xC4\x8Cvor \xC5\xA1tap \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"bad\xFF", "bad\xEF\xBF\xBD"},                            // not a UTF-8 byte
        {"cut\xC4", "cut\xEF\xBF\xBD"},                            // sequence cut short
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong form
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // > U+10FFFF
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        std::string text;
        JsonStream out(text);
        out.String(c.in);
        // The reader refuses invalid UTF-8 and raw control characters, so reading back checks
        // both.
        EXPECT_EQ(nlohmann::json::parse(text).get<std::string>(), c.readBack);
    }
}

TEST(JsonStream, NestedContainersAndLayout) {
    using Layout = JsonStream::Layout;
    std::string text;
    JsonStream out(text);
    out.BeginObject(Layout::Lines);
    out.Key("format");
    out.String("f");
    out.Key("rows");
    out.BeginArray(Layout::Lines);
    for (int row = 0; row < 2; ++row) {
        out.BeginObject();
        out.Key("n");
        out.Integer(row - 1);
        out.Key("empty");
        out.BeginArray(Layout::Lines);  // inside a one-line container: stays on the line
        out.EndArray();
        out.Key("x");
        out.BeginArray(Layout::Lines);
        out.Number(0.5);
        out.Number(row);
        out.EndArray();
        out.EndObject();
    }
    out.EndArray();
    out.Key("none");
    out.BeginObject(Layout::Lines);
    out.EndObject();
    out.EndObject();
    EXPECT_TRUE(out.Complete());
    EXPECT_EQ(text,
              "{\n"
              " \"format\": \"f\",\n"
              " \"rows\": [\n"
              "  {\"n\":-1,\"empty\":[],\"x\":[0.5,0.0]},\n"
              "  {\"n\":0,\"empty\":[],\"x\":[0.5,1.0]}\n"
              " ],\n"
              " \"none\": {}\n"
              "}");
    EXPECT_EQ(nlohmann::json::parse(text), nlohmann::json::parse(R"({"format": "f", "none": {},
                  "rows": [{"n": -1, "empty": [], "x": [0.5, 0.0]},
                           {"n": 0, "empty": [], "x": [0.5, 1.0]}]})"));
}

}  // namespace
}  // namespace vamora
