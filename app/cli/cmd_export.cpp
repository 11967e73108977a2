// vamora-cli export FILE.vmr [-o FILE.json]: the readable JSON form of a project file.

#include "cli_command.h"
#include "cli_project.h"
#include "files/project_json_export.h"

namespace vamora::cli {
namespace {

int RunExport(const std::vector<std::string>& args, CliContext&) {
    const Args a(args, {"-o"}, {});
    if (a.positional().size() != 1) throw CliError{"expected one project file"};
    RefuseOutputOntoInput(a.value("-o", "-"), a.positional());
    const ParsedProject p = LoadCliProject(a.positional()[0]);
    const std::string text = ProjectToJsonText(p.model, p.catalogues);
    WriteOutput(a.value("-o", "-"), text);
    return 0;
}

const CommandRegistrar kExport{{"export", "export FILE.vmr [-o FILE.json]", RunExport}};

}  // namespace
}  // namespace vamora::cli
