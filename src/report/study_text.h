#pragma once
// The texts of the study window: element matrices and load vectors, member end displacements,
// values along a member, the system's force and displacement vectors, the system matrix in
// full and as its profile is stored, the labels of the member tiles and of the step panels,
// the hints and the help text. Every number is right-aligned in a fixed field; the decimal
// separator is the caller's (the window passes the user's locale).

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/study_session.h"
#include "model/basic_types.h"
#include "model/model.h"

namespace vamora {

/// 6 lines of 6 values "%15.4f".
std::string ElementMatrixText(const TMatrica66& k, char sep);
/// Header of the load-case names ("%15s" each), a line of '-' as long, then 6 lines with one
/// "%15.4f" value per load case (vectors beyond the load cases are not shown).
std::string ElementLoadText(const TModel& m, const TNizVektor6& loads, char sep);
/// The same layout with "%15.6f" values: the member's end displacements q.
std::string MemberDisplacementText(const TModel& m, const TNizVektor6& q, char sep);
/// For every load case its name on a line, a header "%6s" "length" and "%15s" of M, T, N,
/// u, v, f, then one line per diagram point of the member: l "%6.2f", M, T, N "%15.4f",
/// u, v, f "%15.6f".
std::string AlongMemberText(const TModel& m, int member, char sep);

/// The load-case names, "%15s" each (the header of the vector views).
std::string CaseHeader(const TModel& m);
/// Equation r of a vector [case][equation]: one value per load case, "%15.6f" for
/// displacements, "%15.4f" for forces.
std::string VectorLine(const TMatrica& a, std::int32_t r, bool displacement, char sep);
/// Header, a line of '-', one line per equation.
std::string VectorText(const TModel& m, const TMatrica& a, std::int32_t equations,
                       bool displacement, char sep);
/// Row r of the system matrix: all columns "%15.4f" (0 outside the profile), or with `stored`
/// only the entries of the row's profile, the diagonal first and then leftwards.
std::string SystemMatrixLine(const StudySession& s, std::int32_t r, bool stored, char sep);
/// One line per equation.
std::string SystemMatrixText(const StudySession& s, bool stored, char sep);
/// One value as a table cell shows it: the field's number without its leading blanks.
std::string ForceCell(double v, char sep);
std::string DisplacementCell(double v, char sep);

/// "Element 3".
std::string TileTitle(int member);
/// "JI= 2; DOF[0,1,2]" for the end `end` ("JI" or "JJ") at joint `joint`.
std::string TileJointLabel(const char* end, int joint, const TIDMatrica& ID);
/// "Selected Element: 3", "Processed: True", "Post processed: False".
std::string SelectedLabel(int member);
std::string ProcessedLabel(bool processed);
std::string PostProcessedLabel(bool processed);

/// The balloon hint of a suggestion: title and text ("" for none).
extern const char* const kHintTitle;
std::string SuggestionHint(StudySuggestion s);

/// Labels of the equation-number dialog.
std::string FreeRangeLabel(const StudySession& s);
std::string FixedRangeLabel(const StudySession& s);
extern const char* const kDofEditNote;

/// The six numbered instructions of the help window, line by line, and the phrases set bold.
const std::vector<std::string>& StudyHelpLines();
const std::vector<std::string>& StudyHelpBoldPhrases();

}  // namespace vamora
