#include "model/structure_edits.h"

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

constexpr std::uint8_t kAllReleases = 128 | 64 | 32 | 16 | 8 | 4;

}  // namespace

bool SetIndexVeza(TModel& m, int iStap, std::uint8_t indexVeza, Messages& msg) {
    TStap* s = memberAt(m, iStap);
    if (!s) return false;
    const auto mask = static_cast<std::uint8_t>(indexVeza & kAllReleases);
    if (!CheckReleaseMask(mask, msg)) return false;
    s->IndexVeza = mask;
    MarkEdited(m, EditKind::Structure);
    return true;
}

bool ToggleRelease(TModel& m, int iStap, std::uint8_t bit, Messages& msg) {
    TStap* s = memberAt(m, iStap);
    if (!s || (bit & kAllReleases) == 0 || (bit & (bit - 1)) != 0) return false;
    if (!CheckReleaseToggle(s->IndexVeza, bit, msg)) return false;
    s->IndexVeza = static_cast<std::uint8_t>(s->IndexVeza ^ bit);
    MarkEdited(m, EditKind::Structure);
    return true;
}

bool ToggleRestraint(TModel& m, int iCvor, Restraint which) {
    TCvor* c = jointAt(m, iCvor);
    if (!c) return false;
    std::uint8_t& r = which == Restraint::X ? c->Rx : which == Restraint::Y ? c->Ry : c->Rt;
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

bool DeleteSelection(TModel& m) {
    TSistem& s = m.Sistem;
    bool deleted = false;
    // Each deletion renumbers the selection, so later entries always name the right member.
    for (std::size_t k = 0; k < s.OznacenStap.size(); ++k) {
        const int i = s.OznacenStap[k];
        if (DeleteStap(m, i)) {
            s.RedNumbStap(i);
            deleted = true;
        }
    }
    RecordingMessages quiet;  // joints with members are skipped without a message
    for (std::size_t k = 0; k < s.OznacenCvor.size(); ++k) {
        const int i = s.OznacenCvor[k];
        if (DeleteCvor(m, i, false, quiet)) {
            s.RedNumbCvor(i);
            deleted = true;
        }
    }
    s.DeselectAllStap();
    s.DeselectAllCvor();
    if (deleted) MarkEdited(m, EditKind::Structure);
    return deleted;
}

}  // namespace vamora
