// Fuzz target: any bytes go through the project-file reader. A file it accepts must survive
// writing and reading again unchanged, and its JSON form must read back to the same text.
// Input that starts with '{' goes through the JSON import instead, with the same promises.

#include <cstdlib>

#include "files/project_file.h"
#include "files/project_json_export.h"
#include "files/project_json_import.h"
#include "files/project_reader.h"
#include "files/project_writer.h"

using namespace vamora;

namespace {

void CheckJsonImport(const std::uint8_t* data, std::size_t size) {
    TModel model;
    ProjectCatalogues catalogues;
    if (ProjectFromJsonText(std::string(reinterpret_cast<const char*>(data), size), model,
                            catalogues))
        return;
    if (!model.CountersConsistent()) std::abort();
    const std::string text = ProjectToJsonText(model, catalogues);
    TModel again;
    ProjectCatalogues againCatalogues;
    if (ProjectFromJsonText(text, again, againCatalogues)) std::abort();
    if (ProjectToJsonText(again, againCatalogues) != text) std::abort();
    const std::vector<std::uint8_t> bytes = SerializeProject(model, &catalogues);
    if (ParseProject(bytes.data(), bytes.size(), TModel{}).status != ParseOutcome::Status::Ok)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0 && data[0] == '{') {
        CheckJsonImport(data, size);
        return 0;
    }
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
