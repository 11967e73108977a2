// Writing the project file: the tagged values of blocks A to E.

#include <algorithm>
#include <cstdint>

#include "files/file_io.h"
#include "files/project_file.h"
#include "files/project_reader.h"
#include "files/project_writer.h"
#include "files/tagged_values.h"

namespace vamora {

namespace {

// The count comes first, then each index as its own tagged integer. Example: {3, 7} writes three
// Int8 values: 2, 3, 7.
void WriteIndexList(TaggedWriter& w, const std::vector<int>& list) {
    w.writeInt(static_cast<std::int32_t>(list.size()));
    for (int v : list)
        w.writeInt(v);
}

// The fields are written in a fixed order. The section follows only when Tip equals tipAB, so the
// length of a type depends on that one value.
void WriteType(TaggedWriter& w, const TTipStapa& t) {
    w.writeString(t.NazivTipa);
    w.writeReal(t.E);
    w.writeReal(t.alpha);
    w.writeReal(t.A);
    w.writeReal(t.I);
    w.writeInt(t.Tip);
    if (t.Tip != tipAB) return;
    // A reinforced-concrete type always carries its section (the default one when unset).
    const TABPresjek s = t.ABpresjek.value_or(TABPresjek{});
    w.writeInt(s.Propisi);
    w.writeInt(s.iB);
    w.writeInt(s.iC);
    w.writeInt(s.Sim);
    w.writeInt(s.Presjek);
    // Seven reals, in exactly this order.
    for (double v : {s.b, s.b0, s.h, s.h0, s.d1, s.d2, s.ZastSloj})
        w.writeReal(v);
}

// The signature and six counts come first. The items then follow in a different order from the
// counts: types, joints, members, case names, combinations and loads. Blocks C and E rely on the
// joint and member counts given here.
void WriteBlockA(TaggedWriter& w, const TModel& m, const std::string& signature) {
    const auto& joints = m.Konstrukcija.Cvor;
    const auto& members = m.Konstrukcija.Stap;
    const std::size_t nCases = m.SlucajOpterecenja.size();
    w.writeString(signature);
    w.writeInt(static_cast<std::int32_t>(joints.size()));
    w.writeInt(static_cast<std::int32_t>(members.size()));
    w.writeInt(static_cast<std::int32_t>(nCases));
    w.writeInt(static_cast<std::int32_t>(m.KombOpterecenja.size()));
    w.writeInt(static_cast<std::int32_t>(m.Opterecenje.size()));
    w.writeInt(static_cast<std::int32_t>(m.TipStapa.size()));
    w.writeReal(m.Sistem.KKontOpt);
    for (const TTipStapa& t : m.TipStapa)
        WriteType(w, t);
    for (const TCvor& c : joints) {
        w.writeReal(c.X);
        w.writeReal(c.Y);
        w.writeInt(c.Rx);
        w.writeInt(c.Ry);
        w.writeInt(c.Rt);
        WriteIndexList(w, c.PridruzenoOpterecenje);
    }
    for (const TStap& s : members) {
        w.writeInt(s.JI);
        w.writeInt(s.JJ);
        w.writeInt(s.IndexVeza);
        w.writeInt(s.BrTipaStapa);
        WriteIndexList(w, s.PridruzenoOpterecenje);
        w.writeInt(s.Aa1.fi);
        w.writeInt(s.Aa1.Kom);
        w.writeInt(s.Aa2.fi);
        w.writeInt(s.Aa2.Kom);
    }
    // Only the names are written here; their count is the third count of the head.
    for (const auto& c : m.SlucajOpterecenja)
        w.writeString(c.Naziv);
    for (const auto& k : m.KombOpterecenja) {
        w.writeString(k.Naziv);
        // Exactly one factor per case; a missing factor counts as 0.
        for (std::size_t i = 0; i < nCases; ++i)
            w.writeReal(i < k.KoefSig.size() ? k.KoefSig[i] : 0.0);
    }
    // Each load is four integers, three flags, five reals and then its name.
    for (const TOpterecenje& o : m.Opterecenje) {
        w.writeInt(o.VrstaOpt);
        w.writeInt(o.KoordPravac);
        w.writeInt(o.Polozaj);
        w.writeInt(o.SlucajOpt);
        w.writeBool(o.px);
        w.writeBool(o.py);
        w.writeBool(o.pt);
        for (double v : {o.X, o.Y, o.M, o.l1, o.l2})
            w.writeReal(v);
        w.writeString(o.NazivOpterecenja);
    }
}

// Block B has nine reals and no count, so its length is fixed.
void WriteBlockB(TaggedWriter& w, const TBetEx& b) {
    for (double v : {b.fi, b.hi, b.ecs, b.ast, b.b1, b.b2, b.Pd, b.gamaC, b.gamaS})
        w.writeReal(v);
}

// Each record is its name followed by exactly valueCount reals. Missing values are padded with 0
// and extra ones are dropped. Example: valueCount 4 with values {30, 25} writes 30, 25, 0, 0.
void WriteCatalogue(TaggedWriter& w, const std::vector<CatalogueRecord>& list,
                    std::size_t valueCount) {
    w.writeInt(static_cast<std::int32_t>(list.size()));
    for (const auto& rec : list) {
        w.writeString(rec.name);
        for (std::size_t k = 0; k < valueCount; ++k)
            w.writeReal(k < rec.values.size() ? rec.values[k] : 0.0);
    }
}

void WriteBlockC(TaggedWriter& w, const TModel& m, const ProjectCatalogues* cat) {
    w.writeReal(m.BetEx.alfa);
    w.writeString(m.Sistem.sHeader[0]);
    w.writeString(m.Sistem.sHeader[1]);
    w.writeInt(m.Sistem.sHeaderAlign);
    w.writeInt(static_cast<std::int32_t>(m.Masa.size()));
    for (const TMasa& a : m.Masa) {
        w.writeString(a.NazivMase);
        w.writeInt(a.Polozaj);
        w.writeInt(a.VrstaMase);
        for (double v : {a.Mx, a.My, a.Irot, a.l1, a.l2})
            w.writeReal(v);
    }
    // These lists have no count of their own. Their number and order come from the joints and
    // members of block A, so that order has to match.
    for (const TCvor& c : m.Konstrukcija.Cvor)
        WriteIndexList(w, c.PridruzeneMase);
    for (const TStap& s : m.Konstrukcija.Stap)
        WriteIndexList(w, s.PridruzeneMase);
    w.writeInt(m.Sistem.BrojModova);
    // Without catalogues, each list is written as the count 0 alone. Beton records carry 4 values
    // and Celik records carry 3.
    WriteCatalogue(w, cat ? cat->Beton : std::vector<CatalogueRecord>{}, 4);
    WriteCatalogue(w, cat ? cat->Celik : std::vector<CatalogueRecord>{}, 3);
}

void WriteBlockD(TaggedWriter& w, const TModel& m) {
    const TSistem& s = m.Sistem;
    w.writeInt(static_cast<std::int32_t>(m.DinamickoOpterecenje.size()));
    w.writeInt(s.BrTimeStep);
    w.writeReal(s.TimeStep);
    w.writeReal(s.DRatio);
    w.writeInt(s.DinLoadType);
    for (const auto& d : m.DinamickoOpterecenje) {
        w.writeString(d.Naziv);
        // Only complete pairs are stored. Example: 5 times and 4 values give n = 4, and the fifth
        // time is dropped.
        const std::size_t n = std::min(d.Time.size(), d.Value.size());
        w.writeInt(static_cast<std::int32_t>(n));
        for (std::size_t k = 0; k < n; ++k) {
            w.writeReal(d.Time[k]);
            w.writeReal(d.Value[k]);
        }
        w.writeInt(d.SlucajOpt);
    }
}

// Four reals per joint with no count; the number of joints comes from block A.
void WriteBlockE(TaggedWriter& w, const TModel& m) {
    for (const TCvor& c : m.Konstrukcija.Cvor)
        for (double v : {c.springX, c.springY, c.springRot, c.csRotation})
            w.writeReal(v);
}

}  // namespace

// The blocks add up by threshold. Version 20, or any version below 25, writes block A alone under
// the signature "VAMORA" plus the number. Version 26 writes A, B and C.
std::vector<std::uint8_t> SerializeProjectLayout(const TModel& model, int version,
                                                 const ProjectCatalogues* catalogues) {
    TaggedWriter w;
    WriteBlockA(w, model, "VAMORA" + std::to_string(version));
    if (version >= 25) WriteBlockB(w, model.BetEx);
    if (version >= 26) WriteBlockC(w, model, catalogues);
    if (version >= 27) WriteBlockD(w, model);
    if (version >= 28) WriteBlockE(w, model);
    return w.take();
}

std::vector<std::uint8_t> SerializeProject(const TModel& model,
                                           const ProjectCatalogues* catalogues) {
    return SerializeProjectLayout(model, 28, catalogues);
}

std::optional<std::string> WriteProject(const TModel& model, const std::string& path) {
    // No catalogues are passed, so both catalogue lists are stored empty.
    const std::vector<std::uint8_t> bytes = SerializeProject(model);
    // Never store a file the reader would refuse (a field beyond its range, a broken
    // reference): the user learns it now, while the project is still in memory.
    const ParseOutcome check = ParseProject(bytes.data(), bytes.size(), model);
    if (check.status != ParseOutcome::Status::Ok)
        return "Cannot write file " + path + ": the project cannot be stored (" + check.detail +
               ")";
    return WriteFileAtomically(path, bytes);
}

}  // namespace vamora
