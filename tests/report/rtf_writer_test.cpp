// The rich-text writer, checked by reading the document back with a small RTF reader and, when
// a word processor is installed, by converting it to plain text with it.

#include "report/rtf_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "report/report_fixture.h"
#include "report/report_text.h"

namespace vamora {
namespace {

// Encodes one code point as UTF-8 in one to four bytes chosen by range; U+010C (268) gives 0xC4
// (0xC0 | 268 >> 6) followed by 0x8C (0x80 | 12).
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

/// The body text of an RTF document as a reader sees it: \par as CR LF, \tab as a tab,
/// \uN with its fallback skipped (\ucN), surrogate pairs joined; the font table is skipped.
/// Fails the test on anything this writer should never produce.
std::string ReadRtfText(const std::string& rtf) {
    std::string out;
    int depth = 0, skipDepth = -1, uc = 1;
    // A high surrogate waits here until the low one that completes it.
    char16_t high = 0;
    std::size_t i = 0;
    auto emit = [&](char32_t cp) {
        if (skipDepth < 0) AppendUtf8(out, cp);
    };
    while (i < rtf.size()) {
        const char c = rtf[i];
        if (c == '{') {
            ++depth;
            ++i;
        } else if (c == '}') {
            // The check runs before the decrement, so the closing brace of the font table's own
            // group is what ends the skip.
            if (depth == skipDepth) skipDepth = -1;
            --depth;
            ++i;
        } else if (c == '\r' || c == '\n') {
            ++i;
        } else if (c != '\\') {
            // A plain byte is taken as a code point below 256, so a raw byte at or above 0x80
            // would read back as two UTF-8 bytes and not match the input.
            emit(static_cast<unsigned char>(c));
            ++i;
        } else {
            ++i;
            // In a control symbol, the non-letter after the backslash stands for itself.
            if (i < rtf.size() && !std::isalpha(static_cast<unsigned char>(rtf[i]))) {
                emit(static_cast<unsigned char>(rtf[i]));  // \\ \{ \}
                ++i;
                continue;
            }
            std::string word;
            while (i < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i])))
                word += rtf[i++];
            std::string number;
            if (i < rtf.size() &&
                (rtf[i] == '-' || std::isdigit(static_cast<unsigned char>(rtf[i]))))
                number += rtf[i++];
            while (i < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[i])))
                number += rtf[i++];
            // One space after a control word is its delimiter and belongs to no text.
            if (i < rtf.size() && rtf[i] == ' ') ++i;
            if (word == "fonttbl") skipDepth = depth;
            if (word == "uc") uc = std::stoi(number);
            if (word == "par") out += "\r\n";
            if (word == "tab") out += "\t";
            if (word == "u") {
                // Masking with 0xFFFF turns the signed parameter into a 16-bit unit: -8192 becomes
                // 0xE000.
                const auto unit = static_cast<char16_t>(std::stoi(number) & 0xFFFF);
                i += static_cast<std::size_t>(uc);  // the fallback character
                if (unit >= 0xD800 && unit < 0xDC00) {
                    high = unit;
                } else if (unit >= 0xDC00 && unit < 0xE000) {
                    EXPECT_NE(high, 0) << "low surrogate without a high one";
                    emit(0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) +
                         (unit - 0xDC00));
                    high = 0;
                } else {
                    emit(unit);
                }
            }
        }
    }
    EXPECT_EQ(depth, 0) << "unbalanced groups";
    return out;
}

TEST(RtfWriter, DocumentFontAndSize) {
    const std::string rtf = RtfDocument("x");
    EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi"));
    EXPECT_NE(rtf.find("{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 Courier New;}}"),
              std::string::npos);
    EXPECT_NE(rtf.find("\\f0\\fs16 x"), std::string::npos);  // 8 pt = 16 half points
    // Sizes are written in half points, so 11 pt gives \fs22.
    EXPECT_NE(RtfDocument("x", "Arial", 11).find("\\fs22 "), std::string::npos);
}

