/*
 * Computes the printed report's page geometry and its list of drawing pages. PaginateReport
 * derives the margins and lines per page from the device size and the font height. CountTextLines
 * and SplitTextLines measure and cut the report text at LF or CR LF. ReportDrawingPages turns the
 * print choices and the model's result flags into titled pages in print order, and uses
 * TimePointText for the time label of the dynamic pages.
 */
#include "model/report_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vamora {

ReportPageLayout PaginateReport(int W, int H, int lineHeight, int textLines, int drawingPages) {
    ReportPageLayout p;
    // Sizes and line height are raised to at least 1, so the division below never divides by zero.
    p.W = std::max(W, 1);
    p.H = std::max(H, 1);
    // For W = 2480 and H = 3508, m = round(99.2) = 99, so the frame runs from 198 to 2381 across
    // and from 198 to 3409 down.
    p.margin = static_cast<int>(std::lround(0.04 * std::min(p.W, p.H)));
    p.left = 2 * p.margin;
    p.top = 2 * p.margin;
    p.right = p.W - p.margin;
    p.bottom = p.H - p.margin;
    p.lineHeight = std::max(lineHeight, 1);
    // With H = 3508, m = 99 and a line height of 50: (3508 - 297) / 50 = 64 in integer division,
    // minus 2 gives 62 lines.
    p.linesPerPage = std::max((p.H - 3 * p.margin) / p.lineHeight - 2, 1);
    const int lines = std::max(textLines, 0);
    // This is ceiling division: 125 lines at 62 per page give (125 + 61) / 62 = 3 pages, and 0
    // lines give 0 pages.
    p.textPages = (lines + p.linesPerPage - 1) / p.linesPerPage;
    p.drawingPages = std::max(drawingPages, 0);
    p.total = p.textPages + p.drawingPages;
    return p;
}

int CountTextLines(std::string_view text) {
    int n = 0;
    for (char c : text)
        n += c == '\n';
    // "a\nb" gives 2, "a\n" gives 1 and "" gives 0.
    if (!text.empty() && text.back() != '\n') ++n;
    return n;
}

std::vector<std::string_view> SplitTextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // next is taken before end is replaced, so a text without a final line end still moves
        // past its end and stops the loop.
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) end = text.size();
        std::size_t stop = end;
        // One CR directly before the line end is stripped. A trailing LF adds no empty line, so
        // the count agrees with CountTextLines.
        if (stop > start && text[stop - 1] == '\r') --stop;
        lines.push_back(text.substr(start, stop - start));
        start = next;
    }
    return lines;
}

std::string TimePointText(const TModel& m, int timePoint, char decimalSeparator) {
    char buffer[64];
    // The time is the point times TimeStep: point 7 with 0.1 s gives "0.70".
    std::snprintf(buffer, sizeof buffer, "%.2f", timePoint * m.Sistem.TimeStep);
    std::string text = buffer;
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    // A tiny negative product prints as "-0.00"; the sign is dropped so that zero time never shows
    // a minus.
    if (text == "-0" + std::string(1, decimalSeparator) + "00") text.erase(0, 1);
    return text;
}

std::vector<ReportDrawingPage> ReportDrawingPages(const TModel& m, const ReportDrawingChoices& c,
                                                  char decimalSeparator) {
    std::vector<ReportDrawingPage> pages;
    const int nCases = static_cast<int>(m.SlucajOpterecenja.size());
    // Result sets hold the load cases first and the combinations after them, so set nCases is the
    // first combination.
    const int nSets = nCases + static_cast<int>(m.KombOpterecenja.size());
    if (c.structure) {
        for (int k : c.loadCases) {
            if (k < 0 || k >= nCases) continue;
            ReportDrawingPage p;
            p.loadCase = k;
            p.title =
                "Structure, Load Case: " + m.SlucajOpterecenja[static_cast<std::size_t>(k)].Naziv;
            pages.push_back(p);
        }
        // The masses page sits inside the structure branch, so it appears only when structure
        // diagrams are chosen.
        if (c.masses) {
            ReportDrawingPage p;
            p.picture = ReportPicture::Masses;
            p.title = "Structure, Masses";
            pages.push_back(p);
        }
    }
    const struct {
        bool on;
        ReportPicture picture;
        const char* title;
    } diagrams[] = {{c.moment, ReportPicture::Moment, "Moment Diagram, "},
                    {c.shear, ReportPicture::Shear, "Shear Force Diagram, "},
                    {c.axial, ReportPicture::Axial, "Axial Force Diagram, "},
                    {c.reactions, ReportPicture::Reactions, "Reactions, "},
                    {c.deflection, ReportPicture::Deflection, "Deformed shape, "}};
    // Each chosen set yields one page per enabled diagram, in the fixed order of the table above.
    if (m.Sistem.ProracunatSistem) {
        for (int k : c.resultSets) {
            if (k < 0 || k >= nSets) continue;
            const std::string label =
                k < nCases
                    ? "Case: " + m.SlucajOpterecenja[static_cast<std::size_t>(k)].Naziv
                    : "Comb: " + m.KombOpterecenja[static_cast<std::size_t>(k - nCases)].Naziv;
            for (const auto& d : diagrams) {
                if (!d.on) continue;
                ReportDrawingPage p;
                p.picture = d.picture;
                p.resultSet = k;
                p.title = d.title + label;
                pages.push_back(p);
            }
        }
    }
    if (m.ModalResults && c.modeDiagram) {
        // Only modes below both MFoundModes and the number of stored values are printed.
        const int found = std::min<int>(m.ModalResults->MFoundModes,
                                        static_cast<int>(m.ModalResults->VALUES.size()));
        for (int i : c.modes) {
            if (i < 0 || i >= found) continue;
            ReportDrawingPage p;
            p.picture = ReportPicture::Mode;
            p.mode = i;
            p.title = "MODE " + std::to_string(i + 1);
            pages.push_back(p);
        }
    }
    // The time point must lie in 0..BrTimeStep inclusive, so 100 steps give 101 valid points.
    if (m.Sistem.ProracunatDinSistem && c.dynamicResults && c.dynamicDiagrams && c.timePoint >= 0 &&
        c.timePoint <= m.Sistem.BrTimeStep) {
        const std::string label =
            "Dynamic analysis results at time: " + TimePointText(m, c.timePoint, decimalSeparator);
        for (const auto& d : diagrams) {
            if (!d.on) continue;
            ReportDrawingPage p;
            p.picture = d.picture;
            p.dynamic = true;
            p.timePoint = c.timePoint;
            p.title = d.title + label;
            pages.push_back(p);
        }
    }
    return pages;
}

}  // namespace vamora
