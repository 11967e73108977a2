#pragma once
// The ".vmr" project file: a signature followed by blocks of tagged values. Each later version
// appends one block: "VAMORA20" block A (structure, types, cases, combinations, loads),
// "VAMORA25" + B (concrete data), "VAMORA26" + C (report header, masses, mode count,
// catalogues), "VAMORA27" + D (dynamic loads), "VAMORA28" + E (springs, rotated supports).
// The writer always produces "VAMORA28". Here is what the reader (project_reader.h), the
// writer (project_writer.h) and their callers share: the signatures and the catalogue records
// a file carries.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vamora {

/// Signature the writer produces.
inline constexpr const char* kProjectSignature = "VAMORA28";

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

/// Layout version of a signature: 20, 25, 26, 27 or 28; 0 for anything else.
int ProjectVersion(const std::string& signature);

/// The signature of a file as the reader sees it: bytes 2..9, each byte one character ("" when
/// the file is shorter than 10 bytes).
std::string SignatureOf(const std::uint8_t* data, std::size_t size);

}  // namespace vamora
