// Parsing of the project file from memory, block by block, into a fresh model.

#include <utility>

#include "files/project_file.h"
#include "files/project_reader.h"
#include "files/project_references.h"
#include "files/tagged_values.h"
#include "model/finite_inputs.h"

namespace vamora {

namespace {

// Least number of bytes a tagged value can take: an integer, a real or a string is at least a
// tag and one byte; a boolean is the tag alone. Counts are checked against these, so a damaged
// count can never make the reader allocate more than the file could describe.
constexpr std::size_t kMinInt = 2, kMinReal = 2, kMinStr = 2, kMinBool = 1;
// Only the fields every type has are counted (name, four reals, Tip): 2 + 8 + 2 = 12 bytes; the
// optional section record is left out.
constexpr std::size_t kMinType = kMinStr + 4 * kMinReal + kMinInt;
// Two reals, then Rx, Ry, Rt and the load count: 4 + 8 = 12 bytes.
constexpr std::size_t kMinJoint = 2 * kMinReal + 4 * kMinInt;
// JI, JJ, IndexVeza, type index, load count and the four Aa values: 9 × 2 = 18 bytes.
constexpr std::size_t kMinMember = 9 * kMinInt;
// 8 + 3 + 10 + 2 = 23 bytes: four integers, three booleans, five reals and the name.
constexpr std::size_t kMinLoad = 4 * kMinInt + 3 * kMinBool + 5 * kMinReal + kMinStr;
constexpr std::size_t kMinMass = kMinStr + 2 * kMinInt + 5 * kMinReal;
// The name, the point count and the load case; a dynamic load may have no points.
constexpr std::size_t kMinDynLoad = kMinStr + 2 * kMinInt;

// Each index is at least one integer, so kMinInt is the per-item minimum used to check the count.
std::vector<int> ReadIndexList(TaggedReader& r, const char* countWhat, const char* itemWhat) {
    const int n = r.readCount16(countWhat, kMinInt);
    std::vector<int> list(static_cast<std::size_t>(n));
    for (int& v : list)
        v = r.readInt16(itemWhat);
    return list;
}

void ReadType(TaggedReader& r, TTipStapa& t) {
    t.NazivTipa = r.readString("member type name");
    t.E = r.readReal("member type E");
    t.alpha = r.readReal("member type alpha");
    t.A = r.readReal("member type A");
    t.I = r.readReal("member type I");
    t.Tip = static_cast<TTip>(r.readLow8("member type Tip"));
    // Cleared first, so a type that is not tipAB never keeps a section from an earlier value.
    t.ABpresjek.reset();
    // Only tipAB types carry a section record; the other types end after Tip.
    if (t.Tip != tipAB) return;
    TABPresjek s;
    s.Propisi = static_cast<TPropisi>(r.readLow8("section Propisi"));
    s.iB = r.readInt("section iB");
    s.iC = r.readInt("section iC");
    s.Sim = r.readInt("section Sim");
    s.Presjek = static_cast<TOblik>(r.readLow8("section Presjek"));
    s.b = r.readReal("section b");
    s.b0 = r.readReal("section b0");
    s.h = r.readReal("section h");
    s.h0 = r.readReal("section h0");
    s.d1 = r.readReal("section d1");
    s.d2 = r.readReal("section d2");
    s.ZastSloj = r.readReal("section ZastSloj");
    s.Opcije = opDimenzioniranje;  // not stored
    t.ABpresjek = s;
}

void ReadLoad(TaggedReader& r, TOpterecenje& o) {
    o.VrstaOpt = static_cast<TVrstaOpt>(r.readLow8("load VrstaOpt"));
    o.KoordPravac = r.readInt16("load KoordPravac");
    o.Polozaj = r.readInt16("load Polozaj");
    o.SlucajOpt = r.readInt("load SlucajOpt");
    o.px = r.readBool("load px");
    o.py = r.readBool("load py");
    o.pt = r.readBool("load pt");
    o.X = r.readReal("load X");
    o.Y = r.readReal("load Y");
    o.M = r.readReal("load M");
    o.l1 = r.readReal("load l1");
    o.l2 = r.readReal("load l2");
    o.NazivOpterecenja = r.readString("load name");
}

void ReadBlockA(TaggedReader& r, TModel& m) {
    // The signature is the first tagged value; it is read here only to move past it, since
    // ParseProject has already checked it.
    r.readString("signature");
    // Joints and members use readCount; the other four counts use readCount16. The file order of
    // the counts must be kept.
    const int nc = r.readCount("number of joints", kMinJoint);
    const int ns = r.readCount("number of members", kMinMember);
    const int nCases = r.readCount16("number of load cases", kMinStr);
    // A combination holds a name plus one factor per load case, so its minimum depends on nCases:
    // with 3 cases it is 2 + 3 × 2 = 8 bytes.
    const int nComb = r.readCount16("number of combinations", kMinStr + nCases * kMinReal);
    const int nLoads = r.readCount16("number of loads", kMinLoad);
    const int nTypes = r.readCount16("number of member types", kMinType);
    TSistem& s = m.Sistem;
    s.KKontOpt = r.readReal("KKontOpt");

    m.TipStapa.assign(static_cast<std::size_t>(nTypes), TTipStapa{});
    for (TTipStapa& t : m.TipStapa)
        ReadType(r, t);

    // Joints and members are large in memory compared with their records, so they are added
    // as they are read rather than allocated from the counts up front.
    m.Konstrukcija.Cvor.clear();
    for (int i = 0; i < nc; ++i) {
        TCvor& c = m.Konstrukcija.Cvor.emplace_back();
        c.X = r.readReal("joint X");
        c.Y = r.readReal("joint Y");
        c.Rx = r.readByte("joint Rx");
        c.Ry = r.readByte("joint Ry");
        c.Rt = r.readByte("joint Rt");
        c.PridruzenoOpterecenje = ReadIndexList(r, "joint load count", "joint load index");
    }

    m.Konstrukcija.Stap.clear();
    for (int i = 0; i < ns; ++i) {
        TStap& st = m.Konstrukcija.Stap.emplace_back();
        st.JI = r.readInt16("member JI");
        st.JJ = r.readInt16("member JJ");
        st.IndexVeza = r.readByte("member IndexVeza");
        st.BrTipaStapa = r.readInt16("member type index");
        st.PridruzenoOpterecenje = ReadIndexList(r, "member load count", "member load index");
        st.Aa1.fi = static_cast<std::int16_t>(r.readInt16("member Aa1.fi"));
        st.Aa1.Kom = static_cast<std::int16_t>(r.readInt16("member Aa1.Kom"));
        st.Aa2.fi = static_cast<std::int16_t>(r.readInt16("member Aa2.fi"));
        st.Aa2.Kom = static_cast<std::int16_t>(r.readInt16("member Aa2.Kom"));
    }
    // The file stores no points on members; one default entry per member keeps these lists the
    // same length as Stap.
    m.Tacke.assign(static_cast<std::size_t>(ns), TTackeNaStapu{});
    m.DinTacke.assign(static_cast<std::size_t>(ns), TTackeNaStapu{});

    m.SlucajOpterecenja.assign(static_cast<std::size_t>(nCases), TSlucajOpterecenja{});
    for (auto& c : m.SlucajOpterecenja)
        c.Naziv = r.readString("load case name");

    m.KombOpterecenja.assign(static_cast<std::size_t>(nComb), TKombOpterecenja{});
    for (auto& k : m.KombOpterecenja) {
        k.Naziv = r.readString("combination name");
        // Each combination has exactly nCases factors, one per load case in order.
        k.KoefSig.assign(static_cast<std::size_t>(nCases), 0.0);
        for (double& f : k.KoefSig)
            f = r.readReal("combination factor");
    }

    m.Opterecenje.assign(static_cast<std::size_t>(nLoads), TOpterecenje{});
    for (auto& o : m.Opterecenje)
        ReadLoad(r, o);
}

// Files before version 25 lack this block and keep the BetEx copied from `base` by FreshModel.
void ReadBlockB(TaggedReader& r, TBetEx& b) {
    b.fi = r.readReal("BetEx.fi");
    b.hi = r.readReal("BetEx.hi");
    b.ecs = r.readReal("BetEx.ecs");
    b.ast = r.readReal("BetEx.ast");
    b.b1 = r.readReal("BetEx.b1");
    b.b2 = r.readReal("BetEx.b2");
    b.Pd = r.readReal("BetEx.Pd");
    b.gamaC = r.readReal("BetEx.gamaC");
    b.gamaS = r.readReal("BetEx.gamaS");
}

std::vector<CatalogueRecord> ReadCatalogue(TaggedReader& r, const char* what, int valueCount) {
    // The record size is fixed per catalogue: concrete is a name plus 4 reals (2 + 8 = 10 bytes
    // minimum), steel a name plus 3.
    const int n = r.readCount16(what, kMinStr + static_cast<std::size_t>(valueCount) * kMinReal);
    std::vector<CatalogueRecord> list(static_cast<std::size_t>(n));
    for (auto& rec : list) {
        rec.name = r.readString("catalogue name");
        rec.values.resize(static_cast<std::size_t>(valueCount));
        for (double& v : rec.values)
            v = r.readReal("catalogue value");
    }
    return list;
}

void ReadBlockC(TaggedReader& r, TModel& m, ProjectCatalogues& cat) {
    TSistem& s = m.Sistem;
    m.BetEx.alfa = r.readReal("BetEx.alfa");
    s.sHeader[0] = r.readString("report header 1");
    s.sHeader[1] = r.readString("report header 2");
    s.sHeaderAlign = r.readInt("report header alignment");
    const int nMasses = r.readCount16("number of masses", kMinMass);
    m.Masa.assign(static_cast<std::size_t>(nMasses), TMasa{});
    for (TMasa& a : m.Masa) {
        a.NazivMase = r.readString("mass name");
        a.Polozaj = r.readInt("mass Polozaj");
        a.VrstaMase = static_cast<TVrstaMase>(r.readLow8("mass VrstaMase"));
        a.Mx = r.readReal("mass Mx");
        a.My = r.readReal("mass My");
        a.Irot = r.readReal("mass Irot");
        a.l1 = r.readReal("mass l1");
        a.l2 = r.readReal("mass l2");
    }
    // The mass lists have no count of their own: one list is read per joint, then one per member,
    // using the counts from block A.
    for (TCvor& c : m.Konstrukcija.Cvor)
        c.PridruzeneMase = ReadIndexList(r, "joint mass count", "joint mass index");
    for (TStap& st : m.Konstrukcija.Stap)
        st.PridruzeneMase = ReadIndexList(r, "member mass count", "member mass index");
    s.BrojModova = r.readInt16("number of modes");
    // The catalogues go to `cat`, not the model; OpenProject later writes them out as files.
    cat.Beton = ReadCatalogue(r, "number of concrete records", 4);
    cat.Celik = ReadCatalogue(r, "number of steel records", 3);
}

void ReadBlockD(TaggedReader& r, TModel& m) {
    TSistem& s = m.Sistem;
    // The count comes before the four time settings, but the records follow them.
    const int n = r.readCount16("number of dynamic loads", kMinDynLoad);
    s.BrTimeStep = r.readInt16("number of time steps");
    s.TimeStep = r.readReal("time step");
    s.DRatio = r.readReal("damping ratio");
    s.DinLoadType = r.readInt16("dynamic load type");
    m.DinamickoOpterecenje.assign(static_cast<std::size_t>(n), TDinamickoOpterecenje{});
    for (auto& d : m.DinamickoOpterecenje) {
        d.Naziv = r.readString("dynamic load name");
        // Each point is a time and a value, so at least 2 reals (4 bytes); Time and Value always
        // get the same length.
        const int points = r.readCount16("dynamic load point count", 2 * kMinReal);
        d.Time.resize(static_cast<std::size_t>(points));
        d.Value.resize(static_cast<std::size_t>(points));
        for (std::size_t k = 0; k < d.Time.size(); ++k) {
            d.Time[k] = r.readReal("dynamic load time");
            d.Value[k] = r.readReal("dynamic load value");
        }
        // The case comes after the points, not with the name.
        d.SlucajOpt = r.readInt("dynamic load case");
    }
}

// One record per joint, with no count, in the joint order of block A.
void ReadBlockE(TaggedReader& r, TModel& m) {
    for (TCvor& c : m.Konstrukcija.Cvor) {
        c.springX = r.readReal("joint springX");
        c.springY = r.readReal("joint springY");
        c.springRot = r.readReal("joint springRot");
        c.csRotation = r.readReal("joint csRotation");
    }
}

// A fresh default project carrying over what no file holds.
TModel FreshModel(const TModel& base) {
    // Everything not copied here keeps its default; for version 26 and later, OpenProject replaces
    // the two catalogue file names after extraction.
    TModel m;
    m.Sistem.Jedinice = base.Sistem.Jedinice;
    m.Sistem.BrTacNaSt = base.Sistem.BrTacNaSt;
    m.Sistem.sFajlBeton = base.Sistem.sFajlBeton;
    m.Sistem.sFajlCelik = base.Sistem.sFajlCelik;
    m.BetEx = base.BetEx;
    return m;
}

}  // namespace

// `base` is only read; the new model is built in `p` and handed out only when every check passes.
ParseOutcome ParseProject(const std::uint8_t* data, std::size_t size, const TModel& base) {
    ParseOutcome out;
    out.signature = SignatureOf(data, size);
    // Fewer than 10 bytes cannot hold the signature at offsets 2..9, so it counts as version 0 and
    // gives BadSignature.
    const int version = size >= 10 ? ProjectVersion(out.signature) : 0;
    if (version == 0) {
        out.status = ParseOutcome::Status::BadSignature;
        return out;
    }
    ParsedProject p{FreshModel(base), {}, out.signature, version};
    TaggedReader r(data, size);
    // Names the last block started, so a failure in block C at byte 412 is reported as "block C:
    // <reader's message> at byte 412".
    const char* block = "A";
    try {
        ReadBlockA(r, p.model);
        // Versions are cumulative: version 25 reads A and B, version 28 reads A through E.
        if (version >= 25) {
            block = "B";
            ReadBlockB(r, p.model.BetEx);
        }
        if (version >= 26) {
            block = "C";
            ReadBlockC(r, p.model, p.catalogues);
        }
        if (version >= 27) {
            block = "D";
            ReadBlockD(r, p.model);
        }
        if (version >= 28) {
            block = "E";
            ReadBlockE(r, p.model);
        }
    } catch (const FileFormatError& e) {
        out.status = ParseOutcome::Status::Damaged;
        out.detail = std::string("block ") + block + ": " + e.what() + " at byte " +
                     std::to_string(e.offset);
        return out;
    }
    // The last block of the version ends the file: anything after it is not a project of this
    // version (a file appended to, or two files joined).
    if (r.remaining() != 0) {
        out.status = ParseOutcome::Status::Damaged;
        out.detail = std::to_string(r.remaining()) +
                     " bytes after the end of the project at byte " + std::to_string(r.offset());
        return out;
    }
    // Runs on the complete model before the checks.
    SyncCounters(p.model);
    if (auto problem = CheckReferences(p.model)) {
        out.status = ParseOutcome::Status::Damaged;
        out.detail = *problem;
        return out;
    }
    // A NaN or an infinity is a valid bit pattern of a stored real but never a valid input.
    if (auto problem = FirstNonFiniteInput(p.model)) {
        out.status = ParseOutcome::Status::Damaged;
        out.detail = *problem;
        return out;
    }
    out.status = ParseOutcome::Status::Ok;
    // Set only for Ok; every Damaged or BadSignature outcome returns with `project` empty.
    out.project = std::move(p);
    return out;
}

}  // namespace vamora
