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
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    std::size_t n = 0;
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
        return 0;
    }
    if (i + n > s.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return n;
}

}  // namespace

void JsonStream::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (open_.empty()) return;
    Container& c = open_.back();
    if (!c.empty) out_ += ',';
    c.empty = false;
    if (c.lines) {
        out_ += '\n';
        out_.append(open_.size(), ' ');
    }
}

void JsonStream::Open(char bracket, Layout layout) {
    BeforeValue();
    out_ += bracket;
    const bool inlineParent = !open_.empty() && !open_.back().lines;
    open_.push_back({layout == Layout::Lines && !inlineParent, true});
}

void JsonStream::Close(char bracket) {
    const Container c = open_.back();
    open_.pop_back();
    if (c.lines && !c.empty) {
        out_ += '\n';
        out_.append(open_.size(), ' ');
    }
    out_ += bracket;
}

void JsonStream::Key(std::string_view key) {
    String(key);
    out_ += open_.back().lines ? ": " : ":";
    afterKey_ = true;
}

void JsonStream::AppendNumber(double value) {
    if (!std::isfinite(value)) {
        out_ += "null";
        return;
    }
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out_.append(buffer, end);
    // A double written like an integer keeps a fraction, so that it reads back as a real
    // number (and -0 keeps its sign).
    if (std::find_if(buffer, end, [](char ch) { return ch == '.' || ch == 'e'; }) == end)
        out_ += ".0";
}

void JsonStream::Number(double value) {
    BeforeValue();
    AppendNumber(value);
}

void JsonStream::Integer(long long value) {
    BeforeValue();
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out_.append(buffer, end);
}

void JsonStream::String(std::string_view text) {
    BeforeValue();
    static constexpr char kHex[] = "0123456789abcdef";
    out_ += '"';
    for (std::size_t i = 0; i < text.size();) {
        const char ch = text[i];
        const auto u = static_cast<unsigned char>(ch);
        if (u >= 0x80) {
            const std::size_t n = Utf8SequenceLength(text, i);
            if (n == 0) {
                out_ += "\xEF\xBF\xBD";
                ++i;
            } else {
                out_.append(text.substr(i, n));
                i += n;
            }
            continue;
        }
        ++i;
        switch (ch) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\b':
                out_ += "\\b";
                break;
            case '\f':
                out_ += "\\f";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                if (u < 0x20) {
                    out_ += "\\u00";
                    out_ += kHex[u >> 4];
                    out_ += kHex[u & 15];
                } else {
                    out_ += ch;
                }
        }
    }
    out_ += '"';
}

void JsonStream::NumberArray(const double* values, std::size_t count) {
    BeforeValue();
    out_ += '[';
    for (std::size_t k = 0; k < count; ++k) {
        if (k > 0) out_ += ',';
        AppendNumber(values[k]);
    }
    out_ += ']';
}

void JsonStream::NumberArray(const std::vector<double>& values, std::size_t n) {
    const std::size_t have = std::min(n, values.size());
    BeforeValue();
    out_ += '[';
    for (std::size_t k = 0; k < n; ++k) {
        if (k > 0) out_ += ',';
        AppendNumber(k < have ? values[k] : 0.0);
    }
    out_ += ']';
}

}  // namespace vamora