TEST(RtfWriter, EscapesAsSigned16BitUnits) {
    struct Case {
        const char* text;
        const char* rtf;
    };
    // Units above 32767 are written as the unit minus 65536. U+E000 (57344) becomes -8192, and
    // U+FFFD, which replaces any invalid UTF-8, becomes -3.
    const Case cases[] = {
        {"\xC4\x8C", "\\u268?"},                      // C with caron
        {"\xE2\x80\x94", "\\u8212?"},                 // em dash
        {"\xEE\x80\x80", "\\u-8192?"},                // U+E000: above 32767, written negative
        {"\xEF\xBF\xBF", "\\u-1?"},                   // U+FFFF
        {"\xF0\x9D\x84\x9E", "\\u-10188?\\u-8930?"},  // U+1D11E as a surrogate pair
        {"\xFF", "\\u-3?"},                           // not UTF-8: U+FFFD
        {"\xC4", "\\u-3?"},                           // cut sequence
        {"\xC0\x80", "\\u-3?"},                       // overlong form of NUL
        {"\xED\xA0\x80", "\\u-3?"},                   // an encoded surrogate
        {"a\\b{c}", "a\\\\b\\{c\\}"},
        {"a\tb", "a\\tab b"},
        {"1\r\n2\n3\r4", "1\\par\r\n2\\par\r\n3\\par\r\n4"},
        {"\x01", ""},  // other control characters carry nothing
    };
    for (const auto& c : cases) {
        const std::string rtf = RtfDocument(c.text);
        // The body is the text after the font size word and its space (6 characters), up to the
        // last 3 characters of the document.
        const std::size_t body = rtf.find("\\fs16 ") + 6;
        EXPECT_EQ(rtf.substr(body, rtf.size() - body - 3), c.rtf) << c.text;
    }
}

TEST(RtfWriter, TextSurvivesReadingBack) {
    const std::string samples[] = {
        "\xC4\x8C"
        "elik \xE2\x80\x94 \xC5\xBE\r\n",
        "Load Name: \xC5\xA0"
        "ARA \xF0\x9F\x98\x80\r\n\t\ta= 1.00\t Relative\r\n",
        "{\\rtf1 not a group}\r\n",
    };
    // Samples use CR LF line ends because the reader turns every \par into CR LF, while the writer
    // turns a lone CR or LF into \par as well.
    for (const auto& s : samples)
        EXPECT_EQ(ReadRtfText(RtfDocument(s)), s);

    TModel m = test::CantileverWithResults();
    m.TipStapa[0].NazivTipa =
        "\xC4\x8C"
        "ELIK";
    // The full report of a solved cantilever, with a member type name outside ASCII, must survive
    // the round trip.
    const std::string report = BuildReportText(m, SelectEverything(m, 1), ',');
    EXPECT_EQ(ReadRtfText(RtfDocument(report)), report);
}

/// The word processor's command, or "" when none is installed.
std::string WordProcessor() {
    for (const char* name : {"libreoffice", "soffice"}) {
        const std::string probe = std::string("command -v ") + name + " >/dev/null 2>&1";
        // The shell's command -v exits with 0 when the name is found.
        if (std::system(probe.c_str()) == 0) return name;
    }
    return "";
}

TEST(RtfWriter, WordProcessorReadsTheSameText) {
    const std::string tool = WordProcessor();
    if (tool.empty()) GTEST_SKIP() << "no word processor installed";
    namespace fs = std::filesystem;
    // The process id keeps runs that overlap in time from sharing a folder.
    const fs::path dir = fs::temp_directory_path() / ("vamora_rtf_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string text =
        "\xC4\x8C"
        "elik \xE2\x80\x94 \xC5\xBE\r\nA\tB {x} \\ y\r\n"
        "\xF0\x9D\x84\x9E end\r\n";
    {
        std::ofstream out(dir / "probe.rtf", std::ios::binary);
        out << RtfDocument(text);
    }
    // The converter runs under a 180 second limit with its user profile inside the temporary
    // folder, writing probe.txt in UTF-8 next to probe.rtf.
    const std::string command =
        "timeout 180 " + tool + " --headless -env:UserInstallation=file://" +
        (dir / "profile").string() + " --convert-to 'txt:Text (encoded):UTF8' --outdir " +
        dir.string() + " " + (dir / "probe.rtf").string() + " >/dev/null 2>&1";
    // A word processor that cannot run here (no profile folder, killed by the time limit)
    // says nothing about the document.
    if (std::system(command.c_str()) != 0 || !fs::exists(dir / "probe.txt")) {
        fs::remove_all(dir);
        GTEST_SKIP() << "the word processor did not run: " << command;
    }
    std::ifstream in(dir / "probe.txt", std::ios::binary);
    std::ostringstream got;
    got << in.rdbuf();
    std::string converted = got.str();
    // A UTF-8 byte order mark is dropped before comparing.
    if (converted.starts_with("\xEF\xBB\xBF")) converted.erase(0, 3);
    std::string normalized;
    // Carriage returns and trailing newlines are removed from both sides, since the converter's
    // line ends and final newline may differ from the input's.
    for (std::size_t i = 0; i < converted.size(); ++i)
        if (converted[i] != '\r') normalized += converted[i];
    std::string expected;
    for (char c : text)
        if (c != '\r') expected += c;
    while (!normalized.empty() && normalized.back() == '\n')
        normalized.pop_back();
    while (!expected.empty() && expected.back() == '\n')
        expected.pop_back();
    EXPECT_EQ(normalized, expected);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace vamora
