#include "report/rtf_writer.h"

#include <cstdint>

namespace vamora {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// \uN? for one UTF-16 code unit; N is signed 16-bit as RTF readers expect.
void AppendUnit(std::string& out, std::uint16_t unit) {
    const int n = unit > 0x7FFF ? static_cast<int>(unit) - 0x10000 : static_cast<int>(unit);
    out += "\\u" + std::to_string(n) + "?";
}

/// Font names are written as they are, minus the characters that would end the font entry.
std::string CleanFontName(std::string_view name) {
    std::string out;
    for (char c : name)
        if (c != ';' && c != '{' && c != '}' && c != '\\' && static_cast<unsigned char>(c) >= 32 &&
            static_cast<unsigned char>(c) < 127)
            out += c;
    return out.empty() ? "Courier New" : out;
}

/// Decodes one UTF-8 character at text[i], advancing i; U+FFFD for an invalid sequence.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1, cp = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, cp = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, cp = b0 & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    std::size_t k = i + 1;
    for (int n = 0; n < extra; ++n, ++k) {
        if (k >= text.size() || (byte(k) & 0xC0) != 0x80) {
            i = k;  // resume at the byte that broke the sequence
            return kReplacement;
        }
        cp = (cp << 6) | (byte(k) & 0x3F);
    }
    i = k;
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}

}  // namespace

std::string RtfDocument(std::string_view text, std::string_view fontName, int pointSize) {
    if (pointSize < 1) pointSize = 1;
    if (pointSize > 1638) pointSize = 1638;  // \fs counts half points in 16 bits
    std::string out;
    out.reserve(text.size() + text.size() / 4 + 200);
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1";
    out += "{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 " + CleanFontName(fontName) + ";}}";
    out += "\r\n\\pard\\plain\\f0\\fs" + std::to_string(pointSize * 2) + " ";
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            ++i;
            if (c == '\r' && i < text.size() && text[i] == '\n') ++i;
            out += "\\par\r\n";
            continue;
        }
        const char32_t cp = NextCodePoint(text, i);
        if (cp == '\t') {
            out += "\\tab ";
        } else if (cp == '\\' || cp == '{' || cp == '}') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp >= 0x20 && cp < 0x7F) {
            out += static_cast<char>(cp);
        } else if (cp < 0x20 || cp == 0x7F) {
            // Other control characters carry nothing printable.
        } else if (cp <= 0xFFFF) {
            AppendUnit(out, static_cast<std::uint16_t>(cp));
        } else {
            const char32_t v = cp - 0x10000;
            AppendUnit(out, static_cast<std::uint16_t>(0xD800 + (v >> 10)));
            AppendUnit(out, static_cast<std::uint16_t>(0xDC00 + (v & 0x3FF)));
        }
    }
    out += "}\r\n";
    return out;
}

}  // namespace vamora
