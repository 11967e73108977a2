// Joints and members: adding, copying, finding and deleting.

#include <algorithm>
#include <cmath>

#include "model/collections.h"
#include "model/joints_members.h"

namespace vamora {

namespace {

int countOf(const auto& v) {
    return static_cast<int>(v.size());
}

bool validIndex(int i, int n) {
    return i >= 0 && i < n;
}

/// A joint at a NaN or infinite place would make every member at it unusable.
bool finitePoint(double X, double Y) {
    return std::isfinite(X) && std::isfinite(Y);
}

/// Keeps one diagram-point entry per member in both tables.
void sizeDiagramTables(TModel& m) {
    const auto n = m.Konstrukcija.Stap.size();
    m.Tacke.resize(n);
    // Called after each member append, so every member index has an entry in both diagram tables.
    m.DinTacke.resize(n);
}

/// The current element after entry `deleted` was removed: later ones move down, itself goes.
void renumberCurrent(std::int32_t& current, int deleted) {
    // Example: after entry 3 is deleted, current 5 becomes 4, current 3 becomes -1 and current 2
    // stays.
    if (current == deleted)
        current = -1;
    else if (current > deleted)
        --current;
}

}  // namespace

int AddCvor(TModel& m, double X, double Y) {
    // Returns -1 when the list is already at kMaxEntries16 or the place is not finite; otherwise
    // the new index is the old count.
    if (countOf(m.Konstrukcija.Cvor) >= kMaxEntries16 || !finitePoint(X, Y)) return -1;
    m.Konstrukcija.Cvor.emplace_back(X, Y);
    return countOf(m.Konstrukcija.Cvor) - 1;
}

int AddCvorSupport(TModel& m, double X, double Y, std::uint8_t Rx, std::uint8_t Ry,
                   std::uint8_t Rt) {
    if (countOf(m.Konstrukcija.Cvor) >= kMaxEntries16 || !finitePoint(X, Y)) return -1;
    TCvor c(X, Y);
    // Any nonzero restraint flag is stored as 1.
    c.Rx = Rx != 0 ? 1 : 0;
    c.Ry = Ry != 0 ? 1 : 0;
    c.Rt = Rt != 0 ? 1 : 0;
    m.Konstrukcija.Cvor.push_back(std::move(c));
    return countOf(m.Konstrukcija.Cvor) - 1;
}

int CopyCvor(TModel& m, int iSource, double X, double Y) {
    auto& cvor = m.Konstrukcija.Cvor;
    if (!validIndex(iSource, countOf(cvor)) || countOf(cvor) >= kMaxEntries16 || !finitePoint(X, Y))
        return -1;
    const TCvor& src = cvor[static_cast<std::size_t>(iSource)];
    TCvor c(X, Y);
    // Only the restraints and the load and mass assignments come from the source; everything else
    // is as TCvor(X, Y) makes it.
    c.Rx = src.Rx;
    c.Ry = src.Ry;
    c.Rt = src.Rt;
    c.PridruzenoOpterecenje = src.PridruzenoOpterecenje;
    c.PridruzeneMase = src.PridruzeneMase;
    cvor.push_back(std::move(c));
    return countOf(cvor) - 1;
}

int FindCvor(const TModel& m, double X, double Y) {
    const auto& cvor = m.Konstrukcija.Cvor;
    for (int i = 0; i < countOf(cvor); ++i) {
        const TCvor& c = cvor[static_cast<std::size_t>(i)];
        // The tolerance applies to each coordinate separately (a square, not a circle), and the
        // lowest index wins when several joints are near.
        if (std::fabs(c.X - X) < kSamePlace && std::fabs(c.Y - Y) < kSamePlace) return i;
    }
    return -1;
}

bool CvorExists(const TModel& m, double X, double Y) {
    return FindCvor(m, X, Y) >= 0;
}

bool StapExists(const TModel& m, int iA, int iB) {
    for (const TStap& s : m.Konstrukcija.Stap)
        if ((s.JI == iA && s.JJ == iB) || (s.JI == iB && s.JJ == iA)) return true;
    return false;
}

int AddStap(TModel& m, int JI, int JJ, int iTip, std::uint8_t IndexVeza) {
    const int nCvor = countOf(m.Konstrukcija.Cvor);
    // A member needs two distinct existing joints and an existing type; the diagram tables are
    // resized only after a successful append.
    if (!validIndex(JI, nCvor) || !validIndex(JJ, nCvor) || JI == JJ) return -1;
    if (!validIndex(iTip, countOf(m.TipStapa))) return -1;
    m.Konstrukcija.Stap.emplace_back(JI, JJ, iTip, IndexVeza);
    sizeDiagramTables(m);
    return countOf(m.Konstrukcija.Stap) - 1;
}

int CopyStap(TModel& m, int iSource, int iA, int iB, MemberPairs* pairs) {
    auto& stap = m.Konstrukcija.Stap;
    if (!validIndex(iSource, countOf(stap))) return -1;
    // With pairs the duplicate test is a lookup instead of a scan of every member, so pairs must
    // match the current members.
    if (pairs ? pairs->contains(iA, iB) : StapExists(m, iA, iB)) return -1;
    const TStap& src = stap[static_cast<std::size_t>(iSource)];
    // The loads are copied before AddStap because the append may reallocate Stap, which would
    // leave src dangling.
    const std::vector<int> loads = src.PridruzenoOpterecenje;
    const int i = AddStap(m, iA, iB, src.BrTipaStapa, src.IndexVeza);
    if (i < 0) return i;
    stap[static_cast<std::size_t>(i)].PridruzenoOpterecenje = loads;
    // Registered so that later copies in the same operation see this member.
    if (pairs) pairs->add(iA, iB);
    return i;
}

MemberPairs::MemberPairs(const TModel& m) {
    pairs_.reserve(m.Konstrukcija.Stap.size());
    for (const TStap& s : m.Konstrukcija.Stap)
        add(s.JI, s.JJ);
}

std::uint64_t MemberPairs::key(int a, int b) {
    const auto lo = static_cast<std::uint32_t>(std::min(a, b));
    const auto hi = static_cast<std::uint32_t>(std::max(a, b));
    // The smaller index goes in the low half, so (7, 3) and (3, 7) both give 7 << 32 | 3.
    return (std::uint64_t{hi} << 32) | lo;
}

bool DeleteCvor(TModel& m, int iCvor, bool report, Messages& msg) {
    auto& cvor = m.Konstrukcija.Cvor;
    if (!validIndex(iCvor, countOf(cvor))) return false;
    // A joint that any member uses is refused before anything changes, so no member is left
    // pointing at a removed joint.
    for (const TStap& s : m.Konstrukcija.Stap) {
        if (s.JI == iCvor || s.JJ == iCvor) {
            if (report)
                msg.error("There is a member assigned to the joint.\nJoint cannot be deleted!");
            return false;
        }
    }
    cvor.erase(cvor.begin() + iCvor);
    for (TStap& s : m.Konstrukcija.Stap) {
        // Later joints move down by one, so member end indices above the deleted one are lowered
        // to match.
        if (s.JI > iCvor) --s.JI;
        if (s.JJ > iCvor) --s.JJ;
    }
    renumberCurrent(m.Sistem.iCurrentCvor, iCvor);
    return true;
}

bool DeleteStap(TModel& m, int iStap) {
    auto& stap = m.Konstrukcija.Stap;
    if (!validIndex(iStap, countOf(stap))) return false;
    stap.erase(stap.begin() + iStap);
    // The diagram entries move with their members.
    if (iStap < countOf(m.Tacke)) m.Tacke.erase(m.Tacke.begin() + iStap);
    if (iStap < countOf(m.DinTacke)) m.DinTacke.erase(m.DinTacke.begin() + iStap);
    sizeDiagramTables(m);
    renumberCurrent(m.Sistem.iCurrentStap, iStap);
    return true;
}

void DeleteAllStap(TModel& m) {
    m.Konstrukcija.Stap.clear();
    m.Tacke.clear();
    m.DinTacke.clear();
    // The member selection and the current member are cleared, since no member index is valid any
    // more.
    m.Sistem.DeselectAllStap();
    m.Sistem.iCurrentStap = -1;
}

void DeleteAllCvorStap(TModel& m) {
    // Members go first, so no member refers to the joints being cleared.
    DeleteAllStap(m);
    m.Konstrukcija.Cvor.clear();
    m.Sistem.DeselectAllCvor();
    m.Sistem.iCurrentCvor = -1;
}

}  // namespace vamora
