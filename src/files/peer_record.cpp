/*
 * Reads ground-motion records whose fourth line states NPTS and DT. ReadPeerHeader takes up to
 * four trimmed lines, accepting LF, CR or CRLF line ends. ParsePeerHeader takes the point count
 * and step from the fourth line and the units from the first three. ReadPeerRecord then reads the
 * file's values at equal steps of DT through the time-function reader. It reports an error when
 * there is no header or no values, and only a warning when the count differs from NPTS. PeerHeader
 * turns the stated units into a factor to m/s².
 */
#include "files/peer_record.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

#include "files/time_function_file.h"
#include "model/text_table_parse.h"
#include "model/time_function_text.h"

namespace vamora {
namespace {

constexpr int kHeaderLines = 4;
constexpr std::size_t kLongestHeaderLine = 4096;

std::string Upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

/// The words of a header line: split at blanks, commas and "=".
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::string cur;
    for (char c : line) {
        if (c == ' ' || c == '\t' || c == ',' || c == '=') {
            if (!cur.empty()) words.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) words.push_back(cur);
    return words;
}

std::optional<double> Number(const std::string& word) {
    return ReadNumberField(word, '.');
}

std::string UnitsOf(const std::vector<std::string>& lines) {
    // Only the first three lines are searched, and the first line naming a unit decides.
    for (int i = 0; i < std::min<int>(kHeaderLines - 1, static_cast<int>(lines.size())); ++i) {
        const std::string u = Upper(lines[static_cast<std::size_t>(i)]);
        // The centimetre test must come first, since "M/S" also occurs inside "CM/S".
        if (u.find("CM/S") != std::string::npos || u.find("CM/SEC") != std::string::npos)
            return "cm/s2";
        if (u.find("M/S") != std::string::npos) return "m/s2";
        if (u.find("(G)") != std::string::npos || u.find("UNITS OF G") != std::string::npos ||
            u.find(" IN G") != std::string::npos)
            return "g";
    }
    return {};
}

}  // namespace

double PeerHeader::toMetresPerSecond2() const {
    // 9.80665 m/s² per g; with no units stated, values are taken as m/s² already.
    if (units == "g") return 9.80665;
    if (units == "cm/s2") return 0.01;
    return 1.0;
}

std::string PeerHeader::description() const {
    std::ostringstream s;
    // For example: "1559 points at 0.02 s, units g".
    s << npts << " points at " << dt << " s, "
      << (units.empty() ? std::string("units not stated") : "units " + units);
    return s.str();
}

std::optional<PeerHeader> ParsePeerHeader(const std::vector<std::string>& firstLines) {
    if (firstLines.size() < static_cast<std::size_t>(kHeaderLines)) return std::nullopt;
    // Upper-casing lets "npts=" match "NPTS"; "=" and "," split words, so "NPTS=1559" gives two
    // words.
    const std::vector<std::string> words = Words(Upper(firstLines[kHeaderLines - 1]));
    auto at = [&](const char* name) {
        return std::find(words.begin(), words.end(), std::string(name));
    };
    const auto npts = at("NPTS"), dt = at("DT");
    // Both names must be present, whichever of the two layouts below is used.
    if (npts == words.end() || dt == words.end()) return std::nullopt;
    std::optional<double> n, d;
    // With "NPTS= 1559, DT= .02000 SEC" the words are NPTS, 1559, DT, .02000, SEC, so n is 1559
    // and d is 0.02.
    if (npts + 1 != words.end() && dt + 1 != words.end() && Number(*(npts + 1)) &&
        Number(*(dt + 1))) {
        // "NPTS= 1559, DT= .02000 SEC": each value after its name.
        n = Number(*(npts + 1));
        d = Number(*(dt + 1));
    } else {
        // "1559 0.0200 NPTS, DT": the first two numbers of the line, in the names' order.
        std::vector<double> numbers;
        for (const std::string& w : words)
            if (auto v = Number(w)) numbers.push_back(*v);
        if (numbers.size() < 2) return std::nullopt;
        // With "1559 0.0200 NPTS, DT", NPTS comes before DT, so n is 1559 and d is 0.02; in the
        // reverse order the two numbers swap.
        const bool nptsFirst = npts < dt;
        n = numbers[nptsFirst ? 0 : 1];
        d = numbers[nptsFirst ? 1 : 0];
    }
    // NPTS must be a whole number of points a time function can hold; DT a positive step.
    if (!(*n >= 1) || *n > static_cast<double>(kMaxTimeFunctionPoints) || std::floor(*n) != *n ||
        !(*d > 0) || !std::isfinite(*d))
        return std::nullopt;
    PeerHeader h;
    h.npts = static_cast<int>(*n);
    h.dt = *d;
    h.units = UnitsOf(firstLines);
    return h;
}

std::optional<PeerHeader> ReadPeerHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::string> lines;
    std::string line;
    while (static_cast<int>(lines.size()) < kHeaderLines) {
        line.clear();
        char c = 0;
        // Reading character by character stops at either line-end character. The length cap keeps
        // a file without line breaks from being read whole.
        while (in.get(c) && c != '\n' && c != '\r' && line.size() < kLongestHeaderLine)
            line += c;
        // A CR followed by LF counts as one line end.
        if (c == '\r' && in.peek() == '\n') in.get(c);
        // End of file with nothing read stops early. Fewer than four lines then fail in
        // ParsePeerHeader.
        if (!in && line.empty()) break;
        // A line reaching 4096 characters is taken as data, not a header.
        if (line.size() >= kLongestHeaderLine) return std::nullopt;  // not a header
        lines.push_back(TrimBlanks(line));
    }
    return ParsePeerHeader(lines);
}

PeerRecord ReadPeerRecord(const std::string& path) {
    PeerRecord r;
    const auto header = ReadPeerHeader(path);
    if (!header) {
        r.error = path + " has no PEER header (NPTS and DT on its fourth line).";
        return r;
    }
    r.header = *header;
    // The header lines hold words, so the time-function reader passes over them as headers.
    TimeFunctionReader reader(" ", ".", TimeFunctionLayout::EqualInterval, header->dt);
    // A read failure is reported as the reader's error text, with no points kept.
    if (auto error = ReadTimeFunctionFile(path, reader)) {
        r.error = *error;
        return r;
    }
    r.points = std::move(reader.points());
    if (r.points.empty()) {
        r.error = path + ": no values after the header.";
    } else if (static_cast<int>(r.points.size()) != header->npts) {
        r.warning = path + ": the header says " + std::to_string(header->npts) +
                    " points, the record holds " + std::to_string(r.points.size()) + ".";
    }
    return r;
}

}  // namespace vamora
