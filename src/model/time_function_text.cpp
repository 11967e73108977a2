/*
 * Reads a time function from text in pieces: TimeFunctionReader assembles lines across addText
 * calls, skips header lines until the first data line, and turns each data line into points by the
 * layout. The first refusal records an error with its line number and stops all further reading.
 * finish must be called to read a last line that has no line break. Both import functions feed
 * their input through one reader and return points only when no error occurred, along with any
 * skipped-lines warning.
 */
#include "model/time_function_text.h"

#include "model/text_table_parse.h"

namespace vamora {
namespace {

/// A token as it is quoted in a message: at most 40 characters.
std::string Quoted(const std::string& token) {
    constexpr std::size_t kShown = 40;
    if (token.size() <= kShown) return "'" + token + "'";
    return "'" + token.substr(0, kShown) + "...'";
}

}  // namespace

TimeFunctionReader::TimeFunctionReader(const std::string& delimiter, const std::string& decimalChar,
                                       TimeFunctionLayout layout, double interval)
    : parses_(delimiter.size() == 1 && decimalChar.size() == 1),
      layout_(layout),
      interval_(interval) {
    // When either entry is not one character, readLine ignores every line, so the import yields
    // neither points nor an error.
    if (parses_) {
        delimiter_ = delimiter[0];
        decimal_ = decimalChar[0];
    }
}

bool TimeFunctionReader::addText(std::string_view piece) {
    for (const char c : piece) {
        if (failed()) return false;
        // afterCR_ carries across calls, so a CRLF split between two pieces still ends only one
        // line.
        if (afterCR_ && c == '\n') {  // the LF of a CRLF
            afterCR_ = false;
            continue;
        }
        afterCR_ = c == '\r';
        if (c == '\r' || c == '\n') {
            ++lineNumber_;
            readLine(TrimBlanks(line_));
            line_.clear();
        } else if (line_.size() < kMaxTimeFunctionLineBytes) {
            line_ += c;
        } else {
            ++lineNumber_;
            // A line longer than the limit is refused rather than grown; the message gives the
            // limit shifted right by 20 bits, in megabytes.
            refuse("the line is longer than " + std::to_string(kMaxTimeFunctionLineBytes >> 20) +
                   " MB; this is not a time-function text.");
        }
    }
    return !failed();
}

bool TimeFunctionReader::finish() {
    if (!failed() && !line_.empty()) {
        ++lineNumber_;
        readLine(TrimBlanks(line_));
        line_.clear();
    }
    return !failed();
}

void TimeFunctionReader::refuse(const std::string& why) {
    error_ = "line " + std::to_string(lineNumber_) + ": " + why;
}

void TimeFunctionReader::readLine(const std::string& line) {
    if (!parses_ || failed()) return;
    if (!inData_) {
        // Once the first data line is seen every later line is read as data, even one IsDataLine
        // would reject; empty lines after it are ignored.
        if (!IsDataLine(line, delimiter_)) return;  // a header line
        inData_ = true;
    }
    if (line.empty()) return;
    auto add = [&](double time, double value) {
        if (points_.size() >= kMaxTimeFunctionPoints) {
            refuse("the record holds more than " + std::to_string(kMaxTimeFunctionPoints) +
                   " points, the most a time function can hold.");
            return false;
        }
        points_.push_back({time, value});
        return true;
    };
    const std::vector<std::string> fields = SplitDataLine(line, delimiter_);
    if (layout_ == TimeFunctionLayout::TimeValue) {
        if (fields.size() >= 2) {
            const auto t = ReadNumberField(fields[0], decimal_);
            const auto v = ReadNumberField(fields[1], decimal_);
            if (t && v) {
                add(*t, *v);
                return;
            }
        }
        // TimeValue lines lacking two readable numbers are counted, not refused, and the first
        // one's line number is kept for skippedMessage.
        if (skipped_++ == 0) firstSkipped_ = lineNumber_;
        return;
    }
    // Values at equal intervals: a value that cannot be read would shift every later one.
    if (fields.empty()) {
        refuse(Quoted(line) + " is not a number; values at equal intervals cannot skip one.");
        return;
    }
    // Example with interval 0.01: after 2 points, a line "3;4" adds (0.02, 3) and (0.03, 4).
    for (const std::string& f : fields) {
        const auto v = ReadNumberField(f, decimal_);
        if (!v) {
            refuse(Quoted(f) +
                   " is not a finite number; values at equal intervals cannot skip one.");
            return;
        }
        // k * interval, not a running sum, so that late points carry no drift.
        if (!add(static_cast<double>(points_.size()) * interval_, *v)) return;
    }
}

std::string TimeFunctionReader::skippedMessage() const {
    if (skipped_ == 0) return {};
    if (skipped_ == 1)
        return "line " + std::to_string(firstSkipped_) +
               " holds no time and value and was skipped.";
    return std::to_string(skipped_) +
           " lines hold no time and value and were skipped (the first is line " +
           std::to_string(firstSkipped_) + ").";
}

namespace {

TimeFunctionImport Result(TimeFunctionReader& reader) {
    reader.finish();
    TimeFunctionImport result;
    result.error = reader.error();
    result.warning = reader.skippedMessage();
    // With an error the result carries the message and no points.
    if (result.error.empty()) result.points = std::move(reader.points());
    return result;
}

}  // namespace

TimeFunctionImport ImportTimeFunctionLines(const std::vector<std::string>& lines,
                                           const std::string& delimiter,
                                           const std::string& decimalChar,
                                           TimeFunctionLayout layout, double interval) {
    TimeFunctionReader reader(delimiter, decimalChar, layout, interval);
    for (const std::string& line : lines) {
        // Each line gets its own LF so the reader ends it there; the loop stops at the first
        // refusal.
        if (!reader.addText(line) || !reader.addText("\n")) break;
    }
    return Result(reader);
}

TimeFunctionImport ImportTimeFunctionText(std::string_view text, const std::string& delimiter,
                                          const std::string& decimalChar, TimeFunctionLayout layout,
                                          double interval) {
    TimeFunctionReader reader(delimiter, decimalChar, layout, interval);
    reader.addText(text);
    return Result(reader);
}

}  // namespace vamora
