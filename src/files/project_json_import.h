#pragma once
// Reading the JSON form of a project (project_json_export.h) back into a model, validated like
// the binary project file.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "files/project_file.h"
#include "model/model.h"

namespace vamora {

/// Builds a project from its JSON form, validating like the binary reader (ranges of the
/// fields, counts, references). On failure returns the first problem with its JSON path, e.g.
/// "Cvor[3].Rx: expected an integer 0..255", and leaves `out` unspecified.
std::optional<std::string> ProjectFromJson(const nlohmann::ordered_json& json, TModel& out,
                                           ProjectCatalogues& catalogues);

/// Parses JSON text and builds the project; a syntax error is reported with its byte offset.
std::optional<std::string> ProjectFromJsonText(const std::string& text, TModel& out,
                                               ProjectCatalogues& catalogues);

}  // namespace vamora
