#include "report/number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace vamora {
namespace {

struct FixedCase {
    double value;
    int precision, digits;
    const char* text;
};

TEST(NumberText, FixedForms) {
    const double inf = std::numeric_limits<double>::infinity();
    const FixedCase cases[] = {
        {0.0, 12, 2, "0.00"},
        {-0.0, 12, 2, "0.00"},     // no negative zero
        {-0.001, 12, 2, "0.00"},   // rounds to zero: no sign either
        {-0.005, 12, 2, "-0.01"},  // stored slightly above the half: away from zero
        {1.5, 8, 2, "1.50"},
        {-1234.5678, 12, 2, "-1234.57"},
        {0.0005, 15, 3, "0.001"},  // stored as 0.000500000000000000010...
        {0.0015, 15, 3, "0.002"},  // stored as 0.00150000000000000003...
        {2.675, 12, 2, "2.67"},    // stored as 2.67499999999999982...
        {0.125, 12, 2, "0.13"},    // an exact half goes away from zero
        {-0.125, 12, 2, "-0.13"},
        {2.5, 12, 0, "3"},
        {9.9999995, 15, 6, "9.999999"},         // stored as 9.99999949999999948...
        {9.9999995, 15, 2, "10.00"},            // carry into a new integer digit
        {99999999.996, 8, 2, "1.0000000E+08"},  // the carry makes 9 integer digits > 8
        {12345678.0, 8, 2, "12345678.00"},
        {123456789.0, 8, 2, "1.2345679E+08"},
        {1e15, 12, 2, "1.00000000000E+15"},
        {-1e15, 12, 2, "-1.00000000000E+15"},
        {1e-300, 12, 2, "0.00"},
        {5e-324, 12, 2, "0.00"},  // smallest denormal
        {1.7976931348623157e308, 12, 2, "1.79769313486E+308"},
        {3.14159, 12, 0, "3"},
        {1.0, 12, 40, "1.000000000000000000"},  // decimals are limited to 18
        {std::numeric_limits<double>::quiet_NaN(), 12, 2, "NAN"},
        {inf, 12, 2, "INF"},
        {-inf, 12, 2, "-INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FixedText(c.value, c.precision, c.digits, '.'), c.text)
            << c.value << " (" << c.precision << ", " << c.digits << ")";
    EXPECT_EQ(FixedText(-1234.5678, 12, 2, ','), "-1234,57");
}

TEST(NumberText, ExponentForms) {
    const FixedCase cases[] = {
        {0.0012, 4, 2, "1.200E-03"},
        {0.0, 4, 2, "0.000E+00"},
        {-0.0, 4, 2, "0.000E+00"},
        {200000000.0, 4, 2, "2.000E+08"},
        {0.000012, 2, 2, "1.2E-05"},
        {-0.000012, 2, 2, "-1.2E-05"},
        {9.9996, 4, 2, "1.000E+01"},  // carry moves the exponent
        {9.9994, 4, 2, "9.999E+00"},
        {1e-300, 4, 2, "1.000E-300"},  // more exponent digits when needed
        {5e-324, 4, 2, "4.941E-324"},
        {1e15, 1, 0, "1E+15"},
        {12.5, 2, 4, "1.3E+0001"},  // exact half away from zero; four exponent digits
        {std::numeric_limits<double>::quiet_NaN(), 4, 2, "NAN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExponentText(c.value, c.precision, c.digits, '.'), c.text)
            << c.value << " (" << c.precision << ", " << c.digits << ")";
    EXPECT_EQ(ExponentText(0.0012, 4, 2, ','), "1,200E-03");
}

TEST(NumberText, PrintfStyleColumns) {
    struct Case {
        std::string got, want;
    };
    const Case cases[] = {
        {FormatText("%10s    %15s", {"Joint", "X"}, '.'), "     Joint                  X"},
        {FormatText("%10d    %15.6f", {3, -0.0123456789}, '.'), "         3          -0.012346"},
        {FormatText("%15.6f", {-1e-9}, '.'), "       0.000000"},  // no "-0.000000"
        {FormatText("%10.3f", {100.0}, ','), "   100,000"},
        {FormatText("%15.6E", {39.4784176}, '.'), "   3.947842E+01"},
        {FormatText("%10.3e", {100000.0}, '.'), " 1.000e+05"},
        {FormatText("%10.3e", {0.0}, '.'), " 0.000e+00"},
        {FormatText("%7s %2d", {"Memb:", 4}, '.'), "  Memb:  4"},
        {FormatText("%7s%2d T%d= %10.6f", {"MODE:", 2, 2, 1.0}, '.'), "  MODE: 2 T2=   1.000000"},
        {FormatText("%-6s|", {"ab"}, '.'), "ab    |"},
        {FormatText("%6s|",
                    {"\xC5\xBE"
                     "a"},
                    '.'),
         "    \xC5\xBE"
         "a|"},  // pads by characters
        {FormatText("%15.6f", {std::numeric_limits<double>::quiet_NaN()}, '.'), "            NAN"},
        {FormatText("%3d", {123456}, '.'), "123456"},       // never cut
        {FormatText("100%% %d %d", {1}, '.'), "100% 1 ?"},  // missing argument
        {FormatText("%d %s", {1.5, 2}, '.'), "? ?"},        // mismatched arguments
        {FormatText("%5.1f", {7}, '.'), "  7.0"},           // integer for a real
        {FormatText("%12", {1}, '.'), ""},                  // truncated conversion
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
}

}  // namespace
}  // namespace vamora
