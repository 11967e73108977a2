#pragma once
// Reading and writing whole files of bytes, for project files, catalogue files, the JSON form
// and every output of the command line. Failures come back as the platform's error text, which
// names the file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vamora {

/// Writes bytes to `path` safely: into a new temporary file with an unpredictable name in the
/// same folder, synced to the disk, then renamed over the target (which keeps its
/// permissions), so a failure never destroys the previous file. A target that exists and is
/// not a regular file (a device, a pipe) is written in place instead; a regular target whose
/// permission bits deny writing is refused with "PATH is read-only". Returns the error text
/// on failure.
std::optional<std::string> WriteFileAtomically(const std::string& path,
                                               const std::vector<std::uint8_t>& bytes);

/// Reads a whole file; returns the platform's error text on failure. With `maxBytes` only the
/// first bytes are read.
std::optional<std::string> ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& out,
                                         std::size_t maxBytes = SIZE_MAX);

}  // namespace vamora
