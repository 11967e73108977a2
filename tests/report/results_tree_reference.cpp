/*
 * Builds the static, modal and dynamic results sections as nlohmann::json trees read straight off
 * the model, for the tests to compare with the streaming writers' output. StreamedSection runs one
 * writer into a string and parses the text back. The static tree pads every per-column array to
 * BrAnSl entries. The modal tree is an empty object until modal results exist. The dynamic tree
 * derives its time axis from the longest stored history and copies each history unpadded.
 */
#include "report/results_tree_reference.h"

#include <algorithm>

#include "analysis/equilibrium.h"
#include "analysis/modal_analysis.h"

namespace vamora::reference {
namespace {

using nlohmann::json;

/// The first `n` values of a result array (zeros where it is shorter).
json Values(const TNiz& a, std::size_t n) {
    // Shorter arrays are padded with zeros: for n = 3 and a one-value array the result is [a0, 0,
    // 0].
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

nlohmann::json StaticResultsTree(const TModel& m) {
    const std::size_t nCases = m.SlucajOpterecenja.size();
    // A negative BrAnSl is clamped to 0, giving no columns; the columns are the cases followed by
    // the combinations.
    const auto n = static_cast<std::size_t>(std::max(m.Sistem.BrAnSl, 0));
    json columns = json::array();
    for (std::size_t k = 0; k < n; ++k) {
        const bool isCase = k < nCases;
        // For case columns kk wraps around as an unsigned value but is not read, since isCase
        // selects the first branch. With 1 case and n = 2, k = 0 names case 0 and k = 1 names
        // combination 0, and a combination with no matching entry gets an empty name.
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
            // A member or column with no stored diagram points gets an empty points array, keeping
            // one entry per column.
            const bool has = i < m.Tacke.size() && k < m.Tacke[i].size();
            points.push_back(has ? Points(m.Tacke[i][k]) : json::array());
        }
        members.push_back(
            {{"Fres", Vectors(s.Fres, n)}, {"q", Vectors(s.q, n)}, {"points", points}});
    }
    json equilibrium = json::array();
    for (std::size_t k = 0; k < n; ++k) {
        // The equilibrium sums are recomputed from the model for each column index.
        const StaticEquilibrium e = EquilibriumOf(m, static_cast<int>(k));
        equilibrium.push_back({{"loads", json(e.loads)},
                               {"springs", json(e.springs)},
                               {"reactions", json(e.reactions)},
                               {"residual", json(e.residual)}});
    }
    return {{"columns", columns},
            {"joints", joints},
            {"members", members},
            {"equilibrium", equilibrium}};
}

nlohmann::json ModalResultsTree(const TModel& m) {
    nlohmann::json j = nlohmann::json::object();
    // Without modal results the section is an empty object, which the dynamic test expects before
    // its analysis.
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
            // A joint with fewer mode values than there are modes gets 0 for the missing ones.
            x.push_back(k < c.modx.size() ? c.modx[k] : 0.0);
            y.push_back(k < c.mody.size() ? c.mody[k] : 0.0);
            fi.push_back(k < c.modfi.size() ? c.modfi[k] : 0.0);
        }
        modes.push_back({{"x", x}, {"y", y}, {"fi", fi}});
    }
    j["modes"] = modes;
    return j;
}

nlohmann::json DynamicResultsTree(const TModel& m) {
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

nlohmann::json StreamedSection(void (*write)(JsonStream&, const TModel&), const TModel& m) {
    std::string text;
    JsonStream out(text);
    write(out, m);
    // The text is parsed back, so a writer that emits malformed JSON makes parse throw.
    return nlohmann::json::parse(text);
}

}  // namespace vamora::reference
