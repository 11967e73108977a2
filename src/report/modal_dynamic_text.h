#pragma once
// Fixed-width texts of the modal results (periods table, mode shapes) and of the dynamic
// results at one time point. Lines end with CR LF.

#include <string>
#include <vector>

#include "model/model.h"
#include "report/result_sections.h"

namespace vamora {

/// Modal text: the periods table when `periods`, the mode shapes of `modes` (0-based, in the
/// given order; all found modes when empty) when `eigenvectors`. Empty without modal results.
std::string ModalResultsText(const TModel& m, bool periods, bool eigenvectors,
                             const std::vector<int>& modes, char decimalSeparator);

/// What the modal copy command produces: the copy header, an empty line, the modal text.
std::string ModalCopyText(const TModel& m, bool periods, bool eigenvectors,
                          const std::vector<int>& modes, char decimalSeparator);

/// Dynamic text at time point `timePoint` (0..BrTimeStep): the static layout with the dynamic
/// arrays (an absent entry reads as 0); the along-member section lists `points`, the diagram
/// points of this time point ([member][0], as DynamicPointsAt returns them).
std::string DynamicResultsText(const TModel& m, int timePoint, const TTacke& points,
                               const ResultSections& sections, char decimalSeparator);

/// The same with the points of m.DinTacke, which the caller has computed for this time point.
std::string DynamicResultsText(const TModel& m, int timePoint, const ResultSections& sections,
                               char decimalSeparator);

/// What the dynamic copy command produces: the copy header, then the dynamic text.
std::string DynamicCopyText(const TModel& m, int timePoint, const ResultSections& sections,
                            char decimalSeparator);

/// Item of the mode lists: "MODE" + n + " T" + n + "= " + the period with 6 decimals, n = mode + 1.
std::string ModeListItem(const TModel& m, int mode, char decimalSeparator);

/// Lines of the modal summary: each label padded to 33 characters, a tab and the number
/// (searched modes, mass DOFs, found modes, subspace vectors, iterations); with `maxError` also
/// "Maximal error:" and MaxError in exponent form (4, 2). CR LF line ends; empty without
/// modal results.
std::string ModalSummaryText(const TModel& m, bool maxError, char decimalSeparator);

}  // namespace vamora
