// Fuzz target: any bytes go through the project-file reader. A file it accepts must survive
// writing and reading again unchanged, and its JSON form must read back to the same text.

#include <cstdlib>

#include "files/project_file.h"
#include "files/project_json.h"

using namespace vamora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TModel base;
    ParseOutcome parsed = ParseProject(data, size, base);
    if (parsed.status != ParseOutcome::Status::Ok) return 0;
    const ParsedProject& p = *parsed.project;
    if (!p.model.CountersConsistent()) std::abort();

    const std::vector<std::uint8_t> bytes = SerializeProject(p.model, &p.catalogues);
    ParseOutcome again = ParseProject(bytes.data(), bytes.size(), base);
    if (again.status != ParseOutcome::Status::Ok) std::abort();
    if (SerializeProject(again.project->model, &again.project->catalogues) != bytes) std::abort();

    const std::string text = ProjectToJsonText(p.model, p.catalogues);
    TModel fromJson;
    ProjectCatalogues catalogues;
    if (ProjectFromJsonText(text, fromJson, catalogues)) std::abort();
    if (ProjectToJsonText(fromJson, catalogues) != text) std::abort();
    return 0;
}
