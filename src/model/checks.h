#pragma once
// Rules the editors apply before they change the model: whether a set of end releases leaves a
// member stable, whether a load lies on a member or suits a joint, the checks on the positions
// of a new load or mass, and the name reserved for the dynamic results.

#include <cstdint>
#include <optional>
#include <string>

#include "model/entities.h"
#include "model/messages.h"

namespace vamora {

/// Number of the six end degrees of freedom that a release mask leaves connected.
int ConnectedDofCount(std::uint8_t indexVeza);

/// Whether a release mask leaves the member free of mechanisms: never both axial or both shear
/// releases, at least three connections, and with exactly three one of them released axially
/// (a member held by two moments and one shear force could still slide along its axis).
bool ReleaseMaskStable(std::uint8_t indexVeza);

/// The release dialog's test: reports "Member is unstable!" (error) for an unstable mask.
bool CheckReleaseMask(std::uint8_t indexVeza, Messages& msg);

/// The popup's test for toggling one release bit of `current`. Adding a release to a member
/// with only three connections left reads "Minimal number of nember conections is three!",
/// any other refused toggle "Member is unstable!" (both errors).
bool CheckReleaseToggle(std::uint8_t current, std::uint8_t bit, Messages& msg);

/// Whether a point or distributed load lies on the member (other kinds always fit).
/// False for an invalid member or joint index.
bool LoadFitsMember(const std::vector<TCvor>& cvor, const TStap& stap, const TOpterecenje& opt);

/// Whether a support settlement suits the joint: every prescribed component is restrained.
bool SettlementFitsJoint(const TCvor& cvor, const TOpterecenje& opt);

/// Stored positions l1, l2 of a new load or mass.
struct LoadPositions {
    double l1 = 0;  // m with Polozaj 0, fraction of the length otherwise
    double l2 = 0;
};

/// Checks the positions a, b typed for a new point (vrKonc) or distributed (vrRasp) load with
/// position mode `polozaj` (0 absolute, 1 relative, 2 on member) and returns what is stored:
/// |a|, |b| divided by fL when absolute, the fractions 0 and 1 on member, (|a|, 0) for a point
/// load and (0, 0) for the other kinds. Refusals warn and return nothing; a or b that is not
/// finite reads "Distance 'a' is not a finite number".
std::optional<LoadPositions> CheckLoadPositions(TVrstaOpt kind, int polozaj, double a, double b,
                                                int jedinice, Messages& msg);

/// Whether a case or combination name, trimmed, is "DYNAMIC" in any letter case.
bool IsReservedName(const std::string& naziv);

/// The test made when a case or combination is added: warns name + " is reserved word!" with
/// the name as typed.
bool CheckNotReserved(const std::string& naziv, Messages& msg);

/// `s` without leading and trailing blanks (spaces, tabs, line breaks).
std::string Trimmed(const std::string& s);

}  // namespace vamora
