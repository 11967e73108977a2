// Member types, loads, load cases, combinations, masses and dynamic loads: adding and deleting
// with the renumbering of every reference past a removed entry.

#include "model/collections.h"

namespace vamora {

namespace {

int countOf(const auto& v) {
    return static_cast<int>(v.size());
}

bool validIndex(int i, int n) {
    return i >= 0 && i < n;
}

}  // namespace

int AddTipStapa(TModel& m) {
    // The cap is tested before growing, so a full collection returns -1 and stays unchanged.
    if (countOf(m.TipStapa) >= kMaxEntries16) return -1;
    m.TipStapa.emplace_back();
    // Every size change in this file is followed by SyncCounters, keeping the TSistem counters
    // equal to the vector sizes.
    SyncCounters(m);
    return countOf(m.TipStapa) - 1;
}

bool DeleteTipStapa(TModel& m, int iTip, Messages& msg) {
    // The last-type test comes before the index test, so with a single type any index, even an
    // invalid one, gets this warning.
    if (countOf(m.TipStapa) <= 1) {
        msg.warning("System needs at least one member type!");
        return false;
    }
    if (!validIndex(iTip, countOf(m.TipStapa))) return false;
    const auto& stap = m.Konstrukcija.Stap;
    // The first member found using the type is named in the warning, and nothing is changed.
    for (int k = 0; k < countOf(stap); ++k) {
        if (stap[static_cast<std::size_t>(k)].BrTipaStapa == iTip) {
            msg.warning("Member No: " + std::to_string(k) + " uses '" +
                        m.TipStapa[static_cast<std::size_t>(iTip)].NazivTipa + "'" + "\n" +
                        "Used type cannot be deleted.");
            return false;
        }
    }
    m.TipStapa.erase(m.TipStapa.begin() + iTip);
    // Members of later types shift down by one: deleting type 1 of types 0 to 3 turns 2 into 1 and
    // 3 into 2.
    for (TStap& s : m.Konstrukcija.Stap)
        if (s.BrTipaStapa > iTip) --s.BrTipaStapa;
    SyncCounters(m);
    return true;
}

int AddOpterecenje(TModel& m) {
    if (countOf(m.Opterecenje) >= kMaxEntries16) return -1;
    m.Opterecenje.emplace_back();
    SyncCounters(m);
    return countOf(m.Opterecenje) - 1;
}

void DeleteAllOpterecenje(TModel& m) {
    // Element lists are emptied together with the loads, so no joint or member keeps an index of a
    // deleted load.
    for (TCvor& c : m.Konstrukcija.Cvor)
        c.PridruzenoOpterecenje.clear();
    for (TStap& s : m.Konstrukcija.Stap)
        s.PridruzenoOpterecenje.clear();
    m.Opterecenje.clear();
    SyncCounters(m);
}

int AddSlucajOpterecenja(TModel& m, const std::string& Naziv) {
    if (countOf(m.SlucajOpterecenja) >= kMaxEntries16) return -1;
    m.SlucajOpterecenja.emplace_back(Naziv);
    // The new factor goes at the end of each combination's list, matching the index of the case
    // just appended.
    for (TKombOpterecenja& k : m.KombOpterecenja)
        k.KoefSig.push_back(1.0);
    SyncCounters(m);
    return countOf(m.SlucajOpterecenja) - 1;
}

bool DeleteSlucajOpterecenja(TModel& m, int iSluc, Messages& msg) {
    // The last-case warning is given before the index is checked, so with one case any index is
    // warned about.
    if (countOf(m.SlucajOpterecenja) <= 1) {
        msg.warning("System needs at least one Load Case!");
        return false;
    }
    if (!validIndex(iSluc, countOf(m.SlucajOpterecenja))) return false;
    for (const TOpterecenje& o : m.Opterecenje) {
        if (o.SlucajOpt == iSluc) {
            msg.warning("Load '" + o.NazivOpterecenja + "' is assigned to the selected load case" +
                        "\n" + "This load case cannot be deleted!");
            return false;
        }
    }
    // A dynamic load takes its spatial distribution from its case, so the case must stay.
    for (const TDinamickoOpterecenje& d : m.DinamickoOpterecenje) {
        if (d.SlucajOpt == iSluc) {
            msg.warning("Load case is used by dynamic load '" + d.Naziv + "'" + "\n" +
                        "This load case cannot be deleted!");
            return false;
        }
    }
    // Erasing only after every test passes means any refusal leaves the model unchanged.
    m.SlucajOpterecenja.erase(m.SlucajOpterecenja.begin() + iSluc);
    for (TOpterecenje& o : m.Opterecenje)
        if (o.SlucajOpt > iSluc) --o.SlucajOpt;
    for (TDinamickoOpterecenje& d : m.DinamickoOpterecenje)
        if (d.SlucajOpt > iSluc) --d.SlucajOpt;
    for (TKombOpterecenja& k : m.KombOpterecenja)
        if (iSluc < countOf(k.KoefSig)) k.KoefSig.erase(k.KoefSig.begin() + iSluc);
    SyncCounters(m);
    return true;
}

int AddKombOpterecenja(TModel& m) {
    if (countOf(m.KombOpterecenja) >= kMaxEntries16) return -1;
    m.KombOpterecenja.emplace_back();
    SyncCounters(m);
    return countOf(m.KombOpterecenja) - 1;
}

int AddKombOpterecenja(TModel& m, const std::string& Naziv) {
    // Built on the plain overload, which does the capacity check and counter update; the name and
    // factors are then overwritten.
    const int i = AddKombOpterecenja(m);
    if (i < 0) return -1;
    TKombOpterecenja& k = m.KombOpterecenja[static_cast<std::size_t>(i)];
    k.Naziv = Naziv;
    // Replaces the constructor's factor list with exactly one factor 1.0 per existing case.
    k.KoefSig.assign(m.SlucajOpterecenja.size(), 1.0);
    return i;
}

bool DeleteKombOpterecenja(TModel& m, int iKomb) {
    // Only the collection shrinks here; no index held elsewhere is renumbered in this code.
    if (!validIndex(iKomb, countOf(m.KombOpterecenja))) return false;
    m.KombOpterecenja.erase(m.KombOpterecenja.begin() + iKomb);
    SyncCounters(m);
    return true;
}

int AddMasa(TModel& m) {
    if (countOf(m.Masa) >= kMaxEntries16) return -1;
    m.Masa.emplace_back();
    SyncCounters(m);
    return countOf(m.Masa) - 1;
}

void DeleteAllMasa(TModel& m) {
    // As for loads, element lists are emptied before the masses go, so no element keeps a stale
    // mass index.
    for (TCvor& c : m.Konstrukcija.Cvor)
        c.PridruzeneMase.clear();
    for (TStap& s : m.Konstrukcija.Stap)
        s.PridruzeneMase.clear();
    m.Masa.clear();
    SyncCounters(m);
}

int AddDinamickoOpterecenje(TModel& m) {
    if (countOf(m.DinamickoOpterecenje) >= kMaxEntries16) return -1;
    m.DinamickoOpterecenje.emplace_back();
    SyncCounters(m);
    return countOf(m.DinamickoOpterecenje) - 1;
}

bool DeleteDinamickoOpterecenje(TModel& m, int i) {
    // An invalid index returns false and leaves the collection and counters unchanged.
    if (!validIndex(i, countOf(m.DinamickoOpterecenje))) return false;
    m.DinamickoOpterecenje.erase(m.DinamickoOpterecenje.begin() + i);
    SyncCounters(m);
    return true;
}

}  // namespace vamora
