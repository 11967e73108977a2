#pragma once
// How much memory an analysis may ask for: the machine's physical memory, the default share an
// analysis may plan to use, and sizes written for messages.

#include <cstdint>
#include <string>

namespace vamora {

/// Bytes of physical memory of this machine; 0 when the system cannot tell.
std::uint64_t PhysicalMemoryBytes();

/// The limit an analysis keeps to unless told otherwise: half the physical memory, so that
/// the run never drives the machine into swapping; 0 (no limit) when the memory is unknown.
std::uint64_t DefaultMemoryLimit();

/// A size for a message: "512 bytes", "3.4 MB", "20.9 GB" (powers of 1024, one decimal).
std::string MemoryFigure(double bytes);

}  // namespace vamora
