#pragma once
// The readable JSON form of a project: every value of the project file, under the names the
// model uses ({"format":"vamora-project-1","Sistem":{...},"TipStapa":[...],"Cvor":[...],...}).
// Reals keep every bit (shortest round-trip digits; "NaN", "Infinity", "-Infinity" as
// strings), so export -> import -> export reproduces the text exactly.

// This header writes the form; project_json_import.h reads it back.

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

}  // namespace vamora
