#pragma once
// Reading a project for a vamora-cli command: a .vmr file or its JSON form, with every failure
// turned into one CliError line that names the file.

#include <cstdint>
#include <string>
#include <vector>

#include "files/file_io.h"
#include "files/project_reader.h"
#include "model/model.h"
#include "model/settings.h"

namespace vamora::cli {

/// Reads FILE (.vmr, or .json for the readable form). `base` supplies what a file does not hold
/// (per-user settings, the concrete data of an old layout).
ParsedProject LoadCliProject(const std::string& path, const TModel& base = TModel{});

/// Reads FILE starting from the user's display units and points per member; the path becomes
/// the project's path, as after opening it in the program.
TModel LoadProjectWithSettings(const std::string& path, const UserSettings& user);

/// Refuses (CliError) an output file that is one of the command's input files, whatever names
/// or links lead to them: writing it would destroy the input. "-" is never a file.
void RefuseOutputOntoInput(const std::string& out, const std::vector<std::string>& inputs);

/// Writes bytes to a file (replacing it only once the new one is complete; a device or pipe
/// is written in place), or to standard output for "-".
void WriteOutputBytes(const std::string& out, const std::vector<std::uint8_t>& bytes);

/// Writes what `writer` produces as WriteOutputBytes writes bytes, without holding it: a file
/// gets it through its temporary file as it is produced (and keeps its old content when the
/// writer fails), standard output at once.
void WriteOutputStreamed(const std::string& out, const SaveWriter& writer);

/// Writes text as WriteOutputBytes does.
void WriteOutput(const std::string& out, const std::string& text);
void WriteOutput(const std::string& out, const std::vector<std::uint8_t>& bytes);

/// The file name's extension with its dot, in lower case ("" when it has none).
std::string Extension(const std::string& path);

/// The text on one line: line breaks and other control characters become blanks.
std::string OneLine(const std::string& text);

}  // namespace vamora::cli
