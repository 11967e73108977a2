#pragma once
// The ".vmr" project file: a signature followed by blocks of tagged values. Each later version
// appends one block: "VAMORA20" block A (structure, types, cases, combinations, loads),
// "VAMORA25" + B (concrete data), "VAMORA26" + C (report header, masses, mode count,
// catalogues), "VAMORA27" + D (dynamic loads), "VAMORA28" + E (springs, rotated supports).
// The writer always produces "VAMORA28".

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/messages.h"
#include "model/model.h"
#include "model/settings.h"

namespace vamora {

/// One material record a project file may carry: a name and its values (four for a concrete
/// class, three for a steel grade).
struct CatalogueRecord {
    std::string name;
    std::vector<double> values;
};

/// Concrete ("Beton") and steel ("Celik") records of a project file.
struct ProjectCatalogues {
    std::vector<CatalogueRecord> Beton;  // concrete classes
    std::vector<CatalogueRecord> Celik;  // steel grades
    bool empty() const { return Beton.empty() && Celik.empty(); }
};

/// Signature the writer produces.
inline constexpr const char* kProjectSignature = "VAMORA28";

/// Layout version of a signature: 20, 25, 26, 27 or 28; 0 for anything else.
int ProjectVersion(const std::string& signature);

/// The signature of a file as the reader sees it: bytes 2..9, each byte one character ("" when
/// the file is shorter than 10 bytes).
std::string SignatureOf(const std::uint8_t* data, std::size_t size);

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

/// Result of opening a file.
struct OpenResult {
    bool ok = false;
    /// The signature was accepted, so the file was read (the window then hides the grid).
    bool signatureAccepted = false;
};

/// Opens a project file into `model`, reporting through `messages` with the program's texts.
/// On success the model is replaced (its Path and Promjenjen are kept) and the catalogue files
/// are extracted into the folder "ProgramDataDir"; a file with a foreign signature leaves the
/// model untouched; any other failure leaves the default project.
OpenResult OpenProject(TModel& model, const std::string& path, const SettingsStore& settings,
                       Messages& messages);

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

/// The size of the largest project file whose head (signature and the counts of block A)
/// is the one given: every other count at its largest and every value in its longest form.
/// None when the head is not that of a project file.
std::optional<std::uint64_t> LargestProjectBytes(const std::uint8_t* head, std::size_t size);

/// Reads a project file: its head first, and then no more than the largest project that head
/// allows, so a file or stream beyond it is refused unread. A head that is no project's is
/// returned alone for the parser to name what is wrong. Returns the error text on failure.
std::optional<std::string> ReadProjectBytes(const std::string& path,
                                            std::vector<std::uint8_t>& out);

}  // namespace vamora
