// Reading the JSON form of a project, with the binary reader's checks and the JSON path of the
// first problem.

#include <cmath>
#include <initializer_list>
#include <limits>
#include <set>
#include <vector>

#include "files/project_json_export.h"
#include "files/project_json_import.h"
#include "files/project_references.h"
#include "model/finite_inputs.h"

namespace vamora {

namespace {

using Json = nlohmann::ordered_json;

// Carries the message of the first problem out of any depth of ReadProject; it is thrown only by
// Fail and caught only in ProjectFromJson, so the reading functions need no error returns.
struct ImportError {
    std::string text;
};

// The message joins the JSON path and the problem, e.g. "Cvor[3].Rx" and "expected an integer
// 0..255" give "Cvor[3].Rx: expected an integer 0..255".
[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw ImportError{path + ": " + what};
}

// One JSON object being read, with its path and the fields it may hold.
class Obj {
public:
    // Construction checks the shape at once: a non-object, or any key outside `allowed`, fails
    // here, so a misspelt field is reported instead of ignored. The JSON is held by reference and
    // must outlive the Obj.
    Obj(const Json& j, std::string path, std::initializer_list<const char*> allowed)
        : j_(j), path_(std::move(path)) {
        if (!j_.is_object()) Fail(path_, "expected an object");
        for (const auto& item : j_.items()) {
            bool known = false;
            for (const char* a : allowed)
                known = known || item.key() == a;
            if (!known) Fail(at(item.key()), "unknown field");
        }
    }

    // The root has an empty path, so its keys read "Sistem" rather than ".Sistem", and nested ones
    // "Sistem.TimeStep".
    std::string at(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }
    const Json* find(const char* key) const {
        auto it = j_.find(key);
        return it == j_.end() ? nullptr : &*it;
    }
    // Used for the required fields (format, joint X and Y, member JI and JJ); absence fails with
    // "missing".
    const Json& need(const char* key) const {
        const Json* v = find(key);
        if (!v) Fail(at(key), "missing");
        return *v;
    }

    // Optional fields keep the value already in `out` when absent.
    void integer(const char* key, int& out, long long lo, long long hi) const {
        // The range check comes before the narrowing cast, so with bounds inside int the stored
        // value is exact.
        if (const Json* v = find(key)) out = static_cast<int>(Integer(*v, at(key), lo, hi));
    }
    template <typename T>
    void small(const char* key, T& out, long long lo, long long hi) const {
        // T may be an enum or any integer type; the caller's lo..hi is the only check before the
        // static_cast, e.g. 0..255 for Tip.
        if (const Json* v = find(key)) out = static_cast<T>(Integer(*v, at(key), lo, hi));
    }
    void real(const char* key, double& out) const {
        if (const Json* v = find(key)) out = Real(*v, at(key));
    }
    void boolean(const char* key, bool& out) const {
        if (const Json* v = find(key)) {
            // Only JSON true and false are taken; 0 or 1 fail.
            if (!v->is_boolean()) Fail(at(key), "expected true or false");
            out = v->get<bool>();
        }
    }
    void string(const char* key, std::string& out) const {
        if (const Json* v = find(key)) out = String(*v, at(key));
    }

