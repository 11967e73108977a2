#include "report/results_json_dynamic.h"

#include <algorithm>

#include "analysis/modal_analysis.h"

namespace vamora {
namespace {

using Layout = JsonStream::Layout;

/// One component of mode `k` at every joint (zero where a joint holds fewer modes).
void ModeComponent(JsonStream& out, const TModel& m, TNiz TCvor::*component, std::size_t k) {
    out.BeginArray();
    for (const TCvor& c : m.Konstrukcija.Cvor) {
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

void WriteDynamicResults(JsonStream& out, const TModel& m) {
    std::size_t steps = 0;
    for (const TStap& s : m.Konstrukcija.Stap)
        steps = std::max(steps, s.dinq.size());
    for (const TCvor& c : m.Konstrukcija.Cvor)
        steps = std::max({steps, c.dinU.size(), c.dinV.size(), c.dinfi.size(), c.dinRx.size(),
                          c.dinRy.size(), c.dinRt.size()});
    out.BeginObject(Layout::Lines);
    out.Key("time");
    out.BeginArray();
    for (std::size_t t = 0; t < steps; ++t)
        out.Number(static_cast<double>(t) * m.Sistem.TimeStep);
    out.EndArray();

    out.Key("joints");
    out.BeginArray(Layout::Lines);
    for (const TCvor& c : m.Konstrukcija.Cvor) {
        out.BeginObject(Layout::Lines);
        const std::pair<const char*, const TNiz*> fields[] = {{"u", &c.dinU},   {"v", &c.dinV},
                                                              {"fi", &c.dinfi}, {"Rx", &c.dinRx},
                                                              {"Ry", &c.dinRy}, {"Rm", &c.dinRt}};
        for (const auto& [key, values] : fields) {
            out.Key(key);
            out.NumberArray(*values, values->size());
        }
        out.EndObject();
    }
    out.EndArray();

    out.Key("members");
    out.BeginArray(Layout::Lines);
    for (const TStap& s : m.Konstrukcija.Stap) {
        out.BeginObject();
        out.Key("Fres");
        out.BeginArray();
        for (const TVektor6& v : s.dinFres)
            out.NumberArray(v.data(), v.size());
        out.EndArray();
        out.EndObject();
    }
    out.EndArray();
    out.EndObject();
}

}  // namespace vamora
