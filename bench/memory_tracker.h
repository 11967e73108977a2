#pragma once
// Counts the bytes allocated through operator new in the benchmark executables (they replace
// the global allocation functions), so a benchmark can report the peak memory of a run.

#include <cstddef>

namespace vamora::bench {

/// Bytes currently allocated.
std::size_t AllocatedBytes();
/// Largest AllocatedBytes() since the last ResetPeak().
std::size_t PeakBytes();
/// Starts a new peak measurement from the current allocation.
void ResetPeak();

}  // namespace vamora::bench
