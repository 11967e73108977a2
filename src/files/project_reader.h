#pragma once
// Reading a project file held in memory into a complete model, or naming what is wrong with
// it and where.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "files/project_file.h"
#include "model/model.h"

namespace vamora {

/// A project read from bytes: a complete model plus the catalogue records of block C.
struct ParsedProject {
    TModel model;
    ProjectCatalogues catalogues;
    std::string signature;
    int version = 0;
};

/// Outcome of parsing: the project, or why not.
struct ParseOutcome {
    enum class Status { Ok, BadSignature, Damaged };
    Status status = Status::Damaged;
    std::optional<ParsedProject> project;
    std::string signature;  // the eight characters at offsets 2..9
    std::string detail;     // for Damaged: what was wrong and where
};

/// Parses a whole project file held in memory. Never touches anything but its result; `base`
/// supplies what a file does not hold (per-user settings, and the concrete data a file without
/// block B keeps). A model that refers to joints, types, loads, masses or load cases that do
/// not exist is reported as damaged.
ParseOutcome ParseProject(const std::uint8_t* data, std::size_t size, const TModel& base);

}  // namespace vamora
