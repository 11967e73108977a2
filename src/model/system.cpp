/*
 * Keeps the joint and member selections of TSistem as ordered index lists, OznacenCvor and
 * OznacenStap, through one set of helpers shared by both. Selecting appends an index not yet
 * listed, so the order of selection is kept and no index appears twice; select and toggle never
 * add a negative index. After a deletion RedNumbCvor or RedNumbStap must be called with the
 * deleted index so that later entries still name the same items.
 */
#include "model/system.h"

#include <algorithm>

namespace vamora {

namespace {
void selectIn(std::vector<std::int32_t>& list, int i) {
    if (i < 0) return;
    if (std::find(list.begin(), list.end(), i) != list.end()) return;
    list.push_back(i);
}
void deselectIn(std::vector<std::int32_t>& list, int i) {
    auto it = std::find(list.begin(), list.end(), i);
    if (it != list.end()) list.erase(it);
}
bool selectedIn(const std::vector<std::int32_t>& list, int i) {
    if (i < 0) return false;
    return std::find(list.begin(), list.end(), i) != list.end();
}
void toggleIn(std::vector<std::int32_t>& list, int i) {
    if (i < 0) return;
    if (selectedIn(list, i))
        deselectIn(list, i);
    else
        list.push_back(i);
}
// Example: {2, 5, 7} after deleting 5 becomes {2, -1, 6}; the -1 stays in the list, but
// SelectedCvor and SelectedStap report no negative index as selected.
void renumberIn(std::vector<std::int32_t>& list, int deleted) {
    for (auto& s : list) {
        if (s > deleted)
            --s;
        else if (s == deleted)
            s = -1;
    }
}
}  // namespace

void TSistem::SelectCvor(int iCvor) {
    selectIn(OznacenCvor, iCvor);
}
void TSistem::DeselectCvor(int iCvor) {
    deselectIn(OznacenCvor, iCvor);
}
bool TSistem::SelectedCvor(int iCvor) const {
    return selectedIn(OznacenCvor, iCvor);
}
void TSistem::ChangeStateCvor(int iCvor) {
    toggleIn(OznacenCvor, iCvor);
}
void TSistem::DeselectAllCvor() {
    OznacenCvor.clear();
}
void TSistem::RedNumbCvor(int iCvor) {
    renumberIn(OznacenCvor, iCvor);
}

void TSistem::SelectStap(int iStap) {
    selectIn(OznacenStap, iStap);
}
void TSistem::DeselectStap(int iStap) {
    deselectIn(OznacenStap, iStap);
}
bool TSistem::SelectedStap(int iStap) const {
    return selectedIn(OznacenStap, iStap);
}
void TSistem::ChangeStateStap(int iStap) {
    toggleIn(OznacenStap, iStap);
}
void TSistem::DeselectAllStap() {
    OznacenStap.clear();
}
void TSistem::RedNumbStap(int iStap) {
    renumberIn(OznacenStap, iStap);
}

}  // namespace vamora
