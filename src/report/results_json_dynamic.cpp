#include "report/results_json_dynamic.h"

#include <algorithm>

#include "analysis/modal_analysis.h"

namespace vamora {

nlohmann::json ModalResultsJson(const TModel& m) {
    nlohmann::json j = nlohmann::json::object();
    if (!m.ModalResults) return j;
    const TModalResults& r = *m.ModalResults;
    j["omega2"] = r.VALUES;
    std::vector<double> periods;
    for (double v : r.VALUES)
        periods.push_back(PeriodOf(v));
    j["periods"] = periods;
    j["iterations"] = r.Iterations;
    j["massDof"] = r.SSKMASA;
    nlohmann::json modes = nlohmann::json::array();
    for (std::size_t k = 0; k < r.VALUES.size(); ++k) {
        std::vector<double> x, y, fi;
        for (const TCvor& c : m.Konstrukcija.Cvor) {
            x.push_back(k < c.modx.size() ? c.modx[k] : 0.0);
            y.push_back(k < c.mody.size() ? c.mody[k] : 0.0);
            fi.push_back(k < c.modfi.size() ? c.modfi[k] : 0.0);
        }
        modes.push_back({{"x", x}, {"y", y}, {"fi", fi}});
    }
    j["modes"] = modes;
    return j;
}

nlohmann::json DynamicResultsJson(const TModel& m) {
    nlohmann::json j = nlohmann::json::object();
    std::size_t steps = 0;
    for (const TStap& s : m.Konstrukcija.Stap)
        steps = std::max(steps, s.dinq.size());
    for (const TCvor& c : m.Konstrukcija.Cvor)
        steps = std::max({steps, c.dinU.size(), c.dinV.size(), c.dinfi.size(), c.dinRx.size(),
                          c.dinRy.size(), c.dinRt.size()});
    std::vector<double> time(steps);
    for (std::size_t t = 0; t < steps; ++t)
        time[t] = static_cast<double>(t) * m.Sistem.TimeStep;
    j["time"] = time;
    nlohmann::json joints = nlohmann::json::array();
    for (const TCvor& c : m.Konstrukcija.Cvor)
        joints.push_back({{"u", c.dinU},
                          {"v", c.dinV},
                          {"fi", c.dinfi},
                          {"Rx", c.dinRx},
                          {"Ry", c.dinRy},
                          {"Rm", c.dinRt}});
    j["joints"] = joints;
    nlohmann::json members = nlohmann::json::array();
    for (const TStap& s : m.Konstrukcija.Stap) {
        nlohmann::json f = nlohmann::json::array();
        for (const TVektor6& v : s.dinFres)
            f.push_back(v);
        members.push_back({{"Fres", f}});
    }
    j["members"] = members;
    return j;
}

}  // namespace vamora
