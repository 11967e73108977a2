#pragma once
// The pages of the printed report: how the text is split into pages and which drawings follow
// it. The page count the print dialog shows, the page numbers of the footers and the pages the
// printer or the PDF receives all come from these two functions, so they always agree.

#include <string>
#include <string_view>
#include <vector>

#include "model/model.h"

namespace vamora {

/// Geometry of a report page (device pixels) for a given line height of the text font.
struct ReportPageLayout {
    int W = 0, H = 0;
    int margin = 0;                                // m = round(0.04 min(W, H))
    int left = 0, top = 0, right = 0, bottom = 0;  // the frame: 2m, 2m, W - m, H - m
    int lineHeight = 1;
    int linesPerPage = 1;  // (H - 3m) div h - 2, at least 1
    int textPages = 0;     // whole pages the text fills (no page is left blank)
    int drawingPages = 0;
    int total = 0;
};

/// Lays out `textLines` lines of text and `drawingPages` drawings on pages of W x H pixels.
/// An empty text takes no page.
ReportPageLayout PaginateReport(int W, int H, int lineHeight, int textLines, int drawingPages);

/// Number of lines of a text with CR LF (or LF) line ends; a last line without a line end
/// counts too.
int CountTextLines(std::string_view text);

/// The lines of such a text, without their line ends.
std::vector<std::string_view> SplitTextLines(std::string_view text);

/// What a drawing page shows.
enum class ReportPicture { Structure, Masses, Moment, Shear, Axial, Reactions, Deflection, Mode };

/// The drawing choices of the print selection.
struct ReportDrawingChoices {
    bool structure = true;        // "Structure Diagram", one page per chosen load case
    std::vector<int> loadCases;   // chosen load cases, in list order
    bool masses = true;           // "Masses" (printed with "Structure Diagram" only)
    std::vector<int> resultSets;  // chosen static result sets, in list order
    bool moment = true;           // "Moment Diagram"
    bool shear = true;            // "Shear Force Diagram"
    bool axial = true;            // "Axial Force Diagram"
    bool reactions = true;        // "Reactions"
    bool deflection = true;       // "Deflection Line"
    bool modeDiagram = true;      // "Mode Diagram"
    std::vector<int> modes;       // chosen modes (0-based), in list order
    bool dynamicResults = true;   // "Dynamic Results"
    bool dynamicDiagrams = true;  // "Diagrams" of the dynamic results
    int timePoint = 0;            // time point of the dynamic pictures
};

/// One drawing page.
struct ReportDrawingPage {
    ReportPicture picture = ReportPicture::Structure;
    int loadCase = 0;      // Structure: the load case whose loads are drawn
    int resultSet = 0;     // static diagrams: the result index
    int mode = 0;          // Mode: 0-based
    bool dynamic = false;  // diagrams of the time history at timePoint
    int timePoint = 0;
    std::string title;
};

/// The drawing pages in print order: the structure per load case and the masses, the static
/// diagrams per result set (moment, shear, axial, reactions, deflection), the modes, the
/// dynamic diagrams. Static pages only while the static results are current, mode pages while
/// modal results exist, dynamic pages while the time history is current. Choices that name
/// cases, sets or modes that do not exist are skipped.
std::vector<ReportDrawingPage> ReportDrawingPages(const TModel& m, const ReportDrawingChoices& c,
                                                  char decimalSeparator);

/// "0.00" style text of a time point (timePoint x TimeStep with 2 decimals).
std::string TimePointText(const TModel& m, int timePoint, char decimalSeparator);

}  // namespace vamora
