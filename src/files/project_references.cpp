#include "files/project_references.h"

#include <cstddef>

namespace vamora {

namespace {

// "what index i out of range 0..n-1" (or "none exists" when n = 0).
std::optional<std::string> Check(long long index, std::size_t count, const std::string& where,
                                 const char* what) {
    if (index >= 0 && static_cast<std::size_t>(index) < count) return std::nullopt;
    std::string range =
        count == 0 ? "out of range (none exists)" : "out of range 0.." + std::to_string(count - 1);
    return where + ": " + what + " index " + std::to_string(index) + " " + range;
}

std::optional<std::string> CheckList(const std::vector<int>& list, std::size_t count,
                                     const std::string& where, const char* what) {
    for (std::size_t k = 0; k < list.size(); ++k)
        if (auto p = Check(list[k], count, where + "[" + std::to_string(k) + "]", what)) return p;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckReferences(const TModel& m) {
    const auto& joints = m.Konstrukcija.Cvor;
    const auto& members = m.Konstrukcija.Stap;
    const std::size_t nLoads = m.Opterecenje.size();
    const std::size_t nMasses = m.Masa.size();
    const std::size_t nCases = m.SlucajOpterecenja.size();

    for (std::size_t i = 0; i < joints.size(); ++i) {
        const std::string at = "Cvor[" + std::to_string(i) + "]";
        if (auto p = CheckList(joints[i].PridruzenoOpterecenje, nLoads,
                               at + ".PridruzenoOpterecenje", "load"))
            return p;
        if (auto p = CheckList(joints[i].PridruzeneMase, nMasses, at + ".PridruzeneMase", "mass"))
            return p;
    }
    for (std::size_t i = 0; i < members.size(); ++i) {
        const TStap& s = members[i];
        const std::string at = "Stap[" + std::to_string(i) + "]";
        if (auto p = Check(s.JI, joints.size(), at + ".JI", "joint")) return p;
        if (auto p = Check(s.JJ, joints.size(), at + ".JJ", "joint")) return p;
        if (auto p = Check(s.BrTipaStapa, m.TipStapa.size(), at + ".BrTipaStapa", "member type"))
            return p;
        if (auto p =
                CheckList(s.PridruzenoOpterecenje, nLoads, at + ".PridruzenoOpterecenje", "load"))
            return p;
        if (auto p = CheckList(s.PridruzeneMase, nMasses, at + ".PridruzeneMase", "mass")) return p;
    }
    for (std::size_t i = 0; i < nLoads; ++i)
        if (auto p = Check(m.Opterecenje[i].SlucajOpt, nCases,
                           "Opterecenje[" + std::to_string(i) + "].SlucajOpt", "load case"))
            return p;
    // An accelerogram stores case 0 whatever the cases are; a load-scaling function names one.
    for (std::size_t i = 0; i < m.DinamickoOpterecenje.size(); ++i) {
        const int c = m.DinamickoOpterecenje[i].SlucajOpt;
        if (c == 0) continue;
        if (auto p = Check(c, nCases, "DinamickoOpterecenje[" + std::to_string(i) + "].SlucajOpt",
                           "load case"))
            return p;
    }
    return std::nullopt;
}

}  // namespace vamora
