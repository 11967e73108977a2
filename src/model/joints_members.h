#pragma once
// Adding, copying, finding and deleting joints and members. These operations keep the counters
// of TSistem equal to the vector sizes, keep Tacke and DinTacke one entry per member, and
// renumber every joint index that pointed past a removed joint. They neither clear results nor
// mark the project as changed, so the file reader and the generators can use them too; the
// edits built on them (tables.h, structure_edits.h) and the dialogs do that. An index outside
// its range is refused without a message and leaves the model unchanged.

#include <cstdint>
#include <unordered_set>

#include "model/messages.h"
#include "model/model.h"

namespace vamora {

// The joint operations return -1 as well when X or Y is not finite.

/// Appends a free joint at (X, Y) in metres; returns its index.
int AddCvor(TModel& m, double X, double Y);
/// Appends a joint at (X, Y) with the restraints Rx, Ry, Rt (1 = restrained); returns its index.
int AddCvorSupport(TModel& m, double X, double Y, std::uint8_t Rx, std::uint8_t Ry,
                   std::uint8_t Rt);
/// Appends a joint at (X, Y) with the restraints, loads and masses of joint iSource (not its
/// springs or support rotation); returns its index, -1 for an invalid source.
int CopyCvor(TModel& m, int iSource, double X, double Y);
/// Two joints closer than this in both coordinates (m) are one place.
inline constexpr double kSamePlace = 0.0001;

/// Whether some joint lies within kSamePlace of (X, Y) in both coordinates.
bool CvorExists(const TModel& m, double X, double Y);
/// The first joint within that tolerance, or -1.
int FindCvor(const TModel& m, double X, double Y);
/// Whether some member joins joints iA and iB, in either direction.
bool StapExists(const TModel& m, int iA, int iB);
/// Appends a member JI -> JJ of type iTip with the release mask IndexVeza; returns its index,
/// or -1 when a joint or the type does not exist or JI equals JJ.
int AddStap(TModel& m, int JI, int JJ, int iTip, std::uint8_t IndexVeza);
/// Appends iA -> iB with the type, releases and loads of member iSource unless a member already
/// joins iA and iB; returns the new index or -1. With `pairs` (the model's member pairs), the
/// check looks there and the new pair is added to it.
class MemberPairs;
int CopyStap(TModel& m, int iSource, int iA, int iB, MemberPairs* pairs = nullptr);

/// The joint pairs that have a member (either direction), for the bulk edits that add many
/// members: looking a pair up here instead of scanning every member keeps them linear.
class MemberPairs {
public:
    explicit MemberPairs(const TModel& m);
    bool contains(int a, int b) const { return pairs_.count(key(a, b)) != 0; }
    void add(int a, int b) { pairs_.insert(key(a, b)); }

private:
    static std::uint64_t key(int a, int b);
    std::unordered_set<std::uint64_t> pairs_;
};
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

}  // namespace vamora
