/*
 * Implements the streaming writer: each public value writer starts with BeforeValue, which emits
 * the comma and, in a Lines container, the line break and indentation; it then writes into the
 * fixed buffer through Put and Reserve and ends with AfterValue, which flushes once the outermost
 * value is closed. Open and Close keep a stack of containers whose lines and empty flags decide
 * commas, breaks and indentation. Key sets afterKey_ so the next value follows the colon directly.
 * Number writers reserve kNumberRoom before calling PutNumber.
 */
#include "report/json_stream.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace vamora {
namespace {

/// Length of the valid UTF-8 sequence starting at `s[i]`, or 0 when it is not one (overlong
/// forms, surrogates and code points beyond U+10FFFF included).
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
    // Precondition: i < s.size(), since byte(i) is read before any bounds check.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    std::size_t n = 0;
    // The narrowed second-byte ranges reject overlong and out-of-range forms: E0 needs A0..BF, ED
    // allows only 80..9F (no surrogates D800..DFFF), F0 needs 90..BF, and F4 allows only 80..8F
    // (at most U+10FFFF).
    unsigned lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        // Lead bytes C0, C1, F5..FF and stray continuation bytes 80..BF are never valid.
        return 0;
    }
    // The length check comes before any continuation byte is read, so a sequence cut off at the
    // end of the view is rejected.
    if (i + n > s.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return n;
}

}  // namespace

void JsonStream::Flush() {
    // The view still points into buffer_; resetting pos_ only moves the pointer, so the text is
    // intact while the sink runs.
    const std::string_view text(buffer_, static_cast<std::size_t>(pos_ - buffer_));
    pos_ = buffer_;
    if (!text.empty()) sink_(text);
}

void JsonStream::Put(std::string_view text) {
    while (!text.empty()) {
        Reserve(1);
        // Copies as much as fits and flushes when full. With 10 bytes free and a 25-byte text, 10
        // are copied, the buffer is flushed, then 15 are copied.
        const std::size_t n = std::min(text.size(), static_cast<std::size_t>(end_ - pos_));
        std::memcpy(pos_, text.data(), n);
        pos_ += n;
        text.remove_prefix(n);
    }
}

void JsonStream::BeforeValue() {
    // A value that follows a key takes no comma or line break, because Key's own String call has
    // already placed them.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (open_.empty()) return;
    Container& c = open_.back();
    if (!c.empty) Put(',');
    c.empty = false;
    if (c.lines) {
        // Room for the newline plus one space per open container, so at depth 2 this writes "\n
        // ".
        Reserve(open_.size() + 1);
        *pos_++ = '\n';
        pos_ = std::fill_n(pos_, open_.size(), ' ');
    }
}

void JsonStream::Open(char bracket, Layout layout) {
    // The separator belongs to the parent, so it is written before the new container is pushed.
    BeforeValue();
    Put(bracket);
    // A Lines container inside an inline one is forced inline, so an inline subtree stays on one
    // line.
    const bool inlineParent = !open_.empty() && !open_.back().lines;
    open_.push_back({layout == Layout::Lines && !inlineParent, true});
}

void JsonStream::Close(char bracket) {
    // Copied before the pop; the indentation below uses the depth after the pop, so the closing
    // bracket lines up with the parent's elements. An empty Lines container closes as "[]" or
    // "{}".
    const Container c = open_.back();
    open_.pop_back();
    if (c.lines && !c.empty) {
        Reserve(open_.size() + 1);
        *pos_++ = '\n';
        pos_ = std::fill_n(pos_, open_.size(), ' ');
    }
    Put(bracket);
    AfterValue();
}

void JsonStream::Key(std::string_view key) {
    String(key);
    // Checks the current object's layout, so the call assumes an open container.
    Put(open_.back().lines ? ": " : ":");
    afterKey_ = true;
}

