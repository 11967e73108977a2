/*
 * Formats doubles from their exact decimal expansion rather than from printf. ExactDecimal yields
 * every digit of the binary value, KeepDigits rounds half away from zero on those digits, and
 * FixedDigits or ExponentDigits lay them out with the chosen decimal separator. FixedText falls
 * back to exponent form when the integer part has more digits than the precision allows.
 * FormatText parses a printf-like subset (%s %d %f %e %E with '-', width and precision) against a
 * typed argument list. It writes "?" for a missing or mismatched argument and pads by UTF-8 code
 * points.
 */
#include "report/number_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vamora {

namespace {

/// A non-negative decimal number: digits d0 d1 d2 ... meaning d0.d1d2... x 10^exp10.
/// An empty digit string is zero.
struct Decimal {
    // After ExactDecimal and KeepDigits the digits have no leading or trailing zeros, so 0.125 is
    // "125" with exp10 -1.
    std::string digits;
    int exp10 = 0;
    bool isZero() const { return digits.empty(); }
};

/// Number of binary fraction digits of a finite non-negative double: the exact decimal
/// expansion of the value has exactly that many decimals.
int FractionBits(double a) {
    if (a == 0) return 0;
    int e = 0;
    const double f = std::frexp(a, &e);  // a = f * 2^e, 0.5 <= f < 1
    // f*2^53 is an integer mantissa, and its trailing zero bits give the weight of the lowest set
    // bit. For 0.75: e = 0, mantissa = 3*2^51, lowestBit = 0-53+51 = -2, so there are 2 fraction
    // bits, matching "0.75".
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(f, 53));
    const int lowestBit = e - 53 + std::countr_zero(mantissa);
    return lowestBit < 0 ? -lowestBit : 0;
}

/// The exact decimal value of a finite non-negative double.
Decimal ExactDecimal(double a) {
    Decimal d;
    if (a == 0) return d;
    // At most 309 integer digits and 1074 decimals.
    static thread_local std::vector<char> buffer(1500);
    // A value with b binary fraction digits has exactly b decimal digits, so fixed format at that
    // precision prints it exactly.
    const auto r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), a,
                                 std::chars_format::fixed, FractionBits(a));
    const std::string_view s(buffer.data(), static_cast<std::size_t>(r.ptr - buffer.data()));
    const std::size_t point = s.find('.');
    const std::size_t intLen = point == std::string_view::npos ? s.size() : point;
    std::string all(s.substr(0, intLen));
    if (point != std::string_view::npos) all += s.substr(point + 1);
    const std::size_t first = all.find_first_not_of('0');
    if (first == std::string::npos) return d;
    // exp10 is the power of the first nonzero digit. For "0.0625": intLen 1, all "00625", first 2,
    // so exp10 = 1-1-2 = -2 and digits are "625".
    d.exp10 = static_cast<int>(intLen) - 1 - static_cast<int>(first);
    const std::size_t last = all.find_last_not_of('0');
    d.digits = all.substr(first, last - first + 1);
    return d;
}

/// Keeps `keep` significant digits, rounding half away from zero (the first dropped digit
/// decides, since the expansion is exact). keep <= 0 rounds at a place above the first digit.
void KeepDigits(Decimal& d, int keep) {
    if (d.isZero() || keep >= static_cast<int>(d.digits.size())) return;
    // keep < 0 rounds more than one place above the first digit, which always gives zero. keep ==
    // 0 falls through: the first digit alone decides, and a round-up becomes "1" with exp10
    // raised, so 0.6 at 0 decimals becomes 1.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        // The carry runs through trailing 9s. If all are 9, a '1' is prepended and the exponent
        // grows, so 9.96 kept at 2 digits becomes "1" with exp10 1, that is 10.
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exp10;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    // Trailing zeros left by the carry are stripped to keep the digit invariant; an all-zero
    // result becomes zero.
    const std::size_t last = d.digits.find_last_not_of('0');
    if (last == std::string::npos) {
        d.digits.clear();
    } else {
        d.digits.resize(last + 1);
    }
}

/// Digit at decimal position `pos` (0 units, 1 tens, -1 tenths ...).
char DigitAt(const Decimal& d, int pos) {
    const int i = d.exp10 - pos;
    // Positions outside the stored digits read as '0', which supplies padding zeros on both sides.
    if (i < 0 || i >= static_cast<int>(d.digits.size())) return '0';
    return d.digits[static_cast<std::size_t>(i)];
}

/// Decimal of |value| rounded to `decimals` places.
Decimal RoundedFixed(double value, int decimals) {
    Decimal d = ExactDecimal(std::fabs(value));
    // The kept count reaches down to the 10^-decimals place. For 123.456 at 2 decimals, exp10 is 2
    // and keep is 5, giving "12346", that is 123.46.
    KeepDigits(d, d.exp10 + decimals + 1);
    return d;
}

std::string FixedDigits(const Decimal& d, bool negative, int decimals, char sep) {
    std::string out;
    // A minus sign appears only when the rounded value is nonzero, so -0.001 at 2 decimals prints
    // "0.00".
    if (negative && !d.isZero()) out += '-';
    // Starts at the units place at least, so values below 1 begin with "0".
    const int top = d.isZero() ? 0 : std::max(d.exp10, 0);
    for (int pos = top; pos >= 0; --pos)
        out += DigitAt(d, pos);
    if (decimals > 0) {
        out += sep;
        for (int pos = -1; pos >= -decimals; --pos)
            out += DigitAt(d, pos);
    }
    return out;
}

