/*
 * Reads the machine's physical memory through sysconf where the page-count macros exist, takes
 * half of it as the default limit, and formats byte counts for messages. An unknown size is 0
 * throughout, so the default limit is then 0 too.
 */
#include "analysis/memory_budget.h"

#include <cstdio>
#include <iterator>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace vamora {

std::uint64_t PhysicalMemoryBytes() {
#if defined(_SC_PHYS_PAGES) && defined(_SC_PAGESIZE)
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
#endif
    return 0;
}

std::uint64_t DefaultMemoryLimit() {
    return PhysicalMemoryBytes() / 2;
}

std::string MemoryFigure(double bytes) {
    static const char* const kUnits[] = {"KB", "MB", "GB", "TB", "PB", "EB"};
    char buf[64];
    // NaN and anything below 1024 print as whole bytes, with negatives as 0. Larger sizes are
    // divided by 1024 once per unit, so 1536 gives 1.5 KB and 3,500,000 gives 3.3 MB; the loop
    // stops at EB.
    if (!(bytes >= 1024)) {
        std::snprintf(buf, sizeof buf, "%.0f bytes", bytes > 0 ? bytes : 0.0);
        return buf;
    }
    int unit = -1;
    while (bytes >= 1024 && unit + 1 < static_cast<int>(std::size(kUnits))) {
        bytes /= 1024;
        ++unit;
    }
    std::snprintf(buf, sizeof buf, "%.1f %s", bytes, kUnits[unit]);
    return buf;
}

}  // namespace vamora
