/*
 * Writes every current result as copy text, one part per call of the sink. The order is the static
 * part, the modal part, then a copy header and one part per dynamic time step. The string overload
 * only gathers those parts in order, so both forms give the same text.
 */
#include "report/copy_texts.h"

#include "analysis/dynamic_step_points.h"
#include "report/modal_dynamic_text.h"
#include "report/report_text.h"
#include "report/static_text.h"
#include "report/text_common.h"

namespace vamora {

void AllResultsCopyText(const TModel& m, char decimalSeparator, Messages& msg, int step,
                        const std::function<void(std::string_view)>& sink) {
    const ResultSections everything;
    if (m.Sistem.ProracunatSistem) {
        sink(StaticCopyText(m, SelectEverything(m).resultSets, everything, decimalSeparator));
    }
    if (m.ModalResults) sink(ModalCopyText(m, true, true, {}, decimalSeparator));
    // A negative step always passes and covers steps 0..BrTimeStep; with BrTimeStep 100, step 40
    // writes only time point 40.
    if (m.Sistem.ProracunatDinSistem && step <= m.Sistem.BrTimeStep) {
        sink(CopyHeaderText(m));
        const int first = step < 0 ? 0 : step;
        const int last = step < 0 ? m.Sistem.BrTimeStep : step;
        for (int t = first; t <= last; ++t) {
            const DynamicStepPoints points = DynamicPointsAt(m, t, msg);
            sink(DynamicResultsText(m, t, points.table, everything, decimalSeparator));
        }
    }
}

std::string AllResultsCopyText(const TModel& m, char decimalSeparator, Messages& msg, int step) {
    std::string out;
    AllResultsCopyText(m, decimalSeparator, msg, step,
                       [&out](std::string_view part) { out.append(part); });
    return out;
}

}  // namespace vamora