/// Mantissa with `significant` digits, `E`, sign and at least `expDigits` exponent digits.
std::string ExponentDigits(double value, int significant, int expDigits, char sep, char e) {
    Decimal d = ExactDecimal(std::fabs(value));
    // Rounding happens before the layout, so a carry moves the exponent: 9.99 at 2 significant
    // digits gives "1.0E+01".
    KeepDigits(d, significant);
    std::string out;
    if (value < 0 && !d.isZero()) out += '-';
    out += DigitAt(d, d.exp10);
    if (significant > 1) {
        out += sep;
        for (int i = 1; i < significant; ++i)
            out += DigitAt(d, d.exp10 - i);
    }
    // Zero prints with exponent 0, as in "0.000E+00".
    const int exponent = d.isZero() ? 0 : d.exp10;
    out += e;
    out += exponent < 0 ? '-' : '+';
    std::string expText = std::to_string(exponent < 0 ? -exponent : exponent);
    // The exponent is padded with zeros up to expDigits; a longer exponent keeps all its digits.
    if (static_cast<int>(expText.size()) < expDigits)
        expText.insert(0, static_cast<std::size_t>(expDigits) - expText.size(), '0');
    return out + expText;
}

std::string NonFiniteText(double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

std::string Pad(std::string text, int width, bool left) {
    // Width counts code points, so multibyte text gets the same visible padding as ASCII.
    const auto len = static_cast<int>(Utf8Length(text));
    if (len >= width) return text;
    const std::string fill(static_cast<std::size_t>(width - len), ' ');
    return left ? text + fill : fill + text;
}

/// One conversion of FormatText.
std::string Convert(char conv, int precision, const FormatArg* arg, char sep) {
    // A missing argument, an unknown conversion or a type mismatch gives "?". %f and %e also
    // accept integers, but never text.
    if (arg == nullptr) return "?";
    if (conv != 's' && conv != 'd' && conv != 'f' && conv != 'e' && conv != 'E') return "?";
    if (conv == 's') return arg->kind() == FormatArg::Kind::Text ? std::string(arg->text()) : "?";
    if (conv == 'd')
        return arg->kind() == FormatArg::Kind::Integer ? std::to_string(arg->integer()) : "?";
    if (arg->kind() == FormatArg::Kind::Text) return "?";
    const double v =
        arg->kind() == FormatArg::Kind::Integer ? static_cast<double>(arg->integer()) : arg->real();
    if (!std::isfinite(v)) return NonFiniteText(v);
    // The default precision is 6, capped at 40.
    const int p = precision < 0 ? 6 : std::min(precision, 40);
    if (conv == 'f') return FixedDigits(RoundedFixed(v, p), v < 0, p, sep);
    // Precision p means p digits after the point, hence p + 1 significant digits; the exponent has
    // at least 2 digits.
    return ExponentDigits(v, p + 1, 2, sep, conv == 'E' ? 'E' : 'e');
}

}  // namespace

std::size_t Utf8Length(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string FixedText(double value, int precision, int digits, char decimalSeparator) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    digits = std::clamp(digits, 0, 18);
    precision = std::clamp(precision, 1, 18);
    const Decimal d = RoundedFixed(value, digits);
    // Example: FixedText(1234567.0, 5, 2) has exp10 6, so 7 integer digits exceed 5 and it returns
    // ExponentText(value, 5, 2), which is "1.2346E+06".
    if (!d.isZero() && d.exp10 + 1 > precision)
        return ExponentText(value, precision, digits, decimalSeparator);
    return FixedDigits(d, value < 0, digits, decimalSeparator);
}

std::string ExponentText(double value, int precision, int digits, char decimalSeparator) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    // Here precision is the count of significant digits and digits is the minimum exponent width,
    // so (4, 2) gives "1.234E-05".
    return ExponentDigits(value, std::clamp(precision, 1, 18), std::clamp(digits, 0, 4),
                          decimalSeparator, 'E');
}

std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args,
                       char decimalSeparator) {
    std::string out;
    // Arguments are consumed in order, one per conversion; extra ones are ignored.
    const FormatArg* next = args.begin();
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i++];
        if (c != '%') {
            out += c;
            continue;
        }
        if (i < format.size() && format[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        bool left = false;
        while (i < format.size() && format[i] == '-') {
            left = true;
            ++i;
        }
        int width = 0;
        // Stops taking digits once width reaches 1000, so the int cannot overflow.
        while (i < format.size() && format[i] >= '0' && format[i] <= '9' && width < 1000)
            width = width * 10 + (format[i++] - '0');
        int precision = -1;
        if (i < format.size() && format[i] == '.') {
            ++i;
            precision = 0;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9' && precision < 1000)
                precision = precision * 10 + (format[i++] - '0');
        }
        // A trailing '%' with no conversion character is dropped.
        if (i >= format.size()) break;
        const char conv = format[i++];
        const FormatArg* arg = next != args.end() ? next++ : nullptr;
        // Example: "%10.6f" with 3.14159265 gives "3.141593" right-aligned in 10 columns.
        out += Pad(Convert(conv, precision, arg, decimalSeparator), width, left);
    }
    return out;
}

}  // namespace vamora
