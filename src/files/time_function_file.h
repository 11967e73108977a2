#pragma once
// Reading a time-function file (an accelerogram or a load history) into the points of a
// TimeFunctionReader, a piece at a time: memory holds the points, one piece of the file and
// the line being read, never the whole file.

#include <optional>
#include <string>

#include "model/time_function_text.h"

namespace vamora {

/// Reads the file at `path` through `reader` (and finishes it). A file larger than a time
/// function of kMaxTimeFunctionPoints points can fill (kMaxTimeFunctionBytes) is refused before
/// any of it is read, or, when its size is not known beforehand (a pipe, a device), as soon as
/// more than that has arrived. Returns the error text, which names the file, or nothing; a
/// record the reader refuses gives its reason (naming the line).
std::optional<std::string> ReadTimeFunctionFile(const std::string& path,
                                                TimeFunctionReader& reader);

}  // namespace vamora
