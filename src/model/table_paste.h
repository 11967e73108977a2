#pragma once
// Pasting a joint or member table: the fields of the data lines of a text table (split by the
// text preview) applied to the model. Joint coordinates are read in the display units of the
// tables they were copied from. Like the generators these edits neither clear results nor mark
// the project; the window applies each paste as one undo step.

#include <optional>
#include <string>

#include "model/messages.h"
#include "model/model.h"
#include "model/text_table_parse.h"

namespace vamora {

/// A whole number as the member fields hold it: optional blanks and minus sign, digits only.
std::optional<int> ReadIntegerField(const std::string& field);

/// Joints: field 1 X, field 2 Y (display units, decimal character of the table), optional
/// field 3 the restraints "RxRyRt" ("1" = restrained; read when at least 3 characters long).
/// A line whose coordinates are not numbers, or whose place a joint already holds, is skipped.
/// With `replace` every member and joint is deleted first. Returns whether the model changed.
bool PasteJoints(TModel& m, const TextTable& table, bool replace);

/// Members: fields 1 and 2 the joints I and J (integers), optional field 3 the type (an index
/// that names no type becomes 0), optional field 4 six characters where "0" releases axial,
/// shear, moment at I, then at J. A line naming a missing joint, the same joint twice or a pair
/// a member already joins is skipped; a line whose releases leave the member unstable is
/// skipped too, with one error "Member is unstable!" for the paste. With `replace` every member
/// is deleted first. Returns whether the model changed.
bool PasteMembers(TModel& m, const TextTable& table, bool replace, Messages& msg);

}  // namespace vamora