    // The library stores non-negative integers it parses as unsigned, so those are compared only
    // against hi (every lo used here is 0 or below) and signed ones against both bounds. A real
    // such as 3.0 is not an integer and fails, as does 300 against 0..255.
    static long long Integer(const Json& v, const std::string& path, long long lo, long long hi) {
        const bool ok = v.is_number_integer() &&
                        (v.is_number_unsigned()
                             ? v.get<unsigned long long>() <= static_cast<unsigned long long>(hi)
                             : v.get<long long>() >= lo && v.get<long long>() <= hi);
        if (!ok) {
            // The full 32-bit range gets a shorter message than the printed bounds.
            if (lo == std::numeric_limits<std::int32_t>::min() &&
                hi == std::numeric_limits<std::int32_t>::max())
                Fail(path, "expected a 32-bit integer");
            Fail(path, "expected an integer " + std::to_string(lo) + ".." + std::to_string(hi));
        }
        return v.is_number_unsigned() ? static_cast<long long>(v.get<unsigned long long>())
                                      : v.get<long long>();
    }
    static double Real(const Json& v, const std::string& path) {
        // Any JSON number is accepted, integers included, and converted to double.
        if (v.is_number()) return v.get<double>();
        if (v.is_string()) {
            // Only the three exact spellings the export writes are taken; "nan" or "inf" fail like
            // any other string.
            const std::string& s = v.get_ref<const std::string&>();
            if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
            if (s == "Infinity") return std::numeric_limits<double>::infinity();
            if (s == "-Infinity") return -std::numeric_limits<double>::infinity();
        }
        Fail(path, "expected a number");
    }
    static std::string String(const Json& v, const std::string& path) {
        if (!v.is_string()) Fail(path, "expected a string");
        return v.get<std::string>();
    }

private:
    // A reference into the parsed document; every Obj built in ReadProject is a temporary or local
    // that ends before the document does.
    const Json& j_;
    std::string path_;
};

constexpr long long kI32Lo = std::numeric_limits<std::int32_t>::min();
constexpr long long kI32Hi = std::numeric_limits<std::int32_t>::max();
constexpr long long kI16Lo = -32768, kI16Hi = 32767;

// An array member; `maxCount` is the limit of the counter that stores its length.
const Json& Array(const Obj& o, const char* key, std::size_t maxCount) {
    // An absent array reads as empty; being static, it keeps the returned reference valid after
    // the call.
    static const Json kEmpty = Json::array();
    const Json* v = o.find(key);
    if (!v) return kEmpty;
    if (!v->is_array()) Fail(o.at(key), "expected an array");
    // The length is checked before any entry is read, e.g. a list of 32768 indices in IndexList
    // fails here.
    if (v->size() > maxCount) Fail(o.at(key), "more than " + std::to_string(maxCount) + " entries");
    return *v;
}

// Path of entry i, e.g. "Cvor" and 3 give "Cvor[3]".
std::string Item(const Obj& o, const char* key, std::size_t i) {
    return o.at(key) + "[" + std::to_string(i) + "]";
}

std::vector<int> IndexList(const Obj& o, const char* key) {
    // Both the length and each index must fit 16 bits; nothing here checks what an index refers
    // to.
    const Json& a = Array(o, key, kI16Hi);
    std::vector<int> list;
    for (std::size_t i = 0; i < a.size(); ++i)
        list.push_back(static_cast<int>(Obj::Integer(a[i], Item(o, key, i), kI16Lo, kI16Hi)));
    return list;
}

std::vector<double> RealList(const Obj& o, const char* key, std::size_t maxCount) {
    const Json& a = Array(o, key, maxCount);
    std::vector<double> list;
    for (std::size_t i = 0; i < a.size(); ++i)
        list.push_back(Obj::Real(a[i], Item(o, key, i)));
    return list;
}

// Each field is optional and keeps the value s already has.
void ReadSistem(const Obj& o, TSistem& s) {
    o.real("KKontOpt", s.KKontOpt);
    if (const Json* h = o.find("sHeader")) {
        // When present, sHeader must be exactly two strings; one or three fail before any is
        // stored.
        if (!h->is_array() || h->size() != 2) Fail(o.at("sHeader"), "expected two strings");
        for (std::size_t i = 0; i < 2; ++i)
            s.sHeader[i] = Obj::String((*h)[i], Item(o, "sHeader", i));
    }
    o.small("sHeaderAlign", s.sHeaderAlign, kI32Lo, kI32Hi);
    o.integer("BrojModova", s.BrojModova, kI16Lo, kI16Hi);
    o.integer("BrTimeStep", s.BrTimeStep, kI16Lo, kI16Hi);
    o.real("TimeStep", s.TimeStep);
    o.real("DRatio", s.DRatio);
    o.integer("DinLoadType", s.DinLoadType, kI16Lo, kI16Hi);
}

void ReadBetEx(const Obj& o, TBetEx& b) {
    o.real("fi", b.fi);
    o.real("hi", b.hi);
    o.real("ecs", b.ecs);
    o.real("ast", b.ast);
    o.real("b1", b.b1);
    o.real("b2", b.b2);
    o.real("Pd", b.Pd);
    o.real("gamaC", b.gamaC);
    o.real("gamaS", b.gamaS);
    o.real("alfa", b.alfa);
}

// Tip is read before ABpresjek, since whether a section may appear depends on it.
TTipStapa ReadType(const Obj& o) {
    TTipStapa t;
    o.string("NazivTipa", t.NazivTipa);
    o.real("E", t.E);
    o.real("alpha", t.alpha);
    o.real("A", t.A);
    o.real("I", t.I);
    o.small("Tip", t.Tip, 0, 255);
    const Json* ab = o.find("ABpresjek");
    if (t.Tip != tipAB) {
        // A section on any other type is an error rather than dropped, so nothing in the text is
        // lost silently.
        if (ab) Fail(o.at("ABpresjek"), "only a type with Tip 0 has a section");
        return t;
    }
    TABPresjek s;
    if (ab) {
        const Obj so(*ab, o.at("ABpresjek"),
                     {"Propisi", "iB", "iC", "Sim", "Presjek", "b", "b0", "h", "h0", "d1", "d2",
                      "ZastSloj"});
        so.small("Propisi", s.Propisi, 0, 255);
        so.small("iB", s.iB, kI32Lo, kI32Hi);
        so.small("iC", s.iC, kI32Lo, kI32Hi);
        so.small("Sim", s.Sim, kI32Lo, kI32Hi);
        so.small("Presjek", s.Presjek, 0, 255);
        so.real("b", s.b);
        so.real("b0", s.b0);
        so.real("h", s.h);
        so.real("h0", s.h0);
        so.real("d1", s.d1);
        so.real("d2", s.d2);
        so.real("ZastSloj", s.ZastSloj);
    }
    // A tipAB type always leaves with a section: the one read, or a default-built one when the
    // member is absent.
    t.ABpresjek = s;
    return t;
}

TCvor ReadJoint(const Obj& o) {
    TCvor c;
    // X and Y are the only required joint fields; the rest keep the TCvor defaults when absent.
    c.X = Obj::Real(o.need("X"), o.at("X"));
    c.Y = Obj::Real(o.need("Y"), o.at("Y"));
    o.small("Rx", c.Rx, 0, 255);
    o.small("Ry", c.Ry, 0, 255);
    o.small("Rt", c.Rt, 0, 255);
    c.PridruzenoOpterecenje = IndexList(o, "PridruzenoOpterecenje");
    c.PridruzeneMase = IndexList(o, "PridruzeneMase");
    o.real("springX", c.springX);
    o.real("springY", c.springY);
    o.real("springRot", c.springRot);
    o.real("csRotation", c.csRotation);
    return c;
}

// An absent Aa1 or Aa2 gives a default TSipke; a present one may hold only fi and Kom.
TSipke ReadBars(const Obj& parent, const char* key) {
    TSipke a;
    if (const Json* v = parent.find(key)) {
        const Obj o(*v, parent.at(key), {"fi", "Kom"});
        o.small("fi", a.fi, kI16Lo, kI16Hi);
        o.small("Kom", a.Kom, kI16Lo, kI16Hi);
    }
    return a;
}

TStap ReadMember(const Obj& o) {
    TStap s;
    // JI and JJ are required and must fit 16 bits.
    s.JI = static_cast<int>(Obj::Integer(o.need("JI"), o.at("JI"), kI16Lo, kI16Hi));
    s.JJ = static_cast<int>(Obj::Integer(o.need("JJ"), o.at("JJ"), kI16Lo, kI16Hi));
    o.small("IndexVeza", s.IndexVeza, 0, 255);
    o.integer("BrTipaStapa", s.BrTipaStapa, kI16Lo, kI16Hi);
    s.PridruzenoOpterecenje = IndexList(o, "PridruzenoOpterecenje");
    s.PridruzeneMase = IndexList(o, "PridruzeneMase");
    s.Aa1 = ReadBars(o, "Aa1");
    s.Aa2 = ReadBars(o, "Aa2");
    return s;
}

TOpterecenje ReadLoad(const Obj& o) {
    TOpterecenje l;
    o.string("NazivOpterecenja", l.NazivOpterecenja);
    o.small("VrstaOpt", l.VrstaOpt, 0, 255);
    o.integer("KoordPravac", l.KoordPravac, kI16Lo, kI16Hi);
    o.integer("Polozaj", l.Polozaj, kI16Lo, kI16Hi);
    o.integer("SlucajOpt", l.SlucajOpt, kI32Lo, kI32Hi);
    o.boolean("px", l.px);
    o.boolean("py", l.py);
    o.boolean("pt", l.pt);
    o.real("X", l.X);
    o.real("Y", l.Y);
    o.real("M", l.M);
    o.real("l1", l.l1);
    o.real("l2", l.l2);
    return l;
}

TMasa ReadMass(const Obj& o) {
    TMasa a;
    o.string("NazivMase", a.NazivMase);
    o.integer("Polozaj", a.Polozaj, kI32Lo, kI32Hi);
    o.small("VrstaMase", a.VrstaMase, 0, 255);
    o.real("Mx", a.Mx);
    o.real("My", a.My);
    o.real("Irot", a.Irot);
    o.real("l1", a.l1);
    o.real("l2", a.l2);
    return a;
}

// Each record needs exactly valueCount values. A longer list is refused by RealList, e.g. five
// concrete values give "more than 4 entries"; a shorter one reaches the check below, e.g. three
// give "expected 4 numbers". The name is optional and defaults to empty.
std::vector<CatalogueRecord> ReadCatalogue(const Obj& root, const char* key,
                                           std::size_t valueCount) {
    std::vector<CatalogueRecord> list;
    const Json& a = Array(root, key, kI32Hi);
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Obj o(a[i], Item(root, key, i), {"name", "values"});
        CatalogueRecord r;
        o.string("name", r.name);
        r.values = RealList(o, "values", valueCount);
        if (r.values.size() != valueCount)
            Fail(o.at("values"), "expected " + std::to_string(valueCount) + " numbers");
        list.push_back(std::move(r));
    }
    return list;
}

// Reads every entry of an array member with `read`.
template <typename T, typename F>
std::vector<T> Entries(const Obj& root, const char* key, std::size_t maxCount,
                       std::initializer_list<const char*> fields, F read) {
    std::vector<T> list;
    const Json& a = Array(root, key, maxCount);
    for (std::size_t i = 0; i < a.size(); ++i)
        list.push_back(read(Obj(a[i], Item(root, key, i), fields)));
    return list;
}

// Fills m and cat in place; a throw leaves them half-filled, and ProjectFromJson then discards
// both.
void ReadProject(const Json& j, TModel& m, ProjectCatalogues& cat) {
    const Obj root(j, "",
                   {"format", "Sistem", "BetEx", "TipStapa", "Cvor", "Stap", "SlucajOpterecenja",
                    "KombOpterecenja", "Opterecenje", "Masa", "DinamickoOpterecenje",
                    "KatalogBeton", "KatalogCelik"});
    // The format member is required and compared exactly; a missing one fails as "format:
    // missing".
    if (Obj::String(root.need("format"), "format") != kProjectJsonFormat)
        Fail("format", std::string("expected \"") + kProjectJsonFormat + "\"");
    // Sistem and BetEx are optional objects; when absent every field keeps its default.
    if (const Json* s = root.find("Sistem"))
        ReadSistem(Obj(*s, "Sistem",
                       {"KKontOpt", "sHeader", "sHeaderAlign", "BrojModova", "BrTimeStep",
                        "TimeStep", "DRatio", "DinLoadType"}),
                   m.Sistem);
    if (const Json* b = root.find("BetEx"))
        ReadBetEx(Obj(*b, "BetEx",
                      {"fi", "hi", "ecs", "ast", "b1", "b2", "Pd", "gamaC", "gamaS", "alfa"}),
                  m.BetEx);
    // Each limit is that of the counter storing the array's length: 16-bit for types, cases,
    // combinations, loads, masses and dynamic loads, 32-bit for joints and members.
    m.TipStapa =
        Entries<TTipStapa>(root, "TipStapa", kI16Hi,
                           {"NazivTipa", "E", "alpha", "A", "I", "Tip", "ABpresjek"}, ReadType);
    m.Konstrukcija.Cvor =
        Entries<TCvor>(root, "Cvor", kI32Hi,
                       {"X", "Y", "Rx", "Ry", "Rt", "PridruzenoOpterecenje", "PridruzeneMase",
                        "springX", "springY", "springRot", "csRotation"},
                       ReadJoint);
    m.Konstrukcija.Stap = Entries<TStap>(root, "Stap", kI32Hi,
                                         {"JI", "JJ", "IndexVeza", "BrTipaStapa",
                                          "PridruzenoOpterecenje", "PridruzeneMase", "Aa1", "Aa2"},
                                         ReadMember);
    m.SlucajOpterecenja =
        Entries<TSlucajOpterecenja>(root, "SlucajOpterecenja", kI16Hi, {"Naziv"}, [](const Obj& o) {
            TSlucajOpterecenja c;
            o.string("Naziv", c.Naziv);
            return c;
        });
    // Load cases are read before combinations so their count is known here; the lambda captures it
    // by value.
    const std::size_t nCases = m.SlucajOpterecenja.size();
    m.KombOpterecenja = Entries<TKombOpterecenja>(
        root, "KombOpterecenja", kI16Hi, {"Naziv", "KoefSig"}, [nCases](const Obj& o) {
            TKombOpterecenja k;
            o.string("Naziv", k.Naziv);
            k.KoefSig = RealList(o, "KoefSig", kI32Hi);
            // E.g. with three load cases, a KoefSig of [1.35, 1.5] fails as
            // "KombOpterecenja[0].KoefSig: expected one factor per load case (3)".
            if (k.KoefSig.size() != nCases)
                Fail(o.at("KoefSig"),
                     "expected one factor per load case (" + std::to_string(nCases) + ")");
            return k;
        });
    m.Opterecenje =
        Entries<TOpterecenje>(root, "Opterecenje", kI16Hi,
                              {"NazivOpterecenja", "VrstaOpt", "KoordPravac", "Polozaj",
                               "SlucajOpt", "px", "py", "pt", "X", "Y", "M", "l1", "l2"},
                              ReadLoad);
    m.Masa = Entries<TMasa>(root, "Masa", kI16Hi,
                            {"NazivMase", "Polozaj", "VrstaMase", "Mx", "My", "Irot", "l1", "l2"},
                            ReadMass);
    m.DinamickoOpterecenje = Entries<TDinamickoOpterecenje>(
        root, "DinamickoOpterecenje", kI16Hi, {"Naziv", "SlucajOpt", "Time", "Value"},
        [](const Obj& o) {
            TDinamickoOpterecenje d;
            o.string("Naziv", d.Naziv);
            o.integer("SlucajOpt", d.SlucajOpt, kI32Lo, kI32Hi);
            d.Time = RealList(o, "Time", kI32Hi);
            d.Value = RealList(o, "Value", kI32Hi);
            // Time and Value pair up point by point, so their lengths must match; two empty lists
            // pass.
            if (d.Value.size() != d.Time.size())
                Fail(o.at("Value"), "expected as many values as times");
            return d;
        });
    // Four values per concrete class, three per steel grade.
    cat.Beton = ReadCatalogue(root, "KatalogBeton", 4);
    cat.Celik = ReadCatalogue(root, "KatalogCelik", 3);
}

}  // namespace

