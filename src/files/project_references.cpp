/*
 * Checks every index a model stores against the size of the list it names, and returns the first
 * failure as text that gives its location. Joint and member load and mass lists, member end joints
 * and types, each load's case and each dynamic load's nonzero case are checked in that order. The
 * location text comes from Where closures that run only on a failure, so a passing check builds no
 * strings.
 */
#include "files/project_references.h"

#include <cstddef>
#include <functional>

namespace vamora {

namespace {

// "where: what index i out of range 0..n-1"; the location text is built only for a failure.
using Where = std::function<std::string()>;

std::optional<std::string> Check(long long index, std::size_t count, const Where& where,
                                 const char* what) {
    // `index >= 0` is tested first, so the cast can never turn a negative index into a huge one.
    if (index >= 0 && static_cast<std::size_t>(index) < count) return std::nullopt;
    const std::string range =
        count == 0 ? "out of range (none exists)" : "out of range 0.." + std::to_string(count - 1);
    return where() + ": " + what + " index " + std::to_string(index) + " " + range;
}

std::optional<std::string> CheckList(const std::vector<int>& list, std::size_t count,
                                     const Where& where, const char* what) {
    for (std::size_t k = 0; k < list.size(); ++k) {
        if (list[k] >= 0 && static_cast<std::size_t>(list[k]) < count) continue;
        return Check(
            list[k], count, [&] { return where() + "[" + std::to_string(k) + "]"; }, what);
    }
    return std::nullopt;
}

Where At(const char* array, std::size_t i, const char* field) {
    // Captures by value, because the closure is called after At has returned.
    return [=] { return std::string(array) + "[" + std::to_string(i) + "]." + field; };
}

}  // namespace

std::optional<std::string> CheckReferences(const TModel& m) {
    const auto& joints = m.Konstrukcija.Cvor;
    const auto& members = m.Konstrukcija.Stap;
    const std::size_t nLoads = m.Opterecenje.size();
    const std::size_t nMasses = m.Masa.size();
    const std::size_t nCases = m.SlucajOpterecenja.size();

    for (std::size_t i = 0; i < joints.size(); ++i) {
        const TCvor& c = joints[i];
        if (auto p = CheckList(c.PridruzenoOpterecenje, nLoads,
                               At("Cvor", i, "PridruzenoOpterecenje"), "load"))
            return p;
        if (auto p = CheckList(c.PridruzeneMase, nMasses, At("Cvor", i, "PridruzeneMase"), "mass"))
            return p;
    }
    for (std::size_t i = 0; i < members.size(); ++i) {
        const TStap& s = members[i];
        if (auto p = Check(s.JI, joints.size(), At("Stap", i, "JI"), "joint")) return p;
        if (auto p = Check(s.JJ, joints.size(), At("Stap", i, "JJ"), "joint")) return p;
        if (auto p = Check(s.BrTipaStapa, m.TipStapa.size(), At("Stap", i, "BrTipaStapa"),
                           "member type"))
            return p;
        if (auto p = CheckList(s.PridruzenoOpterecenje, nLoads,
                               At("Stap", i, "PridruzenoOpterecenje"), "load"))
            return p;
        if (auto p = CheckList(s.PridruzeneMase, nMasses, At("Stap", i, "PridruzeneMase"), "mass"))
            return p;
    }
    for (std::size_t i = 0; i < nLoads; ++i)
        if (auto p = Check(m.Opterecenje[i].SlucajOpt, nCases, At("Opterecenje", i, "SlucajOpt"),
                           "load case"))
            return p;
    // An accelerogram stores case 0 whatever the cases are; a load-scaling function names one.
    for (std::size_t i = 0; i < m.DinamickoOpterecenje.size(); ++i) {
        const int c = m.DinamickoOpterecenje[i].SlucajOpt;
        // Case 0 is skipped even when there are no load cases at all.
        if (c == 0) continue;
        if (auto p = Check(c, nCases, At("DinamickoOpterecenje", i, "SlucajOpt"), "load case"))
            return p;
    }
    return std::nullopt;
}

}  // namespace vamora
