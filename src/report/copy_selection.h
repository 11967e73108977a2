#pragma once
// The text of the copy/print dialogs of the result windows from the user's choices, with the
// dialogs' warnings. The dialog itself (lists, check boxes, clipboard, printer) lives in the
// user interface; this is what it puts on the clipboard or sends to the printer.

#include <optional>
#include <string>
#include <vector>

#include "model/messages.h"
#include "model/model.h"

namespace vamora {

/// Choices of the static copy dialog: selected list entries in list order.
struct StaticCopySelection {
    std::vector<int> resultSets;  // entries of "Combinations:" (result indices)
    bool jointDisplacements = true;
    bool reactions = true;
    std::vector<int> endMembers;    // entries of "Displ. And Force on memb End"
    std::vector<int> alongMembers;  // entries of "Displ And Force along Memb"
};

/// The static copy text, or nothing after the warning "Select at least one load combination!"
/// (no result set) or "Select something!" (no section and no member chosen).
std::optional<std::string> StaticCopyDialogText(const TModel& m, const StaticCopySelection& s,
                                                char decimalSeparator, Messages& msg);

/// The modal copy text ("Results" = the periods table, `modes` the selected modes in list
/// order), or nothing after the warning "Select something!".
std::optional<std::string> ModalCopyDialogText(const TModel& m, bool results,
                                               const std::vector<int>& modes, char decimalSeparator,
                                               Messages& msg);

/// The dynamic copy text at time point `timePoint` ("DYNAMIC" selected or not, sections and
/// members as in the static dialog), or nothing after the dialog's warnings.
std::optional<std::string> DynamicCopyDialogText(const TModel& m, bool dynamicSelected,
                                                 int timePoint, const StaticCopySelection& s,
                                                 char decimalSeparator, Messages& msg);

/// What the print mode of a copy dialog sends to the printer: two empty lines, the text and
/// one line end.
std::string PrintedCopyText(const std::string& text);

}  // namespace vamora
