/*
 * Carries out the assign and remove actions of the load and mass dialogs on the per-element lists
 * of assigned indices. Each action warns on an empty selection and refuses silently when any
 * selected element is out of range. validSorted orders and deduplicates the selection. Each
 * element's list, PridruzenoOpterecenje or PridruzeneMase, is reached through loadList or massList
 * and edited. MarkEdited with the load or mass kind follows. common() answers which indices every
 * element of a multiple selection shares.
 */
#include "model/assignment.h"

#include <algorithm>

#include "model/checks.h"
#include "model/collections.h"
#include "model/invalidation.h"

namespace vamora {

namespace {

int countOf(const auto& v) {
    return static_cast<int>(v.size());
}

int elementCount(const TModel& m, ElementKind kind) {
    return kind == ElementKind::Member ? countOf(m.Konstrukcija.Stap)
                                       : countOf(m.Konstrukcija.Cvor);
}

/// The selected elements in index order, once each; empty when one of them does not exist.
std::vector<int> validSorted(const TModel& m, ElementKind kind, std::vector<int> elements) {
    // One bad index empties the whole result, so callers return false without touching anything;
    // e.g. {3, 1, 3} with five members gives {1, 3}, while {1, 7} gives {}.
    const int n = elementCount(m, kind);
    for (int e : elements)
        if (e < 0 || e >= n) return {};
    std::sort(elements.begin(), elements.end());
    elements.erase(std::unique(elements.begin(), elements.end()), elements.end());
    return elements;
}

// Templated on constness so the same lookup serves the editing actions (mutable list) and the
// CommonLoads/CommonMasses queries (const list).
template <typename Model>  // TModel or const TModel
auto& loadList(Model& m, ElementKind kind, int e) {
    const auto i = static_cast<std::size_t>(e);
    return kind == ElementKind::Member ? m.Konstrukcija.Stap[i].PridruzenoOpterecenje
                                       : m.Konstrukcija.Cvor[i].PridruzenoOpterecenje;
}

template <typename Model>
auto& massList(Model& m, ElementKind kind, int e) {
    const auto i = static_cast<std::size_t>(e);
    return kind == ElementKind::Member ? m.Konstrukcija.Stap[i].PridruzeneMase
                                       : m.Konstrukcija.Cvor[i].PridruzeneMase;
}

bool warnNoElement(ElementKind kind, const std::vector<int>& elements, Messages& msg) {
    if (!elements.empty()) return false;
    msg.warning(kind == ElementKind::Member ? "Select member, please!" : "Select joint, please!");
    return true;
}

template <typename ListOf>
std::vector<int> common(const TModel& m, ElementKind kind, const std::vector<int>& elements,
                        ListOf listOf) {
    const int n = elementCount(m, kind);
    if (elements.empty()) return {};
    for (int e : elements)
        if (e < 0 || e >= n) return {};
    std::vector<int> result;
    // An index of the first element's list is kept when every other element holds it at least
    // once; a repeat in the first list is tested and kept again, so lists {2, 5, 2} and {2} give
    // {2, 2}.
    for (int idx : listOf(elements.front())) {
        const bool everywhere = std::all_of(elements.begin() + 1, elements.end(), [&](int e) {
            const std::vector<int>& l = listOf(e);
            return std::find(l.begin(), l.end(), idx) != l.end();
        });
        if (everywhere) result.push_back(idx);
    }
    return result;
}

// Only one occurrence goes, so an element holding the same index twice keeps one after a single
// removal.
void removeFirst(std::vector<int>& list, int value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

}  // namespace

std::vector<int> CommonLoads(const TModel& m, ElementKind kind, const std::vector<int>& elements) {
    return common(m, kind, elements,
                  [&](int e) -> const std::vector<int>& { return loadList(m, kind, e); });
}

std::vector<int> CommonMasses(const TModel& m, ElementKind kind, const std::vector<int>& elements) {
    return common(m, kind, elements,
                  [&](int e) -> const std::vector<int>& { return massList(m, kind, e); });
}

bool AssignLoad(TModel& m, ElementKind kind, const std::vector<int>& elements, int iLoad,
                Messages& msg) {
    if (warnNoElement(kind, elements, msg)) return false;
    if (iLoad < 0) {
        msg.warning("Select load, please!");
        return false;
    }
    // An index past the end is refused without a message, unlike the -1 case above.
    if (iLoad >= countOf(m.Opterecenje)) return false;
    const std::vector<int> targets = validSorted(m, kind, elements);
    if (targets.empty()) return false;
    const TOpterecenje& opt = m.Opterecenje[static_cast<std::size_t>(iLoad)];
    // Members take any kind except a settlement (vrPom); joints take only point loads (vrKonc) and
    // settlements.
    const bool fitsKind = kind == ElementKind::Member
                              ? opt.VrstaOpt != vrPom
                              : opt.VrstaOpt == vrKonc || opt.VrstaOpt == vrPom;
    if (!fitsKind) {
        msg.warning("Inapplicable load for this element!");
        return false;
    }
    for (int e : targets) {
        if (kind == ElementKind::Member) {
            const TStap& s = m.Konstrukcija.Stap[static_cast<std::size_t>(e)];
            if (!LoadFitsMember(m.Konstrukcija.Cvor, s, opt)) {
                msg.warning("Load acts out of member!");
                // The member is skipped and the others still receive the load; the warning is
                // issued once per skipped member.
                continue;
            }
        } else if (opt.VrstaOpt == vrPom &&
                   !SettlementFitsJoint(m.Konstrukcija.Cvor[static_cast<std::size_t>(e)], opt)) {
            msg.warning("Support settlement can not be assigned to support: " + std::to_string(e) +
                        "\n" + "because of inappropriate support!");
            // Stops the pass: joints earlier in index order keep the load, and the pass still
            // counts as run, so MarkEdited and true follow.
            break;
        }
        std::vector<int>& list = loadList(m, kind, e);
        // At kMaxEntries16 the append is skipped silently; an index the element already holds is
        // appended again, not merged.
        if (countOf(list) < kMaxEntries16) list.push_back(iLoad);
    }
    // Reached even when every member was skipped, so the static results are cleared whenever the
    // pass ran.
    MarkEdited(m, EditKind::Loads);
    return true;
}

bool RemoveLoads(TModel& m, ElementKind kind, const std::vector<int>& elements,
                 const std::vector<int>& loads, Messages& msg) {
    if (loads.empty()) {
        msg.warning("Select load, please!");
        return false;
    }
    if (warnNoElement(kind, elements, msg)) return false;
    const std::vector<int> targets = validSorted(m, kind, elements);
    if (targets.empty()) return false;
    // The load indices are not range-checked; one that no element holds changes nothing. Each
    // entry removes one occurrence, so listing a load twice removes two.
    for (int load : loads)
        for (int e : targets)
            removeFirst(loadList(m, kind, e), load);
    MarkEdited(m, EditKind::Loads);
    return true;
}

bool DeleteAllLoadsEdit(TModel& m) {
    // With no loads nothing is marked and false tells the dialog nothing changed.
    if (m.Opterecenje.empty()) return false;
    DeleteAllOpterecenje(m);
    MarkEdited(m, EditKind::Loads);
    return true;
}

bool AssignMass(TModel& m, ElementKind kind, const std::vector<int>& elements, int iMasa,
                Messages& msg) {
    if (warnNoElement(kind, elements, msg)) return false;
    if (iMasa < 0) {
        msg.warning("Select mass, please!");
        return false;
    }
    if (iMasa >= countOf(m.Masa)) return false;
    const std::vector<int> targets = validSorted(m, kind, elements);
    if (targets.empty()) return false;
    // The mass matrix lumps masses at joints only, so the member page assigns nothing.
    if (kind == ElementKind::Joint) {
        for (int e : targets) {
            std::vector<int>& list = massList(m, kind, e);
            if (countOf(list) < kMaxEntries16) list.push_back(iMasa);
        }
    }
    MarkEdited(m, EditKind::Masses);
    return true;
}

bool RemoveMasses(TModel& m, ElementKind kind, const std::vector<int>& elements,
                  const std::vector<int>& masses, Messages& msg) {
    if (masses.empty()) {
        msg.warning("Select mass, please!");
        return false;
    }
    if (warnNoElement(kind, elements, msg)) return false;
    const std::vector<int> targets = validSorted(m, kind, elements);
    if (targets.empty()) return false;
    for (int mass : masses)
        for (int e : targets)
            removeFirst(massList(m, kind, e), mass);
    MarkEdited(m, EditKind::Masses);
    return true;
}

bool DeleteAllMassesEdit(TModel& m) {
    // As for loads: nothing is marked when there is no mass to delete.
    if (m.Masa.empty()) return false;
    DeleteAllMasa(m);
    MarkEdited(m, EditKind::Masses);
    return true;
}

}  // namespace vamora
