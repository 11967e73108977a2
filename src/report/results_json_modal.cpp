/*
 * Serializes the modal results when the model holds them, and otherwise writes {}. The eigenvalues
 * in VALUES drive the output: their count sets the number of modes, and each is also turned into a
 * period by PeriodOf. ModeComponent reads one shape component at every joint through a
 * pointer-to-member, so x, y and fi share one loop.
 */
#include "report/results_json_modal.h"

#include "analysis/modal_analysis.h"

namespace vamora {
namespace {

using Layout = JsonStream::Layout;

/// One component of mode `k` at every joint (zero where a joint holds fewer modes).
void ModeComponent(JsonStream& out, const TModel& m, TNiz TCvor::*component, std::size_t k) {
    out.BeginArray();
    for (const TCvor& c : m.Konstrukcija.Cvor) {
        // The pointer-to-member selects modx, mody or modfi. A joint holding fewer than k+1 values
        // writes 0, so every list has one entry per joint.
        const TNiz& values = c.*component;
        out.Number(k < values.size() ? values[k] : 0.0);
    }
    out.EndArray();
}

}  // namespace

void WriteModalResults(JsonStream& out, const TModel& m) {
    out.BeginObject(Layout::Lines);
    if (m.ModalResults) {
        const TModalResults& r = *m.ModalResults;
        out.Key("omega2");
        out.NumberArray(r.VALUES, r.VALUES.size());
        out.Key("periods");
        out.BeginArray();
        for (double v : r.VALUES)
            out.Number(PeriodOf(v));
        out.EndArray();
        out.Key("iterations");
        out.Integer(r.Iterations);
        out.Key("massDof");
        out.Integer(r.SSKMASA);
        out.Key("modes");
        out.BeginArray(Layout::Lines);
        for (std::size_t k = 0; k < r.VALUES.size(); ++k) {
            out.BeginObject();
            out.Key("x");
            ModeComponent(out, m, &TCvor::modx, k);
            out.Key("y");
            ModeComponent(out, m, &TCvor::mody, k);
            out.Key("fi");
            ModeComponent(out, m, &TCvor::modfi, k);
            out.EndObject();
        }
        out.EndArray();
    }
    out.EndObject();
}

}  // namespace vamora
