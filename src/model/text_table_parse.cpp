/*
 * Turns plain text into a TextTable and reads its fields as numbers. SplitTrimmedLines cuts text
 * into trimmed lines; ParseTextTable finds the first line IsDataLine accepts, splits it and every
 * later line with SplitDataLine, and keeps earlier lines whole as headers. ReadNumberField then
 * checks a field's shape against the chosen decimal character before converting it.
 */
#include "model/text_table_parse.h"

#include <cctype>
#include <charconv>

namespace vamora {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// A character that may start a number field: a digit or either decimal mark.
bool StartsField(char c) {
    return IsDigit(c) || c == ',' || c == '.';
}

}  // namespace

std::string TrimBlanks(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

bool IsDataLine(const std::string& line, char delimiter) {
    if (line.empty()) return false;
    for (char c : line) {
        const bool ok = c == '\t' || c == ' ' || c == ',' || c == '-' || c == '.' || IsDigit(c) ||
                        c == 'E' || c == 'e' || c == delimiter;
        if (!ok) return false;
    }
    return true;
}

std::vector<std::string> SplitDataLine(const std::string& line, char delimiter) {
    std::vector<std::string> fields;
    if (line.empty()) return fields;
    // start moves only past a delimiter, so a sign before the first digit stays in the field.
    // Example: "-1.5;-2" with ';' gives "-1.5" (start 0, field opens at '1') and "-2" (start after
    // ';', field opens at '2').
    bool inField = StartsField(line[0]);
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inField) {
            if (c == delimiter) {
                fields.push_back(TrimBlanks(line.substr(start, i - start)));
                start = i + 1;
                inField = i + 1 < line.size() && IsDigit(line[i + 1]);
            }
        } else if (StartsField(c)) {
            inField = true;
        }
    }
    if (inField) fields.push_back(TrimBlanks(line.substr(start)));
    return fields;
}

std::vector<std::string> SplitTrimmedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string cur;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(TrimBlanks(cur));
            cur.clear();
            // A CR directly followed by LF ends one line, not two; an empty line between breaks is
            // kept as an empty string, but a trailing break adds no final empty line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) lines.push_back(TrimBlanks(cur));
    return lines;
}

TextTable ParseTextTable(const std::vector<std::string>& lines, const std::string& delimiter,
                         const std::string& decimalChar) {
    TextTable t;
    if (delimiter.size() != 1 || decimalChar.size() != 1) return t;
    const char delim = delimiter[0];
    t.DecChar = decimalChar[0];
    // first starts at the line count, so with no data line every line is a header and
    // StartFromLine equals lines.size().
    int first = static_cast<int>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (IsDataLine(lines[i], delim)) {
            first = static_cast<int>(i);
            break;
        }
    }
    t.StartFromLine = first;
    t.dText.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (static_cast<int>(i) < first)
            t.dText.push_back({lines[i]});
        else
            t.dText.push_back(SplitDataLine(lines[i], delim));
    }
    return t;
}

std::optional<double> ReadNumberField(const std::string& field, char decChar) {
    // Validate the shape first, so that only `decChar` may serve as the decimal mark.
    std::string s;
    // The field is rebuilt in s with '.' as the mark and no plus sign, because from_chars reads
    // only '.' and rejects a leading '+'. Example with decChar ',': "-1,5e+3" becomes "-1.5e+3",
    // that is -1500, while "1.5" fails since '.' ends the digit loop and is left over.
    s.reserve(field.size());
    std::size_t i = 0;
    const std::size_t n = field.size();
    if (i < n && (field[i] == '+' || field[i] == '-')) {
        if (field[i] == '-') s += '-';
        ++i;
    }
    int digits = 0;
    bool point = false;
    for (; i < n; ++i) {
        const char c = field[i];
        if (IsDigit(c)) {
            ++digits;
            s += c;
        } else if (c == decChar && !point) {
            point = true;
            s += '.';
        } else {
            break;
        }
    }
    // A lone sign or mark such as "-" or "," holds no digits and is not a number.
    if (digits == 0) return std::nullopt;
    if (i < n && (field[i] == 'e' || field[i] == 'E')) {
        s += 'e';
        ++i;
        if (i < n && (field[i] == '+' || field[i] == '-')) s += field[i++];
        int expDigits = 0;
        for (; i < n && IsDigit(field[i]); ++i, ++expDigits)
            s += field[i];
        if (expDigits == 0) return std::nullopt;
    }
    // Anything left after the mantissa and exponent, blanks included, rejects the field.
    if (i != n) return std::nullopt;
    double v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace vamora
