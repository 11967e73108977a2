#pragma once
// Edits of the structure made from the main window and the release and support dialogs: end
// releases, restraints and the Delete key. Each successful edit clears every result and marks
// the project as changed.

#include <cstdint>

#include "model/messages.h"
#include "model/model.h"

namespace vamora {

/// "End Releases" dialog: sets member iStap's mask when it is stable, else the error
/// "Member is unstable!" and the member keeps its mask. Bits 2 and 1 are always cleared.
bool SetIndexVeza(TModel& m, int iStap, std::uint8_t indexVeza, Messages& msg);

/// The popup's release entries: toggles one release bit (kRelease...) of member iStap when the
/// result is stable (errors as CheckReleaseToggle).
bool ToggleRelease(TModel& m, int iStap, std::uint8_t bit, Messages& msg);

/// Restrained directions of a joint.
enum class Restraint { X, Y, Rotation };

/// Toggles one restraint of joint iCvor between 0 and 1 (the joint table's RX, RY, RM cells).
bool ToggleRestraint(TModel& m, int iCvor, Restraint which);

/// Sets all three restraints of joint iCvor (support kinds and the support dialog).
bool SetRestraints(TModel& m, int iCvor, std::uint8_t Rx, std::uint8_t Ry, std::uint8_t Rt);

/// Gives every joint of `joints` the restraints (springs and the support rotation stay). False,
/// and nothing marked, when no joint changes.
bool SetRestraintsOfJoints(TModel& m, const std::vector<int>& joints, std::uint8_t Rx,
                           std::uint8_t Ry, std::uint8_t Rt);
/// Support kinds of the popup: the same for the selected joints.
bool SetRestraintsOfSelected(TModel& m, std::uint8_t Rx, std::uint8_t Ry, std::uint8_t Rt);

/// Moves joint iCvor to (X, Y) in metres when no joint lies there (CvorExists, the joint itself
/// included) and both are finite; false otherwise, changing nothing.
bool MoveCvor(TModel& m, int iCvor, double X, double Y);

/// Gives every selected member the type iTip. False, changing nothing, for a type that does not
/// exist, an empty member selection, or when every selected member has that type already.
bool SetTypeOfSelected(TModel& m, int iTip);

/// Adds member JI -> JJ of type iTip with the releases `indexVeza` unless a member already joins
/// the two joints; an unstable release mask is refused with "Member is unstable!" (error).
/// Returns the new member's index or -1.
int AddStapChecked(TModel& m, int JI, int JJ, int iTip, std::uint8_t indexVeza, Messages& msg);

/// Selects every joint and every member: of `joints` joints and `members` members.
void SelectAll(TSistem& s, std::size_t joints, std::size_t members);
void SelectAll(TModel& m);

/// The main window's Delete: every selected member, then every selected joint without members
/// (joints that still have members are skipped silently); both selections are then cleared.
/// Returns whether anything was deleted.
bool DeleteSelection(TModel& m);

}  // namespace vamora
