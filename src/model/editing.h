#pragma once
// Adding, copying and deleting model objects. These operations keep the counters of TSistem
// equal to the vector sizes, keep Tacke and DinTacke one entry per member, and renumber every
// index that pointed past a removed entry. They neither clear results nor mark the project as
// changed, so the file reader and the generators can use them too; the edits built on them
// (assignment.h, tables.h, structure_edits.h, member_types.h) and the dialogs do that. An index
// outside its range is refused without a message and leaves the model unchanged.

#include <cstdint>
#include <string>

#include "model/messages.h"
#include "model/model.h"

namespace vamora {

/// Most entries of a collection whose indices the project file stores in 16 bits (joints,
/// types, loads, cases, combinations, masses, dynamic loads, and each element's assigned loads
/// and masses). The Add operations return -1 when a collection is full.
inline constexpr int kMaxEntries16 = 32767;

// ---- Joints and members ----

// The joint operations return -1 as well when X or Y is not finite.

/// Appends a free joint at (X, Y) in metres; returns its index.
int AddCvor(TModel& m, double X, double Y);
/// Appends a joint at (X, Y) with the restraints Rx, Ry, Rt (1 = restrained); returns its index.
int AddCvorSupport(TModel& m, double X, double Y, std::uint8_t Rx, std::uint8_t Ry,
                   std::uint8_t Rt);
/// Appends a joint at (X, Y) with the restraints, loads and masses of joint iSource (not its
/// springs or support rotation); returns its index, -1 for an invalid source.
int CopyCvor(TModel& m, int iSource, double X, double Y);
/// Whether some joint lies within 0.0001 m of (X, Y) in both coordinates.
bool CvorExists(const TModel& m, double X, double Y);
/// The first joint within that tolerance, or -1.
int FindCvor(const TModel& m, double X, double Y);
/// Whether some member joins joints iA and iB, in either direction.
bool StapExists(const TModel& m, int iA, int iB);
/// Appends a member JI -> JJ of type iTip with the release mask IndexVeza; returns its index,
/// or -1 when a joint or the type does not exist or JI equals JJ.
int AddStap(TModel& m, int JI, int JJ, int iTip, std::uint8_t IndexVeza);
/// Appends iA -> iB with the type, releases and loads of member iSource unless a member already
/// joins iA and iB; returns the new index or -1.
int CopyStap(TModel& m, int iSource, int iA, int iB);
/// Deletes joint iCvor unless a member uses it. With `report`, the refusal shows the error
/// "There is a member assigned to the joint.\nJoint cannot be deleted!". Later joints move
/// down and the members' joint indices follow. The current joint follows as well; the caller
/// renumbers the selection (TSistem::RedNumbCvor).
bool DeleteCvor(TModel& m, int iCvor, bool report, Messages& msg);
/// Deletes member iStap; later members move down (the current member follows; the caller
/// renumbers the selection with TSistem::RedNumbStap).
bool DeleteStap(TModel& m, int iStap);
/// Deletes every member; the diagram tables, the member selection and the current member go.
void DeleteAllStap(TModel& m);
/// Deletes every member and every joint with their selections.
void DeleteAllCvorStap(TModel& m);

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
