// Structure templates and the move, replicate and mirror operations on the selection.

#include "model/generators.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "model/checks.h"
#include "model/collections.h"
#include "model/joint_places.h"
#include "model/joints_members.h"
#include "model/structure_edits.h"

namespace vamora {

namespace {

// Both end-moment releases, used for the truss chords so that they carry no end moments.
constexpr std::uint8_t kBothMoments = kReleaseMomentI | kReleaseMomentJ;

// Shared text for every refusal caused by the joint list filling up.
const char* const kTooManyJoints = "The structure cannot have more than 32767 joints.";

/// The selected joints and members that still exist, in selection order (a deleted entry
/// stays in the selection as -1).
std::vector<int> Valid(const std::vector<std::int32_t>& selection, std::size_t count) {
    // Out-of-range entries, including the -1 left by a deletion, are dropped silently; a
    // duplicated entry is kept twice.
    std::vector<int> out;
    for (const std::int32_t i : selection)
        if (i >= 0 && static_cast<std::size_t>(i) < count) out.push_back(i);
    return out;
}

/// Whether both ends of member s name existing joints (a damaged file may hold others).
bool EndsExist(const TModel& m, int s) {
    const TStap& st = m.Konstrukcija.Stap[static_cast<std::size_t>(s)];
    const auto n = static_cast<int>(m.Konstrukcija.Cvor.size());
    // Both ends must lie in [0, n); the copy loops skip a member that fails this instead of
    // indexing outside the joint list.
    return st.JI >= 0 && st.JI < n && st.JJ >= 0 && st.JJ < n;
}

bool LengthUsable(double L) {
    // NaN and infinity fail isfinite, and a length at or below the tolerance would put
    // neighbouring template joints in one place.
    return std::isfinite(L) && L > kSamePlace;
}

/// Joints a template makes, in 64 bits so that no count can overflow.
long long TemplateJointCount(const TemplateInput& in) {
    // Spans is widened before multiplying, so a huge Spans times Storeys cannot overflow int.
    const long long n = in.Spans;
    switch (in.Kind) {
        case TemplateKind::ContinualBeam:
            return n + 1;
        case TemplateKind::MultiStoreyFrame:
            // Example: 2 spans and 2 storeys give 3 * 3 = 9 joints; a truss of 3 panels gives 7.
            return (static_cast<long long>(in.Storeys) + 1) * (n + 1);
        case TemplateKind::Truss:
            return 2 * n + 1;
    }
    // Reached only for a Kind outside the enumerators, which adds no joints to the count.
    return 0;
}

bool CheckTemplate(const TModel& m, const TemplateInput& in, Messages& msg) {
    const bool storeys = in.Kind == TemplateKind::MultiStoreyFrame;
    const bool height = in.Kind != TemplateKind::ContinualBeam;
    // The checks stop at the first failure, so at most one warning is issued, and nothing is
    // created unless all of them pass.
    if (in.Spans < 1) {
        msg.warning("Number of spans must be at least 1.");
        return false;
    }
    if (storeys && in.Storeys < 1) {
        msg.warning("Number of storeys must be at least 1.");
        return false;
    }
    if (!LengthUsable(in.SpanWidth)) {
        msg.warning("Span width must be greater than 0.0001 m.");
        return false;
    }
    if (height && !LengthUsable(in.StoreyHeight)) {
        msg.warning("Storey height must be greater than 0.0001 m.");
        return false;
    }
    // Existing joints plus the template's joints must fit under the cap that AddCvor enforces, so
    // no AddCvorSupport call below is refused for a full list.
    if (TemplateJointCount(in) + static_cast<long long>(m.Konstrukcija.Cvor.size()) >
        kMaxEntries16) {
        msg.warning(kTooManyJoints);
        return false;
    }
    return true;
}

void ContinualBeam(TModel& m, int n, double L) {
    // New joints are appended after the existing ones, so first is the template's first joint and
    // members refer to first plus an offset.
    const int first = static_cast<int>(m.Konstrukcija.Cvor.size());
    for (int k = 0; k <= n; ++k)
        AddCvorSupport(m, k * L, 0, k == 0 ? 1 : 0, 1, 0);
    for (int k = 0; k < n; ++k)
        AddStap(m, first + k, first + k + 1, 0, 0);
}

void MultiStoreyFrame(TModel& m, int n, int s, double L, double H) {
    const int first = static_cast<int>(m.Konstrukcija.Cvor.size());
    // The joint index is row-major by storey v and column line h: with n = 2, joint(1, 2) = first
    // + 5.
    auto joint = [first, n](int v, int h) { return first + v * (n + 1) + h; };
    for (int v = 0; v <= s; ++v)
        for (int h = 0; h <= n; ++h) {
            const std::uint8_t base = v == 0 ? 1 : 0;  // the bases are pinned
            // Storey v sits at height v * H; only the base row is restrained, in X and Y, with
            // rotation left free.
            AddCvorSupport(m, h * L, v * H, base, base, 0);
        }
    for (int h = 0; h <= n; ++h)  // columns, line by line from the bottom up
        for (int v = 1; v <= s; ++v)
            AddStap(m, joint(v - 1, h), joint(v, h), 0, 0);
    for (int v = 1; v <= s; ++v)  // beams, storey by storey from left to right
        for (int h = 0; h < n; ++h)
            AddStap(m, joint(v, h), joint(v, h + 1), 0, 0);
}

void Truss(TModel& m, int n, double L, double H) {
    const int first = static_cast<int>(m.Konstrukcija.Cvor.size());
    auto bottom = [first](int k) { return first + k; };
    // The n + 1 bottom joints come first and the n top joints follow, so top(k) = first + n + 1 +
    // k.
    auto top = [first, n](int k) { return first + n + 1 + k; };
    for (int k = 0; k <= n; ++k)
        AddCvorSupport(m, k * L, 0, k == 0 ? 1 : 0, k == 0 || k == n ? 1 : 0, 0);
    for (int k = 0; k < n; ++k)
        AddCvor(m, k * L + L / 2, H);
    // Pinned members everywhere except at one member per joint, which the joint keeps rigidly
    // attached so that no joint is left free to rotate.
    for (int k = 0; k < n; ++k)
        AddStap(m, bottom(k), bottom(k + 1), 0, kBothMoments);
    // For n = 3 the truss has 7 joints and 3 + 2 + 3 + 3 = 11 members; the top chord has one
    // member fewer than the bottom one.
    for (int k = 0; k + 1 < n; ++k)
        AddStap(m, top(k), top(k + 1), 0, kBothMoments);
    for (int k = 0; k < n; ++k)
        AddStap(m, bottom(k), top(k), 0, kReleaseMomentJ);
    for (int k = 1; k <= n; ++k)
        AddStap(m, bottom(k), top(k - 1), 0, k == n ? 0 : kReleaseMomentI);
}

/// Copies joint i to (X, Y) unless a joint is there. False only when the joint list is full.
bool CopyJointTo(TModel& m, JointPlaces& places, int i, double X, double Y) {
    // A non-finite target or an occupied place counts as a skip, not a failure, so the caller
    // carries on.
    if (!std::isfinite(X) || !std::isfinite(Y) || places.find(m.Konstrukcija.Cvor, X, Y) >= 0)
        return true;
    const int copy = CopyCvor(m, i, X, Y);
    // The source index comes from Valid and the place is finite, so CopyCvor fails here only when
    // the joint list is full.
    if (copy < 0) return false;
    // The copy enters the index at once, so later lookups in the same operation find it.
    places.add(copy, X, Y);
    return true;
}

}  // namespace

TemplateInput DefaultTemplateInput(TemplateKind kind) {
    // Fields a kind does not set keep the TemplateInput defaults, e.g. the beam's unused Storeys
    // and StoreyHeight.
    TemplateInput in;
    in.Kind = kind;
    switch (kind) {
        case TemplateKind::ContinualBeam:
            in.Spans = 2;
            in.SpanWidth = 4;
            break;
        case TemplateKind::MultiStoreyFrame:
            in.Spans = 2;
            in.Storeys = 2;
            in.SpanWidth = 6;
            in.StoreyHeight = 3;
            break;
        case TemplateKind::Truss:
            in.Spans = 3;
            in.SpanWidth = 3;
            in.StoreyHeight = 2;
            break;
    }
    return in;
}

bool GenerateTemplate(TModel& m, const TemplateInput& in, Messages& msg) {
    // Validation comes before any construction, so a refused template adds nothing.
    if (!CheckTemplate(m, in, msg)) return false;
    switch (in.Kind) {
        case TemplateKind::ContinualBeam:
            ContinualBeam(m, in.Spans, in.SpanWidth);
            break;
        case TemplateKind::MultiStoreyFrame:
            MultiStoreyFrame(m, in.Spans, in.Storeys, in.SpanWidth, in.StoreyHeight);
            break;
        case TemplateKind::Truss:
            Truss(m, in.Spans, in.SpanWidth, in.StoreyHeight);
            break;
    }
    SyncCounters(m);
    return true;
}

bool MoveSelectedJoints(TModel& m, double dX, double dY) {
    // A non-finite shift moves nothing and reports that nothing moved.
    if (!std::isfinite(dX) || !std::isfinite(dY)) return false;
    auto& cvor = m.Konstrukcija.Cvor;
    // The index is built once and updated after each move, so later joints of the selection are
    // tested against the new places.
    JointPlaces places(m);
    bool moved = false;
    for (const int i : Valid(m.Sistem.OznacenCvor, cvor.size())) {
        TCvor& c = cvor[static_cast<std::size_t>(i)];
        const double X = c.X + dX, Y = c.Y + dY;
        // Joints move one at a time in selection order, so the target may be held by a joint not
        // yet moved or by one already moved; either way this joint stays. A shift below the
        // tolerance finds the joint itself, so it stays too.
        if (!std::isfinite(X) || !std::isfinite(Y) || places.find(cvor, X, Y) >= 0) continue;
        // The old place is passed before c.X changes, so the index can take i out of its old cell.
        places.move(i, c.X, c.Y, X, Y);
        c.X = X;
        c.Y = Y;
        moved = true;
    }
    return moved;
}

bool ReplicateSelection(TModel& m, double dX, double dY, int N, Messages& msg) {
    // This test comes before the N < 1 test, so only an excessive count raises an error; a count
    // below 1 or a non-finite shift returns false silently.
    if (N > kMaxReplications) {
        msg.error("Number of copies must not exceed 32767.");
        return false;
    }
    if (N < 1 || !std::isfinite(dX) || !std::isfinite(dY)) return false;
    // The sources are the joints and members selected before the first copy; copies are never
    // selected, so the lists stay as they are.
    const std::vector<int> joints = Valid(m.Sistem.OznacenCvor, m.Konstrukcija.Cvor.size());
    const std::vector<int> members = Valid(m.Sistem.OznacenStap, m.Konstrukcija.Stap.size());
    const std::size_t jointsBefore = m.Konstrukcija.Cvor.size();
    const std::size_t membersBefore = m.Konstrukcija.Stap.size();
    JointPlaces places(m);
    MemberPairs pairs(m);
    for (int k = 1; k <= N; ++k) {
        // Each copy's offset is k times the shift, computed fresh for every k.
        const double sx = k * dX, sy = k * dY;
        for (const int i : joints) {
            const TCvor& c = m.Konstrukcija.Cvor[static_cast<std::size_t>(i)];
            // On a full list, the copies already made for earlier k and earlier joints stay in m.
            if (!CopyJointTo(m, places, i, c.X + sx, c.Y + sy)) {
                msg.error(kTooManyJoints);
                return false;
            }
        }
        for (const int s : members) {
            if (!EndsExist(m, s)) continue;
            const TStap& st = m.Konstrukcija.Stap[static_cast<std::size_t>(s)];
            const TCvor& a = m.Konstrukcija.Cvor[static_cast<std::size_t>(st.JI)];
            const TCvor& b = m.Konstrukcija.Cvor[static_cast<std::size_t>(st.JJ)];
            // The ends are looked up at the shifted places, so a copied member may attach to
            // joints that were already there. If either place has no joint, the member is not
            // copied.
            const int iA = places.find(m.Konstrukcija.Cvor, a.X + sx, a.Y + sy);
            const int iB = places.find(m.Konstrukcija.Cvor, b.X + sx, b.Y + sy);
            // pairs refuses a member that already joins iA and iB in either direction, including
            // one copied earlier in this call.
            if (iA >= 0 && iB >= 0) CopyStap(m, s, iA, iB, &pairs);
        }
    }
    SyncCounters(m);
    // The result is judged by size change alone, so a replication whose every target was occupied
    // returns false.
    return m.Konstrukcija.Cvor.size() != jointsBefore ||
           m.Konstrukcija.Stap.size() != membersBefore;
}

bool MirrorSelection(TModel& m, MirrorAxis axis, double c, bool deleteSources, Messages& msg) {
    if (!std::isfinite(c)) return false;
    auto image = [axis, c](const TCvor& j) {
        // Example: about the Y-parallel axis at c = 5, joint (2, 1) maps to (8, 1).
        return axis == MirrorAxis::Y ? std::pair{2 * c - j.X, j.Y} : std::pair{j.X, 2 * c - j.Y};
    };
    const std::vector<int> joints = Valid(m.Sistem.OznacenCvor, m.Konstrukcija.Cvor.size());
    const std::vector<int> members = Valid(m.Sistem.OznacenStap, m.Konstrukcija.Stap.size());
    const std::size_t jointsBefore = m.Konstrukcija.Cvor.size();
    const std::size_t membersBefore = m.Konstrukcija.Stap.size();
    JointPlaces places(m);
    MemberPairs pairs(m);
    // A joint on the axis is its own image; find returns that joint, so no copy is made.
    for (const int i : joints) {
        const auto [X, Y] = image(m.Konstrukcija.Cvor[static_cast<std::size_t>(i)]);
        if (!CopyJointTo(m, places, i, X, Y)) {
            msg.error(kTooManyJoints);
            return false;
        }
    }
    for (const int s : members) {
        if (!EndsExist(m, s)) continue;
        const TStap& st = m.Konstrukcija.Stap[static_cast<std::size_t>(s)];
        const auto [xa, ya] = image(m.Konstrukcija.Cvor[static_cast<std::size_t>(st.JI)]);
        const auto [xb, yb] = image(m.Konstrukcija.Cvor[static_cast<std::size_t>(st.JJ)]);
        const int iA = places.find(m.Konstrukcija.Cvor, xa, ya);
        const int iB = places.find(m.Konstrukcija.Cvor, xb, yb);
        // A joint on the axis is reused, so a member with one end on the axis meets its image
        // there. A member lying along the axis maps onto itself, and pairs refuses it.
        if (iA >= 0 && iB >= 0) CopyStap(m, s, iA, iB, &pairs);
    }
    bool changed =
        m.Konstrukcija.Cvor.size() != jointsBefore || m.Konstrukcija.Stap.size() != membersBefore;
    // This runs after the copies, so every image exists before its source goes; the copies were
    // never added to the selection, so they are kept.
    if (deleteSources && DeleteSelection(m)) changed = true;
    SyncCounters(m);
    return changed;
}

}  // namespace vamora
