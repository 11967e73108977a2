// Writing the JSON form of a project.

#include <cmath>

#include "files/project_json_export.h"

namespace vamora {

namespace {

using Json = nlohmann::ordered_json;

// Finite reals as numbers (printed with the shortest digits that read back exactly);
// the non-finite ones, which JSON lacks, as strings.
Json Real(double v) {
    // NaN is tested first because it fails every comparison; the sign test then splits the two
    // infinities. These three spellings are exactly the strings Obj::Real accepts on import.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return v;
}

// Each element goes through Real, so one list may mix numbers and the non-finite strings; the
// order of the list is kept.
Json Reals(const std::vector<double>& list) {
    Json a = Json::array();
    for (double v : list)
        a.push_back(Real(v));
    return a;
}

Json Ints(const std::vector<int>& list) {
    Json a = Json::array();
    for (int v : list)
        a.push_back(v);
    return a;
}

Json TypeJson(const TTipStapa& t) {
    // Enum fields go out as their integer value, and the reader takes Tip back only in 0..255. The
    // key order here is the order in the text, since ordered_json keeps insertion order.
    Json j{{"NazivTipa", t.NazivTipa}, {"E", Real(t.E)}, {"alpha", Real(t.alpha)},
           {"A", Real(t.A)},           {"I", Real(t.I)}, {"Tip", static_cast<int>(t.Tip)}};
    if (t.Tip == tipAB) {
        // A tipAB type with an empty optional is written with a default-built section, which is
        // also what the reader builds when the member is absent, so both forms load alike.
        const TABPresjek s = t.ABpresjek.value_or(TABPresjek{});
        j["ABpresjek"] = Json{{"Propisi", static_cast<int>(s.Propisi)},
                              {"iB", s.iB},
                              {"iC", s.iC},
                              {"Sim", s.Sim},
                              {"Presjek", static_cast<int>(s.Presjek)},
                              {"b", Real(s.b)},
                              {"b0", Real(s.b0)},
                              {"h", Real(s.h)},
                              {"h0", Real(s.h0)},
                              {"d1", Real(s.d1)},
                              {"d2", Real(s.d2)},
                              {"ZastSloj", Real(s.ZastSloj)}};
    }
    return j;
}

Json JointJson(const TCvor& c) {
    // Only X and Y are required on import; the other fields are written anyway so every value of
    // the joint survives the round trip.
    return Json{{"X", Real(c.X)},
                {"Y", Real(c.Y)},
                {"Rx", c.Rx},
                {"Ry", c.Ry},
                {"Rt", c.Rt},
                {"PridruzenoOpterecenje", Ints(c.PridruzenoOpterecenje)},
                {"PridruzeneMase", Ints(c.PridruzeneMase)},
                {"springX", Real(c.springX)},
                {"springY", Real(c.springY)},
                {"springRot", Real(c.springRot)},
                {"csRotation", Real(c.csRotation)}};
}

Json MemberJson(const TStap& s) {
    // Aa1 and Aa2 become nested objects that ReadBars reads back, allowing only fi and Kom in
    // them.
    return Json{{"JI", s.JI},
                {"JJ", s.JJ},
                {"IndexVeza", s.IndexVeza},
                {"BrTipaStapa", s.BrTipaStapa},
                {"PridruzenoOpterecenje", Ints(s.PridruzenoOpterecenje)},
                {"PridruzeneMase", Ints(s.PridruzeneMase)},
                {"Aa1", Json{{"fi", s.Aa1.fi}, {"Kom", s.Aa1.Kom}}},
                {"Aa2", Json{{"fi", s.Aa2.fi}, {"Kom", s.Aa2.Kom}}}};
}

Json LoadJson(const TOpterecenje& o) {
    return Json{{"NazivOpterecenja", o.NazivOpterecenja},
                {"VrstaOpt", static_cast<int>(o.VrstaOpt)},
                {"KoordPravac", o.KoordPravac},
                {"Polozaj", o.Polozaj},
                {"SlucajOpt", o.SlucajOpt},
                {"px", o.px},
                {"py", o.py},
                {"pt", o.pt},
                {"X", Real(o.X)},
                {"Y", Real(o.Y)},
                {"M", Real(o.M)},
                {"l1", Real(o.l1)},
                {"l2", Real(o.l2)}};
}

Json MassJson(const TMasa& a) {
    return Json{{"NazivMase", a.NazivMase},
                {"Polozaj", a.Polozaj},
                {"VrstaMase", static_cast<int>(a.VrstaMase)},
                {"Mx", Real(a.Mx)},
                {"My", Real(a.My)},
                {"Irot", Real(a.Irot)},
                {"l1", Real(a.l1)},
                {"l2", Real(a.l2)}};
}

// Each record becomes an object with "name" and "values"; on import a concrete record must have
// exactly four values and a steel record three.
Json CatalogueJson(const std::vector<CatalogueRecord>& list) {
    Json a = Json::array();
    for (const auto& r : list)
        a.push_back(Json{{"name", r.name}, {"values", Reals(r.values)}});
    return a;
}

}  // namespace

Json ProjectToJson(const TModel& m, const ProjectCatalogues& catalogues) {
    const TSistem& s = m.Sistem;
    const TBetEx& b = m.BetEx;
    Json j;
    // "format" is inserted first so it heads the text; the reader refuses any other value.
    j["format"] = kProjectJsonFormat;
    j["Sistem"] = Json{
        {"KKontOpt", Real(s.KKontOpt)},   {"sHeader", Json::array({s.sHeader[0], s.sHeader[1]})},
        {"sHeaderAlign", s.sHeaderAlign}, {"BrojModova", s.BrojModova},
        {"BrTimeStep", s.BrTimeStep},     {"TimeStep", Real(s.TimeStep)},
        {"DRatio", Real(s.DRatio)},       {"DinLoadType", s.DinLoadType}};
    j["BetEx"] = Json{{"fi", Real(b.fi)},    {"hi", Real(b.hi)},       {"ecs", Real(b.ecs)},
                      {"ast", Real(b.ast)},  {"b1", Real(b.b1)},       {"b2", Real(b.b2)},
                      {"Pd", Real(b.Pd)},    {"gamaC", Real(b.gamaC)}, {"gamaS", Real(b.gamaS)},
                      {"alfa", Real(b.alfa)}};
    // The assignment yields a reference to the new array inside j, so the push_backs below fill j
    // directly.
    Json& types = j["TipStapa"] = Json::array();
    for (const auto& t : m.TipStapa)
        types.push_back(TypeJson(t));
    Json& joints = j["Cvor"] = Json::array();
    for (const auto& c : m.Konstrukcija.Cvor)
        joints.push_back(JointJson(c));
    Json& members = j["Stap"] = Json::array();
    for (const auto& st : m.Konstrukcija.Stap)
        members.push_back(MemberJson(st));
    Json& cases = j["SlucajOpterecenja"] = Json::array();
    for (const auto& c : m.SlucajOpterecenja)
        cases.push_back(Json{{"Naziv", c.Naziv}});
    Json& combs = j["KombOpterecenja"] = Json::array();
    for (const auto& k : m.KombOpterecenja)
        combs.push_back(Json{{"Naziv", k.Naziv}, {"KoefSig", Reals(k.KoefSig)}});
    Json& loads = j["Opterecenje"] = Json::array();
    for (const auto& o : m.Opterecenje)
        loads.push_back(LoadJson(o));
    Json& masses = j["Masa"] = Json::array();
    for (const auto& a : m.Masa)
        masses.push_back(MassJson(a));
    Json& dyn = j["DinamickoOpterecenje"] = Json::array();
    for (const auto& d : m.DinamickoOpterecenje)
        dyn.push_back(Json{{"Naziv", d.Naziv},
                           {"SlucajOpt", d.SlucajOpt},
                           {"Time", Reals(d.Time)},
                           {"Value", Reals(d.Value)}});
    // Both catalogue arrays are always present, empty when the project carries no records.
    j["KatalogBeton"] = CatalogueJson(catalogues.Beton);
    j["KatalogCelik"] = CatalogueJson(catalogues.Celik);
    return j;
}

std::string ProjectToJsonText(const TModel& model, const ProjectCatalogues& catalogues) {
    return ProjectToJson(model, catalogues)
               .dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) +
           "\n";
}

}  // namespace vamora
