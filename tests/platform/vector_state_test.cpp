// Code that runs after the settings store is made must find the processor's vector registers
// as our own code leaves them: upper halves left in use by a library slow every later
// floating-point instruction down several times over.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

#include "platform/qsettings_store.h"
#include "platform/vector_state.h"

namespace vamora {
namespace {

/// Whether the upper halves of the 256-bit registers are in use (XGETBV with ECX = 1, the
/// state components in use, bit 2); nullopt where the processor cannot tell.
std::optional<bool> UpperHalvesInUse() {
#if defined(__x86_64__) || defined(__i386__)
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__builtin_cpu_supports("avx") || !__get_cpuid_count(0xD, 1, &a, &b, &c, &d) ||
        (a & 4u) == 0)
        return std::nullopt;
    unsigned lo = 0, hi = 0;
    __asm__ volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
    return (lo & 4u) != 0;
#else
    return std::nullopt;
#endif
}

TEST(VectorState, SettingsStoreLeavesTheUpperHalvesFree) {
    if (!UpperHalvesInUse()) GTEST_SKIP() << "the processor does not report its vector state";
    const auto dir = std::filesystem::temp_directory_path() / "vamora-vector-state-test";
    ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    ClearUpperVectorHalves();
    EXPECT_EQ(UpperHalvesInUse(), false);
    {
        QSettingsStore store;
        store.writeInt("Probe", 1);
        EXPECT_EQ(UpperHalvesInUse(), false) << "after making the store";
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vamora
