#pragma once
// The readable JSON form of a project: every value of the project file, under the names the
// model uses ({"format":"vamora-project-1","Sistem":{...},"TipStapa":[...],"Cvor":[...],...}).
// Reals keep every bit (shortest round-trip digits; "NaN", "Infinity", "-Infinity" as
// strings), so export -> import -> export reproduces the text exactly.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "files/project_file.h"
#include "model/model.h"

namespace vamora {

/// Value of the "format" member.
inline constexpr const char* kProjectJsonFormat = "vamora-project-1";

/// The JSON form of a project (with the catalogue records a project file may carry).
nlohmann::ordered_json ProjectToJson(const TModel& model, const ProjectCatalogues& catalogues);

/// The JSON text, indented by two blanks, ending with a line break.
std::string ProjectToJsonText(const TModel& model, const ProjectCatalogues& catalogues);

/// Builds a project from its JSON form, validating like the binary reader (ranges of the
/// fields, counts, references). On failure returns the first problem with its JSON path, e.g.
/// "Cvor[3].Rx: expected an integer 0..255", and leaves `out` unspecified.
std::optional<std::string> ProjectFromJson(const nlohmann::ordered_json& json, TModel& out,
                                           ProjectCatalogues& catalogues);

/// Parses JSON text and builds the project; a syntax error is reported with its byte offset.
std::optional<std::string> ProjectFromJsonText(const std::string& text, TModel& out,
                                               ProjectCatalogues& catalogues);

}  // namespace vamora
