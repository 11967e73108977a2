#pragma once
// Number texts of the result tables and listings.
//
// Two conversions with a precision p and a count d:
//   FixedText(v, p, d)    : v with d decimals and no padding ("-12.50"); when the rounded value
//                           has more than p integer digits it is written as ExponentText(v, p, d).
//   ExponentText(v, p, d) : p significant digits, "E", the exponent's sign and at least d
//                           exponent digits ("1.200E-03" for 0.0012 with p = 4, d = 2).
// And a small printf-style formatter for the fixed-width columns (%d, %s, %f, %e, %E with
// flags '-', width and precision), so that every text uses one rounding rule.
//
// Rounding is half away from zero on the exact binary value of the double (0.125 -> "0.13";
// 2.675, stored as 2.67499999..., -> "2.67"). A value that rounds to zero is written without a
// minus sign. Non-finite values never come out of a sound analysis but are written as "NAN",
// "INF" and "-INF" rather than failing. The decimal separator is a parameter: the program passes
// the one of the user's locale, tests fix it.

#include <initializer_list>
#include <string>
#include <string_view>

namespace vamora {

/// Value with `digits` decimals (0..18); exponent form beyond `precision` integer digits.
std::string FixedText(double value, int precision, int digits, char decimalSeparator);

/// Value with `precision` significant digits (1..18) and at least `digits` (0..4) exponent digits.
std::string ExponentText(double value, int precision, int digits, char decimalSeparator);

/// One argument of FormatText: an integer, a real or a text.
class FormatArg {
public:
    enum class Kind { Integer, Real, Text };
    FormatArg(int v) : kind_(Kind::Integer), integer_(v) {}
    FormatArg(long v) : kind_(Kind::Integer), integer_(v) {}
    FormatArg(long long v) : kind_(Kind::Integer), integer_(v) {}
    FormatArg(double v) : kind_(Kind::Real), real_(v) {}
    FormatArg(const char* v) : kind_(Kind::Text), text_(v) {}
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}

    Kind kind() const { return kind_; }
    long long integer() const { return integer_; }
    double real() const { return real_; }
    std::string_view text() const { return text_; }

private:
    Kind kind_;
    long long integer_ = 0;
    double real_ = 0;
    std::string_view text_;
};

/// printf-style text: "%10d", "%15.6f", "%10.3e", "%15.6E", "%7s", "%-5s", "%%".
/// %e/%E write precision+1 significant digits and at least two exponent digits. %s pads by
/// characters (UTF-8 code points), so names with accents keep their columns. An integer given
/// for %f/%e is converted; a mismatched or missing argument writes "?".
std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args,
                       char decimalSeparator);

/// Number of characters (UTF-8 code points) of a text.
std::size_t Utf8Length(std::string_view text);

}  // namespace vamora
