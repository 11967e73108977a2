#include "report/copy_texts.h"

#include "analysis/dynamic_step_points.h"
#include "report/modal_dynamic_text.h"
#include "report/report_text.h"
#include "report/static_text.h"
#include "report/text_common.h"

namespace vamora {

std::string AllResultsCopyText(const TModel& m, char decimalSeparator, Messages& msg, int step) {
    std::string out;
    const ResultSections everything;
    if (m.Sistem.ProracunatSistem) {
        out += StaticCopyText(m, SelectEverything(m).resultSets, everything, decimalSeparator);
    }
    if (m.ModalResults) out += ModalCopyText(m, true, true, {}, decimalSeparator);
    if (m.Sistem.ProracunatDinSistem && step <= m.Sistem.BrTimeStep) {
        out += CopyHeaderText(m);
        const int first = step < 0 ? 0 : step;
        const int last = step < 0 ? m.Sistem.BrTimeStep : step;
        for (int t = first; t <= last; ++t) {
            const DynamicStepPoints points = DynamicPointsAt(m, t, msg);
            out += DynamicResultsText(m, t, points.table, everything, decimalSeparator);
        }
    }
    return out;
}

}  // namespace vamora
