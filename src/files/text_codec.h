#pragma once
// Text conversions of the project and catalogue files. Model strings are UTF-8; the files also
// hold UTF-16LE and 8-bit Windows-1250 text (the code page of the files written by the older
// versions of the program).

#include <cstddef>
#include <string>

namespace vamora {

/// Decodes UTF-8 to UTF-16; malformed sequences become U+FFFD.
std::u16string Utf8ToUtf16(const std::string& utf8);
/// Encodes UTF-16 as UTF-8; unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(const std::u16string& utf16);
/// The same text with every malformed UTF-8 sequence replaced by U+FFFD.
std::string SanitizeUtf8(const std::string& bytes);
/// Decodes 8-bit Windows-1250 text (bytes below 128 are ASCII).
std::string Cp1250ToUtf8(const std::string& bytes);
/// Encodes at most `maxChars` characters of UTF-8 text in Windows-1250; a character the code
/// page lacks becomes '?'.
std::string Utf8ToCp1250(const std::string& utf8, std::size_t maxChars);

}  // namespace vamora
