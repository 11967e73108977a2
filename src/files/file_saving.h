#pragma once
// Saving a file whose content is produced while it is written (a results document of several
// gigabytes, say): the same guarantees as saving a finished buffer, without holding the whole
// content in memory.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vamora {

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

}  // namespace vamora
