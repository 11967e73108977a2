#pragma once
// Reading and writing whole files of bytes, for project files, catalogue files, the JSON form
// and every output of the command line. Failures come back as the platform's error text, which
// names the file.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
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

/// Receives the next bytes of the file being saved, in order. A failure to write them ends the
/// save: the sink throws, and the save reports the system's error.
using SaveSink = std::function<void(std::string_view)>;

/// Produces a file's content by calling the sink it is given, as often as it likes.
using SaveWriter = std::function<void(const SaveSink&)>;

/// Saves what `writer` produces to `path` as WriteFileAtomically saves a buffer: into a new
/// temporary file with an unpredictable name in the target's folder, which is synced and only
/// then renamed over the target (keeping its permissions, owner and group); a device or pipe is
/// written in place; a read-only or folder target is refused before the writer runs. When the
/// writer throws, or a write fails, the temporary file is removed and the target is left as it
/// was; the writer's own exception is passed on, a failed write is returned as the error text.
std::optional<std::string> WriteFileStreaming(const std::string& path, const SaveWriter& writer);

/// Reads a whole file; returns the platform's error text on failure. With `maxBytes` only the
/// first bytes are read.
std::optional<std::string> ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& out,
                                         std::size_t maxBytes = SIZE_MAX);

}  // namespace vamora