void JsonStream::PutNumber(double value) {
    if (!std::isfinite(value)) {
        // "null" is 4 characters, within the kNumberRoom the caller reserved.
        pos_ = std::copy_n("null", 4, pos_);
        return;
    }
    if (value == 0) {
        // Results hold many exact zeros (reactions of free joints, the state at rest): their
        // shortest form needs no search.
        pos_ = std::signbit(value) ? std::copy_n("-0.0", 4, pos_) : std::copy_n("0.0", 3, pos_);
        return;
    }
    char* const start = pos_;
    // With no format argument, to_chars writes the shortest text that reads back to the same
    // double, choosing fixed or scientific form. For example, 1e21 becomes "1e+21", not 22 digits.
    pos_ = std::to_chars(pos_, pos_ + kNumberRoom, value).ptr;
    // A double written like an integer keeps a fraction, so that it reads back as a real
    // number (and -0 keeps its sign).
    if (std::find_if(start, pos_, [](char ch) { return ch == '.' || ch == 'e'; }) == pos_) {
        *pos_++ = '.';
        *pos_++ = '0';
    }
}

void JsonStream::Number(double value) {
    BeforeValue();
    Reserve(kNumberRoom);
    PutNumber(value);
    AfterValue();
}

void JsonStream::Integer(long long value) {
    BeforeValue();
    Reserve(kNumberRoom);
    // A long long needs at most 20 characters, within kNumberRoom.
    pos_ = std::to_chars(pos_, pos_ + kNumberRoom, value).ptr;
    AfterValue();
}

void JsonStream::String(std::string_view text) {
    BeforeValue();
    static constexpr char kHex[] = "0123456789abcdef";
    Put('"');
    for (std::size_t i = 0; i < text.size();) {
        const char ch = text[i];
        const auto u = static_cast<unsigned char>(ch);
        if (u >= 0x80) {
            const std::size_t n = Utf8SequenceLength(text, i);
            if (n == 0) {
                // Each invalid byte becomes the 3-byte UTF-8 form of U+FFFD. Scanning then resumes
                // at the next byte, so a bad two-byte run gives two replacements.
                Put("\xEF\xBF\xBD");
                ++i;
            } else {
                Put(text.substr(i, n));
                i += n;
            }
            continue;
        }
        ++i;
        switch (ch) {
            case '"':
                Put("\\\"");
                break;
            case '\\':
                Put("\\\\");
                break;
            case '\b':
                Put("\\b");
                break;
            case '\f':
                Put("\\f");
                break;
            case '\n':
                Put("\\n");
                break;
            case '\r':
                Put("\\r");
                break;
            case '\t':
                Put("\\t");
                break;
            default:
                if (u < 0x20) {
                    const char escaped[] = {'\\', 'u', '0', '0', kHex[u >> 4], kHex[u & 15]};
                    Put(std::string_view(escaped, sizeof escaped));
                } else {
                    Put(ch);
                }
        }
    }
    Put('"');
    AfterValue();
}

void JsonStream::NumberArray(const double* values, std::size_t count) {
    BeforeValue();
    Put('[');
    for (std::size_t k = 0; k < count; ++k) {
        // Reserves one comma plus one number per element. These arrays always stay on one line,
        // whatever the layout of the parent.
        Reserve(kNumberRoom + 1);
        if (k > 0) *pos_++ = ',';
        PutNumber(values[k]);
    }
    Put(']');
    AfterValue();
}

void JsonStream::NumberArray(const std::vector<double>& values, std::size_t n) {
    // When n is below values.size(), the extra values are left out. When n is above it, zeros fill
    // the remaining positions.
    const std::size_t have = std::min(n, values.size());
    BeforeValue();
    Put('[');
    for (std::size_t k = 0; k < n; ++k) {
        Reserve(kNumberRoom + 1);
        if (k > 0) *pos_++ = ',';
        PutNumber(k < have ? values[k] : 0.0);
    }
    Put(']');
    AfterValue();
}

}  // namespace vamora
