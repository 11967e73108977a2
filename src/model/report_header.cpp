/*
 * Stores the report header in the system settings after trimming and shifting its lines, so that
 * an unchanged dialog leaves the project unmarked.
 */
#include "model/report_header.h"

#include <array>

#include "model/checks.h"
#include "model/invalidation.h"

namespace vamora {

bool SetReportHeader(TModel& m, const std::string& line0, const std::string& line1,
                     HeaderAlign align) {
    std::array<std::string, 2> lines = {Trimmed(line0), Trimmed(line1)};
    // Only the first line is tested: ("", "B") becomes ("B", ""), and two empty lines stay empty.
    if (lines[0].empty()) std::swap(lines[0], lines[1]);
    const auto code = static_cast<std::int32_t>(align);
    TSistem& s = m.Sistem;
    if (lines == s.sHeader && code == s.sHeaderAlign) return false;
    s.sHeader = std::move(lines);
    s.sHeaderAlign = code;
    MarkEdited(m, EditKind::NoResults);
    return true;
}

}  // namespace vamora
