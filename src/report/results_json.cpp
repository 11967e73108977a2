#include "report/results_json.h"

#include <algorithm>

namespace vamora {
namespace {

using nlohmann::json;

/// The first `n` values of a result array (zeros where it is shorter).
json Values(const TNiz& a, std::size_t n) {
    json out = json::array();
    for (std::size_t k = 0; k < n; ++k)
        out.push_back(k < a.size() ? a[k] : 0.0);
    return out;
}

json Vectors(const TNizVektor6& a, std::size_t n) {
    json out = json::array();
    for (std::size_t k = 0; k < n; ++k) {
        const TVektor6 v = k < a.size() ? a[k] : TVektor6{};
        out.push_back(json(v));
    }
    return out;
}

json Points(const std::vector<TTackaDijagrama>& points) {
    json out = json::array();
    for (const TTackaDijagrama& p : points)
        out.push_back(
            {{"l", p.l}, {"u", p.u}, {"v", p.v}, {"f", p.f}, {"M", p.M}, {"T", p.T}, {"N", p.N}});
    return out;
}

}  // namespace

json StaticResultsJson(const TModel& m) {
    const std::size_t nCases = m.SlucajOpterecenja.size();
    const auto n = static_cast<std::size_t>(std::max(m.Sistem.BrAnSl, 0));
    json columns = json::array();
    for (std::size_t k = 0; k < n; ++k) {
        const bool isCase = k < nCases;
        const std::size_t kk = k - nCases;
        const std::string name = isCase                          ? m.SlucajOpterecenja[k].Naziv
                                 : kk < m.KombOpterecenja.size() ? m.KombOpterecenja[kk].Naziv
                                                                 : std::string();
        columns.push_back({{"name", name}, {"kind", isCase ? "case" : "combination"}});
    }
    json joints = json::array();
    for (const TCvor& c : m.Konstrukcija.Cvor)
        joints.push_back({{"u", Values(c.u, n)},
                          {"v", Values(c.v, n)},
                          {"fi", Values(c.fi, n)},
                          {"Rx", Values(c.ReaktSilaX, n)},
                          {"Ry", Values(c.ReaktSilaY, n)},
                          {"Rm", Values(c.ReaktSilaM, n)}});
    json members = json::array();
    for (std::size_t i = 0; i < m.Konstrukcija.Stap.size(); ++i) {
        const TStap& s = m.Konstrukcija.Stap[i];
        json points = json::array();
        for (std::size_t k = 0; k < n; ++k) {
            const bool has = i < m.Tacke.size() && k < m.Tacke[i].size();
            points.push_back(has ? Points(m.Tacke[i][k]) : json::array());
        }
        members.push_back(
            {{"Fres", Vectors(s.Fres, n)}, {"q", Vectors(s.q, n)}, {"points", points}});
    }
    return {{"columns", columns}, {"joints", joints}, {"members", members}};
}

}  // namespace vamora
