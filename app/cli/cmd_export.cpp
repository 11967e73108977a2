// vamora-cli export FILE.vmr [-o FILE.json]: the readable JSON form of a project file.

#include <iostream>

#include "cli_command.h"
#include "files/project_file.h"
#include "files/project_json.h"
#include "files/text_codec.h"

namespace vamora::cli {
namespace {

// Reads and parses a project file; every failure is one line naming the file.
ParsedProject LoadProjectFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (auto error = ReadWholeFile(path, bytes)) throw CliError{*error};
    ParseOutcome parsed = ParseProject(bytes.data(), bytes.size(), TModel{});
    switch (parsed.status) {
        case ParseOutcome::Status::Ok:
            return std::move(*parsed.project);
        case ParseOutcome::Status::BadSignature:
            throw CliError{path + ": not a Vamora project (file signature is: \"" +
                           Cp1250ToUtf8(parsed.signature) + "\")"};
        case ParseOutcome::Status::Damaged:
            break;
    }
    throw CliError{path + ": damaged project file (" + Cp1250ToUtf8(parsed.signature) +
                   "): " + parsed.detail};
}

int RunExport(const std::vector<std::string>& args, CliContext&) {
    const Args a(args, {"-o"}, {});
    if (a.positional().size() != 1) throw CliError{"expected one project file"};
    const ParsedProject p = LoadProjectFile(a.positional()[0]);
    const std::string text = ProjectToJsonText(p.model, p.catalogues);
    const std::string out = a.value("-o", "-");
    if (out == "-") {
        std::cout << text;
        return std::cout.good() ? 0 : 1;
    }
    if (auto error = WriteFileAtomically(out, std::vector<std::uint8_t>(text.begin(), text.end())))
        throw CliError{*error};
    return 0;
}

const CommandRegistrar kExport{{"export", "export FILE.vmr [-o FILE.json]", RunExport}};

}  // namespace
}  // namespace vamora::cli
