#include "files/catalogue_files.h"

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "files/text_codec.h"

namespace vamora {

namespace {

using Record = std::array<std::uint8_t, kCatalogueRecordSize>;

void PutName(Record& rec, const std::string& name, std::size_t maxChars) {
    const std::string bytes = Utf8ToCp1250(name, maxChars);
    rec[0] = static_cast<std::uint8_t>(bytes.size());
    std::memcpy(rec.data() + 1, bytes.data(), bytes.size());
}

void PutDoubles(Record& rec, const CatalogueRecord& r, std::size_t offset, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
        const double v = k < r.values.size() ? r.values[k] : 0.0;
        const auto bits = std::bit_cast<std::uint64_t>(v);
        for (std::size_t i = 0; i < 8; ++i)
            rec[offset + 8 * k + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

std::optional<std::string> WriteRecords(const std::string& path, const std::vector<Record>& recs) {
    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return "Cannot create file " + path + ": " + std::strerror(errno);
    bool ok = true;
    for (const Record& r : recs)
        ok = ok && std::fwrite(r.data(), 1, r.size(), f) == r.size();
    int error = ok ? 0 : errno;
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) return "Cannot write file " + path + ": " + std::strerror(error != 0 ? error : EIO);
    return std::nullopt;
}

}  // namespace

Record ConcreteRecordBytes(const CatalogueRecord& r) {
    Record rec{};
    PutName(rec, r.name, 6);
    PutDoubles(rec, r, 8, 4);
    return rec;
}

Record SteelRecordBytes(const CatalogueRecord& r) {
    Record rec{};
    PutName(rec, r.name, 9);
    PutDoubles(rec, r, 16, 3);
    return rec;
}

std::optional<std::string> ExtractCatalogues(const std::string& dataDirPrefix,
                                             const ProjectCatalogues& catalogues,
                                             CataloguePaths& paths) {
    std::error_code ec;
    std::filesystem::create_directories(dataDirPrefix, ec);
    if (ec) return "Cannot create folder " + dataDirPrefix + ": " + ec.message();
    paths.Beton = dataDirPrefix + kConcreteCatalogueName;
    paths.Celik = dataDirPrefix + kSteelCatalogueName;
    std::vector<Record> beton, celik;
    for (const auto& r : catalogues.Beton)
        beton.push_back(ConcreteRecordBytes(r));
    for (const auto& r : catalogues.Celik)
        celik.push_back(SteelRecordBytes(r));
    if (auto e = WriteRecords(paths.Beton, beton)) return e;
    return WriteRecords(paths.Celik, celik);
}

bool RemoveTemporarySectionFile(const std::string& dataDirPrefix) {
    if (dataDirPrefix.empty()) return false;
    std::error_code ec;
    return std::filesystem::remove(dataDirPrefix + kTemporarySectionFileName, ec);
}

}  // namespace vamora
