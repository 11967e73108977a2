#pragma once
// A small rich-text (RTF) writer: a plain monospaced document from a UTF-8 text. Line breaks
// (CR LF, CR or LF) become paragraphs, tabs become \tab, and every character outside printable
// ASCII is written as \uN? (N the UTF-16 code unit as a signed 16-bit number; characters beyond
// the basic plane as their surrogate pair), so any text survives a word processor. Bytes that
// are not valid UTF-8 are written as U+FFFD.

#include <string>
#include <string_view>

namespace vamora {

/// The RTF document of `text` in font `fontName` at `pointSize` points.
std::string RtfDocument(std::string_view text, std::string_view fontName = "Courier New",
                        int pointSize = 8);

}  // namespace vamora
