#pragma once
// The points of a time function (an accelerogram or a load history) read from its text, a
// piece at a time: the text is split into lines as it arrives and each line goes straight into
// the time/value table, so a long record costs no more memory than its points.
//
//   TimeFunctionReader r(" ", ".", TimeFunctionLayout::EqualInterval, 0.02);
//   r.addText(chunk); ...; r.finish();
//   if (r.failed()) refuse(r.error());   // names the line
//   warn(r.skippedMessage());            // time-value lines without a point, if any
//
// Header lines (those before the first data line, by the rule of the text preview) are passed
// over. "Time and Function Values": a data line whose first two fields are numbers gives a
// point; other non-empty lines are skipped and counted. "Values at Equal Interval of" D: every
// field of every data line is the value of the next point, point k at time k D; since one
// unreadable value would move every later one a step earlier, a field or a non-empty line that
// is not a finite number refuses the record.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/basic_types.h"

namespace vamora {

/// How the numbers of a time-function file are laid out.
enum class TimeFunctionLayout {
    TimeValue,      // "Time and Function Values": two columns, time then value
    EqualInterval,  // "Values at Equal Interval of": values only, point k at time k * interval
};

/// The most points a time function may hold.
inline constexpr std::size_t kMaxTimeFunctionPoints = 32767;
/// The largest time-function file: about 1 KB for each of the most points, room for their
/// numbers, blanks, comments and skipped lines many times over. A larger file cannot be a
/// record the program can take and is refused before it is read.
inline constexpr std::size_t kMaxTimeFunctionMB = 32;
inline constexpr std::size_t kMaxTimeFunctionBytes = kMaxTimeFunctionMB << 20;
static_assert(kMaxTimeFunctionBytes >= kMaxTimeFunctionPoints * 1024);
/// The longest line: the most points written on one line still fit many times over.
inline constexpr std::size_t kMaxTimeFunctionLineBytes = std::size_t{1} << 20;

class TimeFunctionReader {
public:
    /// The delimiter and decimal entries as the user typed them ("Space" is " ", "Tab" is
    /// "\t"); either one not exactly one character reads nothing, as in the text preview.
    TimeFunctionReader(const std::string& delimiter, const std::string& decimalChar,
                       TimeFunctionLayout layout, double interval);

    /// Reads the next piece of the text; line breaks are LF, CRLF or CR. Returns false once the
    /// record is refused (later pieces are ignored).
    bool addText(std::string_view piece);
    /// Reads the last line when the text does not end with a line break.
    bool finish();

    bool failed() const { return !error_.empty(); }
    /// Why the record was refused ("line 7: 'x' is not a number ..."); empty while readable.
    const std::string& error() const { return error_; }
    /// The points read so far, in file order.
    std::vector<TTimeValue>& points() { return points_; }
    const std::vector<TTimeValue>& points() const { return points_; }
    /// Time-value lines that gave no point, and the first of them (1-based; 0 when none).
    int skippedLines() const { return skipped_; }
    int firstSkippedLine() const { return firstSkipped_; }
    /// A sentence about the skipped lines for a warning, or "" when none was skipped.
    std::string skippedMessage() const;

private:
    void readLine(const std::string& line);
    void refuse(const std::string& why);

    bool parses_;
    char delimiter_ = ' ', decimal_ = '.';
    TimeFunctionLayout layout_;
    double interval_;
    std::vector<TTimeValue> points_;
    std::string error_;
    std::string line_;      // the line being gathered
    bool afterCR_ = false;  // the last character was a CR (a following LF ends nothing)
    int lineNumber_ = 0;    // lines completed so far
    bool inData_ = false;   // the first data line has been met
    int skipped_ = 0, firstSkipped_ = 0;
};

/// Outcome of reading a whole time-function text.
struct TimeFunctionImport {
    std::vector<TTimeValue> points;
    std::string error;    // the record is refused when not empty
    std::string warning;  // skipped lines, or empty
};

/// Reads a whole time-function text (see TimeFunctionReader).
TimeFunctionImport ImportTimeFunctionText(std::string_view text, const std::string& delimiter,
                                          const std::string& decimalChar, TimeFunctionLayout layout,
                                          double interval);

/// Reads time-function lines that are already split off their text (the lines the text preview
/// shows), by the same rules as ImportTimeFunctionText.
TimeFunctionImport ImportTimeFunctionLines(const std::vector<std::string>& lines,
                                           const std::string& delimiter,
                                           const std::string& decimalChar,
                                           TimeFunctionLayout layout, double interval);

}  // namespace vamora
