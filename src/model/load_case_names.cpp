/*
 * Wraps the collection helpers for load cases and combinations with the checks the dialogs need.
 * Adding runs CheckNotReserved before AddSlucajOpterecenja or AddKombOpterecenja, so a refused
 * name leaves the model untouched. Renaming and setting factors only check the indices.
 * SameCasesAndCombinations compares two models field by field. TakeCasesAndCombinations copies
 * four vectors back from an edited working copy and then calls SyncCounters.
 */
#include "model/load_case_names.h"

#include <algorithm>

#include "model/checks.h"
#include "model/collections.h"
#include "model/units.h"

namespace vamora {

namespace {

// Compares every listed field with exact ==, so any change to a case number, position or value
// counts as a difference. A NaN field makes two otherwise identical loads differ.
bool sameLoad(const TOpterecenje& a, const TOpterecenje& b) {
    return a.VrstaOpt == b.VrstaOpt && a.KoordPravac == b.KoordPravac && a.Polozaj == b.Polozaj &&
           a.SlucajOpt == b.SlucajOpt && a.px == b.px && a.py == b.py && a.pt == b.pt &&
           a.X == b.X && a.Y == b.Y && a.M == b.M && a.l1 == b.l1 && a.l2 == b.l2 &&
           a.NazivOpterecenja == b.NazivOpterecenja;
}

}  // namespace

// Only the count is used, so a name can repeat: after deleting "CASE1" from CASE1..CASE3, two
// cases remain and the proposal is "CASE3" again.
std::string ProposedCaseName(const TModel& m) {
    return "CASE" + std::to_string(m.SlucajOpterecenja.size() + 1);
}

std::string ProposedCombinationName(const TModel& m) {
    return "COMB" + std::to_string(m.KombOpterecenja.size() + 1);
}

int AddLoadCase(TModel& m, const std::string& naziv, Messages& msg) {
    // The reserved-name test comes first, so a refused name adds nothing and returns -1 without
    // reaching the collection.
    if (!CheckNotReserved(naziv, msg)) return -1;
    return AddSlucajOpterecenja(m, naziv);
}

int AddCombination(TModel& m, const std::string& naziv, Messages& msg) {
    if (!CheckNotReserved(naziv, msg)) return -1;
    return AddKombOpterecenja(m, naziv);
}

bool RenameLoadCase(TModel& m, int iSluc, const std::string& naziv) {
    if (iSluc < 0 || iSluc >= static_cast<int>(m.SlucajOpterecenja.size())) return false;
    m.SlucajOpterecenja[static_cast<std::size_t>(iSluc)].Naziv = naziv;
    return true;
}

bool RenameCombination(TModel& m, int iKomb, const std::string& naziv) {
    if (iKomb < 0 || iKomb >= static_cast<int>(m.KombOpterecenja.size())) return false;
    m.KombOpterecenja[static_cast<std::size_t>(iKomb)].Naziv = naziv;
    return true;
}

// ParseNumber decides what counts as a number. "0.5" gives 0.5 and "0" gives 0, but "" or "abc"
// give 1.0, so an unreadable factor keeps the case at full weight.
double FactorFromText(const std::string& text) {
    return ParseNumber(text).value_or(1.0);
}

bool SetCombinationFactor(TModel& m, int iKomb, int iSluc, double factor) {
    if (iKomb < 0 || iKomb >= static_cast<int>(m.KombOpterecenja.size())) return false;
    std::vector<double>& k = m.KombOpterecenja[static_cast<std::size_t>(iKomb)].KoefSig;
    // The case index is checked against this combination's own KoefSig length, not against the
    // number of load cases.
    if (iSluc < 0 || iSluc >= static_cast<int>(k.size())) return false;
    k[static_cast<std::size_t>(iSluc)] = factor;
    return true;
}

bool SameCasesAndCombinations(const TModel& a, const TModel& b) {
    const auto sameCases = [](const TSlucajOpterecenja& x, const TSlucajOpterecenja& y) {
        return x.Naziv == y.Naziv;
    };
    const auto sameCombos = [](const TKombOpterecenja& x, const TKombOpterecenja& y) {
        return x.Naziv == y.Naziv && x.KoefSig == y.KoefSig;
    };
    const auto sameDynamic = [](const TDinamickoOpterecenje& x, const TDinamickoOpterecenje& y) {
        return x.Naziv == y.Naziv && x.SlucajOpt == y.SlucajOpt && x.Time == y.Time &&
               x.Value == y.Value;
    };
    // The four-iterator std::equal also compares lengths, so a different number of cases,
    // combinations, loads or dynamic loads gives false before any element is compared.
    return std::equal(a.SlucajOpterecenja.begin(), a.SlucajOpterecenja.end(),
                      b.SlucajOpterecenja.begin(), b.SlucajOpterecenja.end(), sameCases) &&
           std::equal(a.KombOpterecenja.begin(), a.KombOpterecenja.end(), b.KombOpterecenja.begin(),
                      b.KombOpterecenja.end(), sameCombos) &&
           std::equal(a.Opterecenje.begin(), a.Opterecenje.end(), b.Opterecenje.begin(),
                      b.Opterecenje.end(), sameLoad) &&
           std::equal(a.DinamickoOpterecenje.begin(), a.DinamickoOpterecenje.end(),
                      b.DinamickoOpterecenje.begin(), b.DinamickoOpterecenje.end(), sameDynamic);
}

bool TakeCasesAndCombinations(TModel& m, const TModel& edited) {
    // The dialogs delete no load, joint or member: only case numbers may differ.
    if (edited.Opterecenje.size() != m.Opterecenje.size() ||
        edited.Konstrukcija.Cvor.size() != m.Konstrukcija.Cvor.size() ||
        edited.Konstrukcija.Stap.size() != m.Konstrukcija.Stap.size() ||
        edited.SlucajOpterecenja.empty())
        return false;
    // Whole vectors are copied, so each combination's KoefSig and each load's SlucajOpt come over
    // exactly as edited.
    m.SlucajOpterecenja = edited.SlucajOpterecenja;
    m.KombOpterecenja = edited.KombOpterecenja;
    m.Opterecenje = edited.Opterecenje;
    m.DinamickoOpterecenje = edited.DinamickoOpterecenje;
    // Runs after all four assignments, so it sees the copied vectors.
    SyncCounters(m);
    return true;
}

}  // namespace vamora
