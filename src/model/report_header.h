#pragma once
// The two header lines of the printed report and their alignment, which the project file
// keeps: the print dialog stores them back through this edit whenever it closes.

#include <string>

#include "model/model.h"

namespace vamora {

/// Alignment of the report header lines (TSistem::sHeaderAlign).
enum class HeaderAlign { Left = 1, Centre = 2, Right = 3 };

/// Stores the header as the print dialog leaves it: each line trimmed, and when the first line
/// is empty the second moves up into it. The project is marked as changed only when the stored
/// header differs (closing the dialog without a change leaves the project clean); no result
/// depends on it. Returns whether it changed.
bool SetReportHeader(TModel& m, const std::string& line0, const std::string& line1,
                     HeaderAlign align);

}  // namespace vamora
