#pragma once
// Text of the printed report: a title block, the listing of the input data and the result
// texts in report order, for a given selection. The same text is printed page by page, copied
// to the clipboard and saved as rich text. Lines end with CR LF.

#include <string>
#include <vector>

#include "model/messages.h"
#include "model/model.h"
#include "model/report_layout.h"

namespace vamora {

/// What the report includes (the check boxes and lists of the print selection).
struct ReportSelection {
    bool tabInputData = true;        // "Tabulated Input Data"
    bool structureDiagram = true;    // "Structure Diagram" (a drawing; counts as a selection)
    std::vector<int> resultSets;     // selected static result indices, in list order
    bool staticTabulated = true;     // "Tabulated Results" of the static group
    bool jointDisplacements = true;  // "Joint Displacements"
    bool reactions = true;           // "Reactions"
    bool memberEnds = true;          // "{u} {F} on Memb. Ends"
    bool alongMembers = true;        // "{u} {F} along Members"
    bool modalResults = true;        // "Modal Analysis Results" (periods table)
    std::vector<int> modes;          // selected modes (0-based), in list order
    bool dynamicResults = true;      // "Dynamic Results"
    bool dynamicTabulated = true;    // "Tabulated Results" of the dynamic group
    int timePoint = 0;               // position in the time list: time timePoint * TimeStep
    /// Diagram points of timePoint ([member][0]) for the dynamic section; m.DinTacke when null.
    const TTacke* dynamicPoints = nullptr;
    /// The drawing pages that follow the text (their lists and boxes; the result sets, modes
    /// and time point are the same as above when the dialog fills them).
    ReportDrawingChoices drawings;
};

/// Everything selected: every result set, every found mode, the view's time point, every load
/// case and every drawing.
ReportSelection SelectEverything(const TModel& m, int timePoint = 0);

/// BuildReportText: the report text for `selection`, or "" when nothing is selected (then the
/// warning "Select something!" goes to `warnings` when one is given). Static results are
/// included while m.Sistem.ProracunatSistem holds, modal results while m.ModalResults exists,
/// dynamic results while m.Sistem.ProracunatDinSistem holds; the dynamic section lists the
/// points of selection.dynamicPoints, or of m.DinTacke, which the caller computes for
/// selection.timePoint beforehand.
std::string BuildReportText(const TModel& m, const ReportSelection& selection,
                            char decimalSeparator, Messages* warnings = nullptr);

/// The input-data listing (from the line of underscores to the dynamic loads).
std::string InputDataText(const TModel& m, char decimalSeparator);

}  // namespace vamora