std::optional<std::string> ProjectFromJson(const Json& json, TModel& out,
                                           ProjectCatalogues& catalogues) {
    // Reads into a fresh model, after copying in the two Sistem fields the JSON form does not
    // carry, so the caller's Jedinice and BrTacNaSt survive an import.
    TModel m;
    m.Sistem.Jedinice = out.Sistem.Jedinice;
    m.Sistem.BrTacNaSt = out.Sistem.BrTacNaSt;
    ProjectCatalogues cat;
    try {
        ReadProject(json, m, cat);
    } catch (const ImportError& e) {
        // The first problem found is returned; out and catalogues are not touched.
        return e.text;
    }
    // These checks run on the finished model, after every array has been read; on a problem its
    // text is returned and out stays unchanged.
    if (auto problem = CheckReferences(m)) return problem;
    if (auto problem = FirstNonFiniteInput(m)) return problem;
    SyncCounters(m);
    // Tacke and DinTacke are not in the JSON form; each gets one default-built entry per member so
    // their sizes match Stap.
    m.Tacke.assign(m.Konstrukcija.Stap.size(), TTackeNaStapu{});
    m.DinTacke.assign(m.Konstrukcija.Stap.size(), TTackeNaStapu{});
    // out and catalogues change only here, after every check has passed.
    out = std::move(m);
    catalogues = std::move(cat);
    return std::nullopt;
}

