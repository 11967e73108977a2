#pragma once
// Plain-text tables (pasted joint and member tables, time-function files): finding the first
// data line, splitting the data lines into fields, and reading a field as a number. Every text
// import of the program goes through this one rule.

#include <optional>
#include <string>
#include <vector>

namespace vamora {

/// A text split into header lines and data fields.
struct TextTable {
    int StartFromLine = 0;  // index of the first data line; earlier lines are headers
    /// dText: the fields of every line; a header line holds one field, the whole line.
    std::vector<std::vector<std::string>> dText;
    char DecChar = '.';  // decimal character the fields were split for
};

/// Splits a text into lines (LF, CRLF or CR), each trimmed of leading and trailing blanks.
std::vector<std::string> SplitTrimmedLines(const std::string& text);

/// `line` without leading and trailing blanks (spaces and tabs).
std::string TrimBlanks(const std::string& line);

/// Whether a trimmed line is a data line: not empty, and made only of blanks, ",", "-", ".",
/// digits, "E", "e" and the delimiter. The first data line ends the header.
bool IsDataLine(const std::string& line, char delimiter);

/// Splits one trimmed line from the first data line on into its fields. A field begins at a
/// digit or a decimal mark, but its text reaches back to just after the delimiter that ended
/// the previous field, so a sign (or any other text) in between stays at its front; repeated
/// delimiters never create empty fields, and a line without a digit or decimal mark has none.
std::vector<std::string> SplitDataLine(const std::string& line, char delimiter);

/// Parses `lines` with the delimiter and decimal character entries as the user typed them.
/// Either entry that does not hold exactly one character parses nothing: the result has no
/// lines and StartFromLine 0.
TextTable ParseTextTable(const std::vector<std::string>& lines, const std::string& delimiter,
                         const std::string& decimalChar);

/// Reads a field as a decimal number (optional sign, digits with at most one `decChar`,
/// optional exponent); nothing else may be in the field. Empty when it is not a number.
std::optional<double> ReadNumberField(const std::string& field, char decChar);

/// Is-number: whether ReadNumberField succeeds.
inline bool IsNumberField(const std::string& field, char decChar) {
    return ReadNumberField(field, decChar).has_value();
}

}  // namespace vamora
