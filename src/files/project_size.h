#pragma once
// The largest project file a head allows, and reading a project file no larger than that, so a
// file or a stream that cannot be a project is refused before it fills the memory.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vamora {

/// The size of the largest project file whose head (signature and the counts of block A)
/// is the one given: every other count at its largest and every value in its longest form.
/// None when the head is not that of a project file.
std::optional<std::uint64_t> LargestProjectBytes(const std::uint8_t* head, std::size_t size);

/// Reads a project file: its head first, and then no more than the largest project that head
/// allows, so a file or stream beyond it is refused unread. A head that is no project's is
/// returned alone for the parser to name what is wrong. Returns the error text on failure.
std::optional<std::string> ReadProjectBytes(const std::string& path,
                                            std::vector<std::uint8_t>& out);

}  // namespace vamora
