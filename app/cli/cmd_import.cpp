// vamora-cli import FILE.json -o FILE.vmr: a project file from its JSON form.

#include <fstream>
#include <iostream>
#include <iterator>

#include "cli_command.h"
#include "cli_project.h"
#include "files/file_io.h"
#include "files/project_file.h"
#include "files/project_json_import.h"
#include "files/project_writer.h"

namespace vamora::cli {
namespace {

int RunImport(const std::vector<std::string>& args, CliContext&) {
    const Args a(args, {"-o"}, {});
    if (a.positional().size() != 1) throw CliError{"expected one JSON file"};
    const std::string in = a.positional()[0];
    const std::string out = a.required("-o");
    // The output is checked against the input before anything is read, so a refusal stops the
    // command early.
    RefuseOutputOntoInput(out, {in});
    std::string text;
    // A single dash reads the whole JSON text from standard input, up to its end.
    if (in == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), {});
    } else {
        std::vector<std::uint8_t> bytes;
        // A failed read yields a message, which becomes the command's error.
        if (auto error = ReadWholeFile(in, bytes)) throw CliError{*error};
        text.assign(bytes.begin(), bytes.end());
    }
    TModel model;
    ProjectCatalogues catalogues;
    // On failure the parser's message is prefixed with the input name, and nothing is written.
    if (auto error = ProjectFromJsonText(text, model, catalogues))
        throw CliError{in + ": " + *error};
    // The catalogues read from the JSON are passed on, so they are written with the project.
    WriteOutputBytes(out, SerializeProject(model, &catalogues));
    return 0;
}

const CommandRegistrar kImport{{"import", "import FILE.json -o FILE.vmr", RunImport}};

}  // namespace
}  // namespace vamora::cli
