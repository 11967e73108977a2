/*
 * Builds the messages shown when an analysis cannot get its memory, each with a rough byte
 * estimate. The estimate multiplies counts of joints, members, equations, cases, modes or steps by
 * element sizes, and ByteText formats it in binary units.
 */
#include "analysis/out_of_memory.h"

#include <algorithm>
#include <cstdio>

#include "model/basic_types.h"

namespace vamora {
namespace {

std::string ByteText(double bytes) {
    const char* units[] = {"B", "kB", "MB", "GB", "TB"};
    int u = 0;
    // Divides by 1024 up to TB; 1536 bytes give "1.5 kB", and 500 bytes give "500 B" with no
    // decimals.
    while (bytes >= 1024 && u < 4) {
        bytes /= 1024;
        ++u;
    }
    char text[32];
    std::snprintf(text, sizeof text, u == 0 ? "%.0f %s" : "%.1f %s", bytes, units[u]);
    return text;
}

double Count(std::size_t n) {
    return static_cast<double>(n);
}

// Diagram points stored per member and result column.
double PointsPerMember(const TModel& m) {
    // BrTacNaSt is taken as at least 1 and one is added, so 10 gives 11 points and 0 gives 2.
    return static_cast<double>(std::max(m.Sistem.BrTacNaSt, 1) + 1);
}

}  // namespace

std::string NotEnoughMemoryText(const std::string& what, double bytes) {
    return "Not enough memory for " + what + " (about " + ByteText(bytes) + ")!";
}

std::string StaticOutOfMemoryText(const TModel& m) {
    const double joints = Count(m.Konstrukcija.Cvor.size());
    const double members = Count(m.Konstrukcija.Stap.size());
    // Three equations per joint, restrained ones included.
    const double equations = 3 * joints;
    const double cases = Count(m.SlucajOpterecenja.size());
    // Result columns are the load cases plus the combinations.
    const double columns = cases + Count(m.KombOpterecenja.size());
    const double tables = 2 * cases * equations * sizeof(long double);  // loads, displacements
    const double results =
        columns * (joints * 6 * sizeof(double) +
                   members * (2 * sizeof(TVektor6) + PointsPerMember(m) * sizeof(TTackaDijagrama)));
    return NotEnoughMemoryText(
        "the static analysis of " + std::to_string(static_cast<long long>(equations)) +
            " equations and " + std::to_string(static_cast<long long>(cases)) + " load cases",
        tables + results);
}

std::string ModalOutOfMemoryText(const TModel& m) {
    const double equations = 3 * Count(m.Konstrukcija.Cvor.size());
    const int p = std::max(m.Sistem.BrojModova, 1);
    // For example, p = 4 gives q = 8, and p = 20 gives q = 28.
    const double q = std::min(2 * p, p + 8);  // subspace size
    // Two blocks of subspace vectors and the three shape components per joint and mode.
    const double bytes = (2 * q + p) * equations * sizeof(double);
    return NotEnoughMemoryText("the modal analysis of " +
                                   std::to_string(static_cast<long long>(equations)) +
                                   " equations and " + std::to_string(p) + " modes",
                               bytes);
}

std::string TimeHistoryOutOfMemoryText(const TModel& m) {
    const double joints = Count(m.Konstrukcija.Cvor.size());
    const double members = Count(m.Konstrukcija.Stap.size());
    // Steps plus one; a negative BrTimeStep counts as 0 and gives one.
    const double steps = static_cast<double>(std::max(m.Sistem.BrTimeStep, 0)) + 1;
    const double perStep =
        joints * 6 * sizeof(double) +
        members * (2 * sizeof(TVektor6) + PointsPerMember(m) * sizeof(TTackaDijagrama));
    return NotEnoughMemoryText(
        "the time history of " + std::to_string(static_cast<long long>(joints)) + " joints and " +
            std::to_string(static_cast<long long>(members)) + " members over " +
            std::to_string(static_cast<long long>(steps)) + " steps",
        steps * perStep);
}

}  // namespace vamora
