/*
 * Holds the checked state of a copy dialog: list items, each list's "select all" box, the section
 * boxes, and the Select All / Deselect All pair. Each per-item or per-box action ends in settle.
 * settle recomputes Select All from the section boxes and the list flags, and it clears Deselect
 * All. The two global actions set every box directly instead. An out-of-range index is ignored by
 * actions and reads as unchecked or empty.
 */
#include "report/copy_choices.h"

#include <algorithm>

namespace vamora {

CopyChoices::CopyChoices(std::vector<int> listSizes, int sections)
    : sections_(static_cast<std::size_t>(std::max(sections, 0)), false) {
    for (int n : listSizes)
        lists_.push_back(
            {std::vector<bool>(static_cast<std::size_t>(std::max(n, 0)), false), false});
    setSelectAll(true);
}

CopyChoices::List* CopyChoices::list(int i) {
    if (i < 0 || i >= static_cast<int>(lists_.size())) return nullptr;
    return &lists_[static_cast<std::size_t>(i)];
}

void CopyChoices::settle() {
    // With no sections and no lists, both checks pass over empty ranges, so Select All ends
    // checked. Example: with one list and two sections all checked, unchecking section 1 makes
    // Select All false, and checking it again makes it true.
    bool all = std::all_of(sections_.begin(), sections_.end(), [](bool b) { return b; });
    for (const List& l : lists_)
        all = all && l.all;
    selectAll_ = all;
    deselectAll_ = false;
}

void CopyChoices::setSelectAll(bool on) {
    selectAll_ = on;
    if (!on) return;
    std::fill(sections_.begin(), sections_.end(), true);
    for (List& l : lists_) {
        l.all = true;
        std::fill(l.selected.begin(), l.selected.end(), true);
    }
    deselectAll_ = false;
}

void CopyChoices::setDeselectAll(bool on) {
    deselectAll_ = on;
    if (!on) return;
    std::fill(sections_.begin(), sections_.end(), false);
    for (List& l : lists_) {
        l.all = false;
        std::fill(l.selected.begin(), l.selected.end(), false);
    }
    selectAll_ = false;
}

void CopyChoices::setListAll(int i, bool on) {
    List* l = list(i);
    if (!l) return;
    l->all = on;
    // Unchecking leaves the items selected; only the flag drops, and settle then clears Select
    // All.
    if (on) std::fill(l->selected.begin(), l->selected.end(), true);
    settle();
}

void CopyChoices::setListSelection(int i, std::vector<bool> selected) {
    List* l = list(i);
    if (!l) return;
    // A shorter selection is padded with unselected items and a longer one is cut, so the list
    // keeps its size; an empty list counts as fully selected.
    selected.resize(l->selected.size(), false);
    l->selected = std::move(selected);
    l->all = allSelected(i);
    settle();
}

void CopyChoices::setSection(int s, bool on) {
    if (s < 0 || s >= static_cast<int>(sections_.size())) return;
    sections_[static_cast<std::size_t>(s)] = on;
    settle();
}

bool CopyChoices::listAll(int i) const {
    return i >= 0 && i < lists() && lists_[static_cast<std::size_t>(i)].all;
}

bool CopyChoices::section(int s) const {
    return s >= 0 && s < sections() && sections_[static_cast<std::size_t>(s)];
}

const std::vector<bool>& CopyChoices::selection(int i) const {
    // A static empty vector lets an out-of-range index still return a valid reference.
    static const std::vector<bool> none;
    return i >= 0 && i < lists() ? lists_[static_cast<std::size_t>(i)].selected : none;
}

std::vector<int> CopyChoices::selectedItems(int i) const {
    std::vector<int> items;
    const auto& s = selection(i);
    for (std::size_t k = 0; k < s.size(); ++k)
        if (s[k]) items.push_back(static_cast<int>(k));
    return items;
}

bool CopyChoices::anySelected(int i) const {
    const auto& s = selection(i);
    return std::any_of(s.begin(), s.end(), [](bool b) { return b; });
}

bool CopyChoices::allSelected(int i) const {
    const auto& s = selection(i);
    return std::all_of(s.begin(), s.end(), [](bool b) { return b; });
}

}  // namespace vamora
