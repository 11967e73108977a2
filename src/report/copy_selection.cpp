/*
 * Turns the copy dialogs' choices into report text, checking them first and warning through
 * Messages when nothing usable is chosen. The load-combination check runs before the section
 * check, so each call raises at most one warning. The static and dynamic dialogs share the section
 * check. They then hand the chosen sections to the static or dynamic text builders; the modal
 * dialog goes straight to its own builder.
 */
#include "report/copy_selection.h"

#include "report/modal_dynamic_text.h"
#include "report/static_text.h"

namespace vamora {

namespace {

/// The sections of the copy dialogs, or nothing after "Select something!".
std::optional<ResultSections> Sections(const StaticCopySelection& s, Messages& msg) {
    // Member lists count as chosen sections: one selected member end is enough even with both
    // boxes unchecked.
    if (!s.jointDisplacements && !s.reactions && s.endMembers.empty() && s.alongMembers.empty()) {
        msg.warning("Select something!");
        return std::nullopt;
    }
    ResultSections r;
    r.displacements = s.jointDisplacements;
    r.reactions = s.reactions;
    r.memberEnds = !s.endMembers.empty();
    r.alongMembers = !s.alongMembers.empty();
    // Lists hold members in index order, so every member selected lists them as "all" does.
    r.endSelection = s.endMembers;
    r.alongSelection = s.alongMembers;
    return r;
}

}  // namespace

std::optional<std::string> StaticCopyDialogText(const TModel& m, const StaticCopySelection& s,
                                                char decimalSeparator, Messages& msg) {
    if (s.resultSets.empty()) {
        msg.warning("Select at least one load combination!");
        return std::nullopt;
    }
    const auto sections = Sections(s, msg);
    if (!sections) return std::nullopt;
    return StaticCopyText(m, s.resultSets, *sections, decimalSeparator);
}

std::optional<std::string> ModalCopyDialogText(const TModel& m, bool results,
                                               const std::vector<int>& modes, char decimalSeparator,
                                               Messages& msg) {
    if (!results && modes.empty()) {
        msg.warning("Select something!");
        return std::nullopt;
    }
    // The mode-shape part is requested exactly when some mode is selected.
    return ModalCopyText(m, results, !modes.empty(), modes, decimalSeparator);
}

std::optional<std::string> DynamicCopyDialogText(const TModel& m, bool dynamicSelected,
                                                 int timePoint, const StaticCopySelection& s,
                                                 char decimalSeparator, Messages& msg) {
    if (!dynamicSelected) {
        msg.warning("Select at least one load combination!");
        return std::nullopt;
    }
    const auto sections = Sections(s, msg);
    if (!sections) return std::nullopt;
    return DynamicCopyText(m, timePoint, *sections, decimalSeparator);
}

std::string PrintedCopyText(const std::string& text) {
    // Uses CRLF line ends: "abc" becomes "\r\n\r\nabc\r\n".
    return "\r\n\r\n" + text + "\r\n";
}

}  // namespace vamora
