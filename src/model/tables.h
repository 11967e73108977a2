#pragma once
// The joint and member tables: a row is applied to the model after every key released in it,
// and "&Delete" removes the selected rows.

#include <string>
#include <vector>

#include "model/messages.h"
#include "model/model.h"

namespace vamora {

/// Cells of one joint-table row as typed, in display units ("Rotation(d)" in degrees).
struct JointRowCells {
    std::string X, Y;
    std::string SpringX, SpringY, SpringM;
    std::string Rotation;
};

/// Applies joint-table row `row` (row == the joint count is the empty row after the last joint).
/// Nothing happens while X or Y is not a number. At a place where a joint already exists only
/// the springs and the rotation of the row's joint change; otherwise the empty row appends a
/// joint and an existing row moves its joint, then its springs and rotation are set. A spring
/// of a restrained direction is not taken from the row. Returns whether the model changed.
bool ApplyJointRow(TModel& m, int row, const JointRowCells& cells);

/// Applies member-table row `row` from its "Joint I" and "Joint J" cells: both must be integers
/// naming two different existing joints that no member joins yet. The row after the last member
/// appends a member of type 0 without releases; an existing row changes its joints.
bool ApplyMemberRow(TModel& m, int row, const std::string& jointI, const std::string& jointJ);

/// The joint table's "&Delete": deletes every selected joint without members; one warning
/// "Joints with assigned members cannot be deleted!" follows a pass that kept some. Returns the
/// joints still selected, renumbered; the model's joint selection is renumbered too.
std::vector<int> DeleteJointRows(TModel& m, const std::vector<int>& rows, Messages& msg);

/// The member table's "&Delete": deletes every selected member.
void DeleteMemberRows(TModel& m, const std::vector<int>& rows);

}  // namespace vamora
