/*
 * Serializes the model's static results into one JSON object: the result columns, per-joint
 * arrays, per-member end vectors with diagram points, and a per-column equilibrium check. Every
 * part loops over the same column count n, taken from Sistem.BrAnSl rather than from the array
 * sizes. As a result each list has one entry per column, whatever the stored arrays hold. The
 * helpers Vectors and Points write nested arrays into the same JsonStream, so their Begin and End
 * calls must stay paired with the caller's.
 */
#include "report/results_json.h"

#include <algorithm>

#include "analysis/equilibrium.h"

namespace vamora {
namespace {

using Layout = JsonStream::Layout;

/// The first `n` vectors of a result array (zero vectors where it is shorter), on one line.
void Vectors(JsonStream& out, const TNizVektor6& a, std::size_t n) {
    // kZero.size() also sets the row width, so a padded row is exactly as wide as a real one.
    static constexpr TVektor6 kZero{};
    out.BeginArray();
    for (std::size_t k = 0; k < n; ++k)
        out.NumberArray((k < a.size() ? a[k] : kZero).data(), kZero.size());
    out.EndArray();
}

// Keys go out in the fixed order l, u, v, f, M, T, N; an empty point list is written as [].
void Points(JsonStream& out, const std::vector<TTackaDijagrama>& points) {
    out.BeginArray();
    for (const TTackaDijagrama& p : points) {
        out.BeginObject();
        const std::pair<const char*, double> fields[] = {
            {"l", p.l}, {"u", p.u}, {"v", p.v}, {"f", p.f}, {"M", p.M}, {"T", p.T}, {"N", p.N}};
        for (const auto& [key, value] : fields) {
            out.Key(key);
            out.Number(value);
        }
        out.EndObject();
    }
    out.EndArray();
}

}  // namespace

void WriteStaticResults(JsonStream& out, const TModel& m) {
    const std::size_t nCases = m.SlucajOpterecenja.size();
    // A negative BrAnSl is clamped to 0 before the size_t cast, so the count cannot wrap to a huge
    // value; with 0, every per-column list is empty.
    const auto n = static_cast<std::size_t>(std::max(m.Sistem.BrAnSl, 0));
    out.BeginObject(Layout::Lines);
    out.Key("columns");
    out.BeginArray();
    for (std::size_t k = 0; k < n; ++k) {
        const bool isCase = k < nCases;
        // Index into the combinations once the cases run out: with 2 cases, column 3 gives kk = 1.
        // For a case column the unsigned subtraction wraps, but kk is then never read.
        const std::size_t kk = k - nCases;
        // A column beyond both lists gets an empty name and still the kind "combination".
        const std::string& name = isCase                          ? m.SlucajOpterecenja[k].Naziv
                                  : kk < m.KombOpterecenja.size() ? m.KombOpterecenja[kk].Naziv
                                                                  : std::string();
        out.BeginObject();
        out.Key("name");
        out.String(name);
        out.Key("kind");
        out.String(isCase ? "case" : "combination");
        out.EndObject();
    }
    out.EndArray();

    out.Key("joints");
    out.BeginArray(Layout::Lines);
    for (const TCvor& c : m.Konstrukcija.Cvor) {
        out.BeginObject();
        const std::pair<const char*, const TNiz*> fields[] = {
            {"u", &c.u},           {"v", &c.v},           {"fi", &c.fi},
            {"Rx", &c.ReaktSilaX}, {"Ry", &c.ReaktSilaY}, {"Rm", &c.ReaktSilaM}};
        for (const auto& [key, values] : fields) {
            out.Key(key);
            out.NumberArray(*values, n);
        }
        out.EndObject();
    }
    out.EndArray();

    out.Key("members");
    out.BeginArray(Layout::Lines);
    for (std::size_t i = 0; i < m.Konstrukcija.Stap.size(); ++i) {
        const TStap& s = m.Konstrukcija.Stap[i];
        out.BeginObject(Layout::Lines);
        out.Key("Fres");
        Vectors(out, s.Fres, n);
        out.Key("q");
        Vectors(out, s.q, n);
        out.Key("points");
        out.BeginArray();
        for (std::size_t k = 0; k < n; ++k) {
            // m.Tacke is indexed [member][column]; a missing member or column writes [], so the
            // points list keeps n entries.
            if (i < m.Tacke.size() && k < m.Tacke[i].size()) {
                Points(out, m.Tacke[i][k]);
            } else {
                out.BeginArray();
                out.EndArray();
            }
        }
        out.EndArray();
        out.EndObject();
    }
    out.EndArray();

    // The balance of every column: what an engineer checks by hand first.
    out.Key("equilibrium");
    out.BeginArray(Layout::Lines);
    // Computed once for all columns; a column past the returned list is written from a
    // default-constructed StaticEquilibrium.
    const std::vector<StaticEquilibrium> balances = EquilibriaOfAll(m);
    for (std::size_t k = 0; k < n; ++k) {
        const StaticEquilibrium e = k < balances.size() ? balances[k] : StaticEquilibrium{};
        out.BeginObject();
        const std::pair<const char*, const Resultant*> sums[] = {{"loads", &e.loads},
                                                                 {"springs", &e.springs},
                                                                 {"reactions", &e.reactions},
                                                                 {"residual", &e.residual}};
        for (const auto& [key, r] : sums) {
            out.Key(key);
            out.NumberArray(r->data(), r->size());
        }
        out.EndObject();
    }
    out.EndArray();
    out.EndObject();
}

}  // namespace vamora
