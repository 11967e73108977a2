/*
 * Assembles the printed report text for a selection: NothingSelected decides whether there is
 * anything to write, then BuildReportText appends the title block, the input listing and the
 * static, modal and dynamic result texts to one string, in that order. The TextLines object is
 * built on that same string, so its headings and blank lines land between the appended section
 * texts in call order. SelectEverything fills a selection with every result set, found mode and
 * load case.
 */
#include "report/report_text.h"

#include <algorithm>

#include "report/modal_dynamic_text.h"
#include "report/static_text.h"
#include "report/text_common.h"

namespace vamora {

namespace {

// A group counts as empty when its analysis is missing or none of its items is chosen. The static
// group is judged by resultSets alone, not by staticTabulated, and the dynamic group ignores
// dynamicTabulated, so such a selection passes here and yields a report with headers only. A
// structure diagram alone is enough.
bool NothingSelected(const TModel& m, const ReportSelection& s) {
    const bool noStatic = !m.Sistem.ProracunatSistem || s.resultSets.empty();
    const bool noInput = !s.tabInputData && !s.structureDiagram;
    const bool noModal = !m.ModalResults || (!s.modalResults && s.modes.empty());
    const bool noDynamic = !m.Sistem.ProracunatDinSistem || !s.dynamicResults;
    return noStatic && noInput && noModal && noDynamic;
}

void ResultsHeading(TextLines& t, const char* title) {
    t.line(RuleLine('='));
    t.line(title);
    t.line(RuleLine('_'));
}

}  // namespace

ReportSelection SelectEverything(const TModel& m, int timePoint) {
    ReportSelection s;
    const int sets = static_cast<int>(m.SlucajOpterecenja.size() + m.KombOpterecenja.size());
    for (int k = 0; k < sets; ++k)
        s.resultSets.push_back(k);
    if (m.ModalResults) {
        // Modes are capped by the smaller of MFoundModes and the stored eigenvalues: 5 found with
        // 3 values gives modes 0..2. A negative MFoundModes adds none.
        const int found = std::min<int>(m.ModalResults->MFoundModes,
                                        static_cast<int>(m.ModalResults->VALUES.size()));
        for (int i = 0; i < found; ++i)
            s.modes.push_back(i);
    }
    s.timePoint = timePoint;
    // The drawings list only load cases (0..SlucajOpterecenja.size()-1), not the combinations that
    // resultSets also covers.
    for (int k = 0; k < static_cast<int>(m.SlucajOpterecenja.size()); ++k)
        s.drawings.loadCases.push_back(k);
    s.drawings.resultSets = s.resultSets;
    s.drawings.modes = s.modes;
    s.drawings.timePoint = timePoint;
    return s;
}

std::string BuildReportText(const TModel& m, const ReportSelection& selection,
                            char decimalSeparator, Messages* warnings) {
    std::string out;
    // The warnings sink is optional; without one an empty selection just returns "".
    if (NothingSelected(m, selection)) {
        if (warnings != nullptr) warnings->warning("Select something!");
        return out;
    }
    out += CopyHeaderText(m);
    TextLines t(out);
    t.space();
    t.space();

    if (selection.tabInputData) out += InputDataText(m, decimalSeparator);

    ResultSections sections;
    sections.displacements = selection.jointDisplacements;
    sections.reactions = selection.reactions;
    sections.alongMembers = selection.alongMembers;
    sections.memberEnds = selection.memberEnds;

    if (m.Sistem.ProracunatSistem) {
        if (!selection.resultSets.empty() && selection.staticTabulated) {
            ResultsHeading(t, "Static Analysis Results");
            for (int k : selection.resultSets)
                out += StaticResultsText(m, k, sections, decimalSeparator);
        }
        // These two blank lines are written whenever the analysis exists, even when its group was
        // not selected.
        t.line();
        t.line();
    }
    if (m.ModalResults) {
        if (selection.modalResults || !selection.modes.empty()) {
            ResultsHeading(t, "Modal Analysis Results");
            // The second flag tells ModalResultsText whether mode shapes are wanted, independently
            // of the periods table.
            out += ModalResultsText(m, selection.modalResults, !selection.modes.empty(),
                                    selection.modes, decimalSeparator);
        }
        t.line();
        t.line();
    }
    if (m.Sistem.ProracunatDinSistem) {
        if (selection.dynamicResults && selection.dynamicTabulated) {
            ResultsHeading(t, "Dynamic Analysis Results");
            out +=
                DynamicResultsText(m, selection.timePoint,
                                   selection.dynamicPoints ? *selection.dynamicPoints : m.DinTacke,
                                   sections, decimalSeparator);
        }
        t.line();
        t.line();
    }
    return out;
}

}  // namespace vamora
