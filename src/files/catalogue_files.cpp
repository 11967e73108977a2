/*
 * Builds the concrete and steel catalogue files from a project's catalogue lists. Each entry
 * becomes one fixed 40-byte record: a length byte, then the name converted to Windows-1250, zero
 * padding, and little-endian doubles. The records are joined with no header and saved through
 * WriteFileAtomically under the data-folder prefix. RemoveTemporarySectionFile cleans up the
 * temporary section file under the same prefix.
 */
#include "files/catalogue_files.h"

#include <bit>
#include <cstring>
#include <filesystem>
#include <vector>

#include "files/file_io.h"
#include "files/text_codec.h"

namespace vamora {

namespace {

using Record = std::array<std::uint8_t, kCatalogueRecordSize>;

void PutName(Record& rec, const std::string& name, std::size_t maxChars) {
    const std::string bytes = Utf8ToCp1250(name, maxChars);
    // The length byte counts the converted bytes, which start at offset 1 right after it.
    rec[0] = static_cast<std::uint8_t>(bytes.size());
    std::memcpy(rec.data() + 1, bytes.data(), bytes.size());
}

void PutDoubles(Record& rec, const CatalogueRecord& r, std::size_t offset, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
        // Missing values are written as 0.0, and values beyond `count` are dropped, so every
        // record has the same layout.
        const double v = k < r.values.size() ? r.values[k] : 0.0;
        const auto bits = std::bit_cast<std::uint64_t>(v);
        // Shifting out the bytes lowest first gives little-endian order on any host; 1.0 (bits
        // 0x3FF0000000000000) becomes 00 00 00 00 00 00 F0 3F.
        for (std::size_t i = 0; i < 8; ++i)
            rec[offset + 8 * k + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

// The records of one catalogue file, back to back.
template <typename Encode>
std::vector<std::uint8_t> RecordBytes(const std::vector<CatalogueRecord>& list, Encode encode) {
    std::vector<std::uint8_t> bytes;
    // The final size is known exactly: 40 bytes per entry.
    bytes.reserve(list.size() * kCatalogueRecordSize);
    for (const auto& r : list) {
        const Record rec = encode(r);
        bytes.insert(bytes.end(), rec.begin(), rec.end());
    }
    return bytes;
}

}  // namespace

Record ConcreteRecordBytes(const CatalogueRecord& r) {
    // Zero-initialising the record leaves the padding and unused name bytes zero.
    Record rec{};
    PutName(rec, r.name, 6);
    // The four doubles fill offsets 8 to 39, ending exactly at the 40-byte record size.
    PutDoubles(rec, r, 8, 4);
    return rec;
}

Record SteelRecordBytes(const CatalogueRecord& r) {
    Record rec{};
    PutName(rec, r.name, 9);
    // The three doubles fill offsets 16 to 39.
    PutDoubles(rec, r, 16, 3);
    return rec;
}

std::optional<std::string> ExtractCatalogues(const std::string& dataDirPrefix,
                                             const ProjectCatalogues& catalogues,
                                             CataloguePaths& paths) {
    std::error_code ec;
    std::filesystem::create_directories(dataDirPrefix, ec);
    if (ec) return "Cannot create folder " + dataDirPrefix + ": " + ec.message();
    // Both paths are filled before any write, so the caller has them even when a write fails.
    paths.Beton = dataDirPrefix + kConcreteCatalogueName;
    paths.Celik = dataDirPrefix + kSteelCatalogueName;
    // Concrete is written first; if it fails, the steel file is not attempted.
    if (auto e =
            WriteFileAtomically(paths.Beton, RecordBytes(catalogues.Beton, ConcreteRecordBytes)))
        return e;
    return WriteFileAtomically(paths.Celik, RecordBytes(catalogues.Celik, SteelRecordBytes));
}

bool RemoveTemporarySectionFile(const std::string& dataDirPrefix) {
    // An empty prefix removes nothing, rather than a file of that name in the current folder.
    if (dataDirPrefix.empty()) return false;
    std::error_code ec;
    // Returns false both when no such file exists and when removal fails.
    return std::filesystem::remove(dataDirPrefix + kTemporarySectionFileName, ec);
}

}  // namespace vamora