std::optional<std::string> ProjectFromJsonText(const std::string& text, TModel& out,
                                               ProjectCatalogues& catalogues) {
    // The parser keeps the last of two equal keys; which value the author meant is unknowable,
    // so a repeated key makes the text invalid. Each open object remembers its keys.
    struct Level {
        bool object = false;
        std::set<std::string> keys;
        std::string key;  // the member being read
    };
    // One Level per open object or array, innermost last; the callback keeps it in step with the
    // parser.
    std::vector<Level> open;
    std::optional<std::string> duplicate;
    // Path of the object holding the duplicate: every enclosing level but the innermost, as /key
    // for an object and /[] for an array. A repeated "X" inside a joint gives "/Cvor/[]"; a
    // repeated top-level key gives "/".
    auto where = [&] {
        std::string path;
        for (std::size_t i = 0; i + 1 < open.size(); ++i)
            path += open[i].object ? "/" + open[i].key : "/[]";
        return path.empty() ? std::string("/") : path;
    };
    // Returning true keeps every value, so the callback only observes and the parsed document is
    // unchanged.
    const Json::parser_callback_t watch = [&](int, nlohmann::json::parse_event_t event,
                                              Json& parsed) {
        using E = nlohmann::json::parse_event_t;
        if (event == E::object_start || event == E::array_start) {
            open.push_back({event == E::object_start, {}, {}});
        } else if (event == E::object_end || event == E::array_end) {
            if (!open.empty()) open.pop_back();
        } else if (event == E::key && !open.empty() && !duplicate) {
            Level& level = open.back();
            level.key = parsed.get<std::string>();
            if (!level.keys.insert(level.key).second)
                duplicate = "duplicate key \"" + level.key + "\" in " + where();
        }
        return true;
    };
    Json j;
    try {
        // A syntax error throws a parse_error whose message gives the byte position.
        j = Json::parse(text, watch);
    } catch (const nlohmann::json::exception& e) {
        return std::string("invalid JSON: ") + e.what();
    }
    // A duplicate is reported only after the whole text has parsed, so a syntax error anywhere
    // takes precedence.
    if (duplicate) return "invalid JSON: " + *duplicate;
    return ProjectFromJson(j, out, catalogues);
}

}  // namespace vamora
