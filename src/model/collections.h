#pragma once
// Adding and deleting member types, loads, load cases, combinations, masses and dynamic loads,
// with the renumbering of every reference past a removed entry. Like the joint and member
// operations (joints_members.h) they keep the counters of TSistem equal to the vector sizes and
// neither clear results nor mark the project as changed; the edits built on them
// (assignment.h, member_types.h, dynamic_load_edits.h) and the dialogs do that. An index
// outside its range is refused without a message and leaves the model unchanged.

#include <string>

#include "model/messages.h"
#include "model/model.h"

namespace vamora {

/// Most entries of a collection whose indices the project file stores in 16 bits (joints,
/// types, loads, cases, combinations, masses, dynamic loads, and each element's assigned loads
/// and masses). The Add operations return -1 when a collection is full.
inline constexpr int kMaxEntries16 = 32767;

// ---- Member types ----

/// Appends a default general-section type "TYPE1"; returns its index.
int AddTipStapa(TModel& m);
/// Deletes type iTip unless it is the last one or a member uses it (warnings "System needs at
/// least one member type!" and "Member No: " + k + " uses '" + name + "'\nUsed type cannot be
/// deleted."); members of later types get their type index decreased.
bool DeleteTipStapa(TModel& m, int iTip, Messages& msg);

// ---- Loads, cases, combinations ----

/// Appends a zeroed point load without a name; returns its index.
int AddOpterecenje(TModel& m);
/// Empties every joint's and member's load list, then deletes all loads.
void DeleteAllOpterecenje(TModel& m);
/// Appends a load case; every combination gets the factor 1.0 for it. Returns its index.
int AddSlucajOpterecenja(TModel& m, const std::string& Naziv);
/// Deletes case iSluc. Refuses the last case ("System needs at least one Load Case!"), an index
/// out of range (silently), a case that holds a load ("Load '" + name + "' is assigned to the
/// selected load case\nThis load case cannot be deleted!") and a case that a dynamic load uses
/// ("Load case is used by dynamic load '" + name + "'\nThis load case cannot be deleted!").
/// Loads and dynamic loads of later cases are renumbered; every combination loses the factor.
bool DeleteSlucajOpterecenja(TModel& m, int iSluc, Messages& msg);
/// Appends a combination with the constructor defaults ("COMB1", one factor 1.0); the caller
/// names it and sets one factor per case. Returns its index.
int AddKombOpterecenja(TModel& m);
/// Appends a combination named `Naziv` with the factor 1.0 for every case; returns its index.
int AddKombOpterecenja(TModel& m, const std::string& Naziv);
/// Deletes combination iKomb and closes the gap.
bool DeleteKombOpterecenja(TModel& m, int iKomb);

// ---- Masses and dynamic loads ----

/// Appends a zeroed point mass; returns its index.
int AddMasa(TModel& m);
/// Empties every joint's and member's mass list, then deletes all masses.
void DeleteAllMasa(TModel& m);
/// Appends an empty dynamic load; returns its index.
int AddDinamickoOpterecenje(TModel& m);
/// Deletes dynamic load i and closes the gap.
bool DeleteDinamickoOpterecenje(TModel& m, int i);

}  // namespace vamora
