/*
 * Loads a project for a command and writes a command's output, turning every failure into a
 * CliError. LoadCliProject picks the reader by extension: a ".json" file is parsed onto a copy of
 * `base`, anything else goes through ParseProject, whose status becomes either the project or an
 * error that quotes the file's signature on one line. LoadProjectWithSettings seeds `base` from
 * the user's settings. For every writer "-" means standard output, and other paths go through
 * WriteFileAtomically or WriteFileStreaming.
 */
#include "cli_project.h"

#include <sys/stat.h>

#include <cctype>
#include <iostream>

#include "cli_command.h"
#include "files/file_io.h"
#include "files/project_json_import.h"
#include "files/project_reader.h"
#include "files/project_size.h"
#include "files/text_codec.h"

namespace vamora::cli {

std::string Extension(const std::string& path) {
    const auto dot = path.rfind('.');
    const auto slash = path.find_last_of("/\\");
    // A dot before the last slash belongs to a directory: "a.d/file" gives "" while "a/b.VMR"
    // gives ".vmr".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string ext = path.substr(dot);
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

std::string OneLine(const std::string& text) {
    std::string line;
    line.reserve(text.size());
    for (char c : text)
        line += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? ' ' : c;
    return line;
}

ParsedProject LoadCliProject(const std::string& path, const TModel& base) {
    std::vector<std::uint8_t> bytes;
    // A JSON project is read as a plain file; every other extension goes through the project
    // reader.
    const bool json = Extension(path) == ".json";
    if (auto error = json ? ReadWholeFile(path, bytes) : ReadProjectBytes(path, bytes))
        throw CliError{*error};
    if (json) {
        ParsedProject p;
        p.model = base;
        if (auto error =
                ProjectFromJsonText(std::string(bytes.begin(), bytes.end()), p.model, p.catalogues))
            throw CliError{path + ": " + *error};
        return p;
    }
    ParseOutcome parsed = ParseProject(bytes.data(), bytes.size(), base);
    // Converted from CP1250 and flattened before the switch because both error messages quote it.
    const std::string signature = OneLine(Cp1250ToUtf8(parsed.signature));
    switch (parsed.status) {
        case ParseOutcome::Status::Ok:
            return std::move(*parsed.project);
        case ParseOutcome::Status::BadSignature:
            throw CliError{path + ": not a Vamora project (file signature is: \"" + signature +
                           "\")"};
        case ParseOutcome::Status::Damaged:
            // Damaged, and any status not listed above, falls through to the throw after the
            // switch.
            break;
    }
    throw CliError{path + ": damaged project file (" + signature + "): " + parsed.detail};
}

TModel LoadProjectWithSettings(const std::string& path, const UserSettings& user) {
    TModel base;
    base.Sistem.Jedinice = user.Jedinice;
    base.Sistem.BrTacNaSt = user.BrTacNaSt;
    // Only the model is kept; the parsed catalogues are dropped.
    TModel m = std::move(LoadCliProject(path, base).model);
    // Set after loading, so it replaces whatever path the loaded model held.
    m.Sistem.Path = path;
    return m;
}

void RefuseOutputOntoInput(const std::string& out, const std::vector<std::string>& inputs) {
    if (out == "-") return;
    struct stat target {};
    // An output that cannot be stat'ed, like one that does not exist yet, is compared with
    // nothing.
    if (::stat(out.c_str(), &target) != 0) return;  // a new file is no input
    for (const std::string& in : inputs) {
        struct stat source {};
        // The same file under another name or through a link is the same device and inode.
        if (in != "-" && ::stat(in.c_str(), &source) == 0 && source.st_dev == target.st_dev &&
            source.st_ino == target.st_ino)
            throw CliError{out + " is the input file " + in +
                           "; the output must go to another file"};
    }
}

void WriteOutputBytes(const std::string& out, const std::vector<std::uint8_t>& bytes) {
    if (out == "-") {
        std::cout.write(reinterpret_cast<const char*>(bytes.data()),
                        static_cast<std::streamsize>(bytes.size()));
        // Flushed before the check so that a failure while writing the buffered bytes is reported
        // too.
        std::cout.flush();
        if (!std::cout) throw CliError{"cannot write to standard output"};
        return;
    }
    if (auto error = WriteFileAtomically(out, bytes)) throw CliError{*error};
}

void WriteOutputStreamed(const std::string& out, const SaveWriter& writer) {
    if (out == "-") {
        writer([](std::string_view piece) {
            std::cout.write(piece.data(), static_cast<std::streamsize>(piece.size()));
            // Throwing from inside the sink stops the writer at the first piece that fails.
            if (!std::cout) throw CliError{"cannot write to standard output"};
        });
        std::cout.flush();
        if (!std::cout) throw CliError{"cannot write to standard output"};
        return;
    }
    if (auto error = WriteFileStreaming(out, writer)) throw CliError{*error};
}

void WriteOutput(const std::string& out, const std::string& text) {
    // The text is copied into a byte vector, with no conversion, before it is written.
    WriteOutputBytes(out, std::vector<std::uint8_t>(text.begin(), text.end()));
}

void WriteOutput(const std::string& out, const std::vector<std::uint8_t>& bytes) {
    WriteOutputBytes(out, bytes);
}

}  // namespace vamora::cli
