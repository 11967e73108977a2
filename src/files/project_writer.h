#pragma once
// Writing a project file: the bytes of each layout and the safe store of the newest one.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/project_file.h"
#include "model/model.h"

namespace vamora {

/// The bytes of a "VAMORA28" file for `model`. Catalogue records are written only when given
/// (a project edited in the program carries none).
std::vector<std::uint8_t> SerializeProject(const TModel& model,
                                           const ProjectCatalogues* catalogues = nullptr);

/// The bytes of an older layout (20, 25, 26, 27 or 28): its signature and only its blocks. The
/// program writes only the newest one; older ones serve tests and the fuzzing corpus.
std::vector<std::uint8_t> SerializeProjectLayout(const TModel& model, int version,
                                                 const ProjectCatalogues* catalogues = nullptr);

/// Writes the project to `path`; returns the platform's error text on failure. A model the
/// reader would refuse (a value beyond its field, a broken reference) is not written.
std::optional<std::string> WriteProject(const TModel& model, const std::string& path);

}  // namespace vamora
