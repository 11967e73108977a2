#pragma once
// The check boxes and lists of the copy/print dialogs of the result windows and how they pull
// each other along. Each dialog has lists with a "select all" box each, a few section boxes,
// "Select All" and "Deselect All":
//   static  : lists Combinations / member ends / along members; boxes Joint Displacements,
//             Reactions
//   dynamic : the same, the first list holding "DYNAMIC" only
//   modal   : list Eigenvectors (box "Select All Modes:"); box Results
// The dialog mirrors this state in its widgets after every user action.

#include <vector>

namespace vamora {

class CopyChoices {
public:
    /// `listSizes`: items per list; `sections`: number of section boxes. Everything starts
    /// selected ("Select All" runs on creation).
    CopyChoices(std::vector<int> listSizes, int sections);

    // User actions.
    /// "Select All" checked: every box checked, every list fully selected, "Deselect All" off.
    /// Unchecking it changes nothing else.
    void setSelectAll(bool on);
    /// "Deselect All" checked: every box and "Select All" unchecked, every list cleared.
    void setDeselectAll(bool on);
    /// A list's "select all" box: checked selects the whole list; unchecked changes no selection.
    void setListAll(int list, bool on);
    /// A click in a list left this selection: its box is checked exactly when all is selected.
    void setListSelection(int list, std::vector<bool> selected);
    /// A section box clicked.
    void setSection(int section, bool on);

    // State.
    bool selectAll() const { return selectAll_; }
    bool deselectAll() const { return deselectAll_; }
    bool listAll(int list) const;
    bool section(int section) const;
    const std::vector<bool>& selection(int list) const;
    /// Selected items of a list in list order.
    std::vector<int> selectedItems(int list) const;
    bool anySelected(int list) const;
    bool allSelected(int list) const;
    int lists() const { return static_cast<int>(lists_.size()); }
    int sections() const { return static_cast<int>(sections_.size()); }

private:
    struct List {
        std::vector<bool> selected;
        bool all = false;
    };
    /// After every action: "Select All" = every box checked; "Deselect All" off.
    void settle();
    List* list(int i);

    std::vector<List> lists_;
    std::vector<bool> sections_;
    bool selectAll_ = false;
    bool deselectAll_ = false;
};

}  // namespace vamora
