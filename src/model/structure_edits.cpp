/*
 * Carries out structural edits on the model. Each edit looks up its index through memberAt or
 * jointAt, which return null when the index is out of range. It then applies the change and calls
 * MarkEdited with EditKind::Structure only when something changed. Release edits mask the byte to
 * the six release bits and pass the stability checks before writing. Selection-wide edits read the
 * selection lists in TSistem.
 */
#include "model/structure_edits.h"

#include <cmath>
#include <utility>
#include <vector>

#include "model/checks.h"
#include "model/invalidation.h"
#include "model/joints_members.h"
#include "model/recording_messages.h"

namespace vamora {

namespace {

TStap* memberAt(TModel& m, int iStap) {
    auto& stap = m.Konstrukcija.Stap;
    if (iStap < 0 || iStap >= static_cast<int>(stap.size())) return nullptr;
    return &stap[static_cast<std::size_t>(iStap)];
}

TCvor* jointAt(TModel& m, int iCvor) {
    auto& cvor = m.Konstrukcija.Cvor;
    if (iCvor < 0 || iCvor >= static_cast<int>(cvor.size())) return nullptr;
    return &cvor[static_cast<std::size_t>(iCvor)];
}

// These are the six release bits (value 252); the values 2 and 1 lie outside, so masking with this
// constant clears them.
constexpr std::uint8_t kAllReleases = 128 | 64 | 32 | 16 | 8 | 4;

}  // namespace

bool SetIndexVeza(TModel& m, int iStap, std::uint8_t indexVeza, Messages& msg) {
    TStap* s = memberAt(m, iStap);
    if (!s) return false;
    // Bits outside the mask are dropped before the check, so the mask that is checked is the one
    // stored.
    const auto mask = static_cast<std::uint8_t>(indexVeza & kAllReleases);
    if (!CheckReleaseMask(mask, msg)) return false;
    s->IndexVeza = mask;
    MarkEdited(m, EditKind::Structure);
    return true;
}

bool ToggleRelease(TModel& m, int iStap, std::uint8_t bit, Messages& msg) {
    TStap* s = memberAt(m, iStap);
    // The bit must be a single release bit, because bit & (bit - 1) is zero only for a power of
    // two. So 0, 2 and 12 are refused without a message.
    if (!s || (bit & kAllReleases) == 0 || (bit & (bit - 1)) != 0) return false;
    if (!CheckReleaseToggle(s->IndexVeza, bit, msg)) return false;
    // XOR flips only that bit, so a second toggle restores the mask.
    s->IndexVeza = static_cast<std::uint8_t>(s->IndexVeza ^ bit);
    MarkEdited(m, EditKind::Structure);
    return true;
}

bool ToggleRestraint(TModel& m, int iCvor, Restraint which) {
    TCvor* c = jointAt(m, iCvor);
    if (!c) return false;
    std::uint8_t& r = which == Restraint::X ? c->Rx : which == Restraint::Y ? c->Ry : c->Rt;
    // Any nonzero value counts as restrained, so a stored 2 becomes 0.
    r = r != 0 ? 0 : 1;
    MarkEdited(m, EditKind::Structure);
    return true;
}

bool SetRestraints(TModel& m, int iCvor, std::uint8_t Rx, std::uint8_t Ry, std::uint8_t Rt) {
    TCvor* c = jointAt(m, iCvor);
    if (!c) return false;
    c->Rx = Rx != 0 ? 1 : 0;
    c->Ry = Ry != 0 ? 1 : 0;
    c->Rt = Rt != 0 ? 1 : 0;
    MarkEdited(m, EditKind::Structure);
    return true;
}

bool SetRestraintsOfJoints(TModel& m, const std::vector<int>& joints, std::uint8_t Rx,
                           std::uint8_t Ry, std::uint8_t Rt) {
    // One invalidation for the whole edit, and none when every joint already has them.
    const std::uint8_t rx = Rx != 0, ry = Ry != 0, rt = Rt != 0;
    bool changed = false;
    for (int i : joints) {
        TCvor* c = jointAt(m, i);
        // Joints out of range are skipped, and a repeated joint already matches on its second
        // visit.
        if (!c || (c->Rx == rx && c->Ry == ry && c->Rt == rt)) continue;
        c->Rx = rx;
        c->Ry = ry;
        c->Rt = rt;
        changed = true;
    }
    if (changed) MarkEdited(m, EditKind::Structure);
    return changed;
}

bool SetRestraintsOfSelected(TModel& m, std::uint8_t Rx, std::uint8_t Ry, std::uint8_t Rt) {
    const std::vector<int> selected(m.Sistem.OznacenCvor.begin(), m.Sistem.OznacenCvor.end());
    return SetRestraintsOfJoints(m, selected, Rx, Ry, Rt);
}

bool MoveCvor(TModel& m, int iCvor, double X, double Y) {
    TCvor* c = jointAt(m, iCvor);
    if (!c || !std::isfinite(X) || !std::isfinite(Y) || CvorExists(m, X, Y)) return false;
    c->X = X;
    c->Y = Y;
    MarkEdited(m, EditKind::Structure);
    return true;
}

bool SetTypeOfSelected(TModel& m, int iTip) {
    if (iTip < 0 || iTip >= static_cast<int>(m.TipStapa.size())) return false;
    bool changed = false;
    for (int i : m.Sistem.OznacenStap) {
        TStap* s = memberAt(m, i);
        // Indices outside the member list and members that already have type iTip are skipped, so
        // a selection that changes nothing leaves the project unmarked.
        if (!s || s->BrTipaStapa == iTip) continue;
        s->BrTipaStapa = iTip;
        changed = true;
    }
    if (changed) MarkEdited(m, EditKind::Structure);
    return changed;
}

int AddStapChecked(TModel& m, int JI, int JJ, int iTip, std::uint8_t indexVeza, Messages& msg) {
    const int n = static_cast<int>(m.Konstrukcija.Cvor.size());
    // The index and duplicate checks come before the release check, so those refusals show no
    // message; only an unstable mask reaches msg.
    if (JI < 0 || JI >= n || JJ < 0 || JJ >= n || JI == JJ || StapExists(m, JI, JJ)) return -1;
    const auto mask = static_cast<std::uint8_t>(indexVeza & kAllReleases);
    if (!CheckReleaseMask(mask, msg)) return -1;
    const int i = AddStap(m, JI, JJ, iTip, mask);
    if (i >= 0) MarkEdited(m, EditKind::Structure);
    return i;
}

void SelectAll(TSistem& s, std::size_t joints, std::size_t members) {
    // The selection keeps its order (the order of selection); the rest follow in index order.
    // A mark per element keeps this linear on a large frame.
    auto all = [](std::vector<std::int32_t>& list, std::size_t count) {
        // in marks the indices already kept. For {5, 2, 5, 9} with count 6, kept becomes 5, 2 (the
        // repeat and 9 are dropped), then 0, 1, 3, 4.
        std::vector<char> in(count, 0);
        std::vector<std::int32_t> kept;
        kept.reserve(count);
        for (std::int32_t i : list)
            if (i >= 0 && static_cast<std::size_t>(i) < count && !in[static_cast<std::size_t>(i)]) {
                in[static_cast<std::size_t>(i)] = 1;
                kept.push_back(i);
            }
        for (std::size_t i = 0; i < count; ++i)
            if (!in[i]) kept.push_back(static_cast<std::int32_t>(i));
        list = std::move(kept);
    };
    all(s.OznacenCvor, joints);
    all(s.OznacenStap, members);
}

void SelectAll(TModel& m) {
    SelectAll(m.Sistem, m.Konstrukcija.Cvor.size(), m.Konstrukcija.Stap.size());
}

bool DeleteSelection(TModel& m) {
    TSistem& s = m.Sistem;
    bool deleted = false;
    // Each deletion renumbers the selection, so later entries always name the right member.
    for (std::size_t k = 0; k < s.OznacenStap.size(); ++k) {
        const int i = s.OznacenStap[k];
        // Only a successful deletion renumbers the selection, so a refused index leaves the
        // remaining entries as they were.
        if (DeleteStap(m, i)) {
            s.RedNumbStap(i);
            deleted = true;
        }
    }
    RecordingMessages quiet;  // joints with members are skipped without a message
    for (std::size_t k = 0; k < s.OznacenCvor.size(); ++k) {
        const int i = s.OznacenCvor[k];
        // Members go first, so a selected joint whose members were all selected can be deleted
        // here too.
        if (DeleteCvor(m, i, false, quiet)) {
            s.RedNumbCvor(i);
            deleted = true;
        }
    }
    // Both selections are cleared even when nothing was deleted, but the project is marked only
    // after a deletion.
    s.DeselectAllStap();
    s.DeselectAllCvor();
    if (deleted) MarkEdited(m, EditKind::Structure);
    return deleted;
}

}  // namespace vamora
