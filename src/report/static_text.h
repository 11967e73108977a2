#pragma once
// Fixed-width text of the static results of one load case or combination, as copied to the
// clipboard, printed and put into the report. Lines end with CR LF.

#include <string>

#include "model/model.h"
#include "report/result_sections.h"

namespace vamora {

/// Text of result set k (k < number of load cases: load case k; then the combinations), with
/// the chosen sections and member selections, in the display units of m.Sistem.Jedinice.
/// Values missing from the result arrays read as 0; an unknown k gives an empty text.
std::string StaticResultsText(const TModel& m, int k, const ResultSections& sections,
                              char decimalSeparator);

/// What the static copy command puts on the clipboard: the copy header, then the text of each
/// result set of `resultSets` in order.
std::string StaticCopyText(const TModel& m, const std::vector<int>& resultSets,
                           const ResultSections& sections, char decimalSeparator);

}  // namespace vamora
