#pragma once
// The concrete and steel catalogue files extracted from project files: bare sequences of
// 40-byte records in the program's data folder, without header or count.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "files/project_file.h"

namespace vamora {

/// File names of the catalogues, appended directly to the "ProgramDataDir" prefix.
inline constexpr const char* kConcreteCatalogueName = "~beton.cat";
inline constexpr const char* kSteelCatalogueName = "~celik.cat";
/// Temporary section file, kept in the data folder while the program runs.
inline constexpr const char* kTemporarySectionFileName = "~Presjeci.prs";
/// Size of one catalogue record in bytes.
inline constexpr std::size_t kCatalogueRecordSize = 40;

/// A concrete record: length byte (0..6), six name bytes (Windows-1250), one padding byte, then
/// four little-endian doubles at offsets 8, 16, 24, 32. Unused bytes are zero.
std::array<std::uint8_t, kCatalogueRecordSize> ConcreteRecordBytes(const CatalogueRecord& r);
/// A steel record: length byte (0..9), nine name bytes, six padding bytes, then three doubles
/// at offsets 16, 24, 32.
std::array<std::uint8_t, kCatalogueRecordSize> SteelRecordBytes(const CatalogueRecord& r);

/// Where the catalogues of a data-folder prefix go.
struct CataloguePaths {
    std::string Beton;  // concrete file
    std::string Celik;  // steel file
};

/// Creates the data folder when missing, then writes both catalogue files (replacing earlier
/// ones safely) with one record per catalogue record. Returns the platform's error text on failure.
std::optional<std::string> ExtractCatalogues(const std::string& dataDirPrefix,
                                             const ProjectCatalogues& catalogues,
                                             CataloguePaths& paths);

/// At the end of the program: removes the temporary section file from the data folder (the
/// "ProgramDataDir" prefix) when it exists. Returns whether a file was removed.
bool RemoveTemporarySectionFile(const std::string& dataDirPrefix);

}  // namespace vamora
