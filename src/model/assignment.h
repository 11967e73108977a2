#pragma once
// Assigning static loads and masses to joints and members and removing them again, as the load
// and mass dialogs do: with their messages, their fit tests and the results they clear.

#include <vector>

#include "model/messages.h"
#include "model/model.h"

namespace vamora {

/// Which kind of element a dialog page targets.
enum class ElementKind { Member, Joint };

/// The indices held by every one of `elements` (joints or members), in the order of the first
/// element's list: the "Assigned Loads" / assigned-mass list of a multiple selection. A repeated
/// index is listed as often as the first element holds it. Empty for no or invalid elements.
std::vector<int> CommonLoads(const TModel& m, ElementKind kind, const std::vector<int>& elements);
std::vector<int> CommonMasses(const TModel& m, ElementKind kind, const std::vector<int>& elements);

/// "&Assign" of load iLoad (-1: none current) to the selected members or joints, in index
/// order. Warns "Select member, please!" / "Select joint, please!" / "Select load, please!",
/// "Inapplicable load for this element!" for a settlement on members or a distributed or
/// temperature load on joints, and skips a member the load does not fit ("Load acts out of
/// member!"). A settlement stops at the first joint not restrained in a prescribed component
/// ("Support settlement can not be assigned to support: " + k + "\nbecause of inappropriate
/// support!"), the joints before it keeping the load. Once the pass has run, the static results
/// are cleared and the project is marked as changed; returns whether the pass ran.
bool AssignLoad(TModel& m, ElementKind kind, const std::vector<int>& elements, int iLoad,
                Messages& msg);

/// "&Delete" of the selected assigned loads: for each load and each element, the first
/// occurrence is removed. Warns "Select load, please!" when no load is chosen and "Select
/// member, please!" / "Select joint, please!" when no element is selected.
bool RemoveLoads(TModel& m, ElementKind kind, const std::vector<int>& elements,
                 const std::vector<int>& loads, Messages& msg);

/// "D&elete All !" of the load dialog: deletes every load when there is one, clears the static
/// results and marks the project; returns whether anything was deleted.
bool DeleteAllLoadsEdit(TModel& m);

/// "&Assign" of mass iMasa to the selected joints (warnings "Select member, please!", "Select
/// joint, please!", "Select mass, please!"). Masses sit on joints only: on the member page
/// nothing is appended, yet the modal results are cleared as for joints.
bool AssignMass(TModel& m, ElementKind kind, const std::vector<int>& elements, int iMasa,
                Messages& msg);

/// "&Delete" of the selected assigned masses ("Select mass, please!" first, then the element
/// warning): the first occurrence of each mass is removed from each element.
bool RemoveMasses(TModel& m, ElementKind kind, const std::vector<int>& elements,
                  const std::vector<int>& masses, Messages& msg);

/// "D&elete All !" of the mass dialog.
bool DeleteAllMassesEdit(TModel& m);

}  // namespace vamora
