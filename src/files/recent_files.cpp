/*
 * Keeps a newest-first list of paths under the numbered keys "LastFile1".."LastFile4" of a
 * SettingsStore, and builds menu captions from them. AddRecentFile moves the stored entries down
 * one key before it writes the new path to the first key. ReadRecentFiles returns them in key
 * order.
 */
#include "files/recent_files.h"

namespace vamora {

namespace {
std::string Key(int k) {
    return "LastFile" + std::to_string(k);
}
}  // namespace

std::array<std::optional<std::string>, kRecentFileCount> ReadRecentFiles(
    const SettingsStore& store) {
    std::array<std::optional<std::string>, kRecentFileCount> list;
    for (int k = 1; k <= kRecentFileCount; ++k)
        list[static_cast<std::size_t>(k - 1)] = store.readString(Key(k));
    return list;
}

void AddRecentFile(SettingsStore& store, const std::string& path) {
    if (store.readString(Key(1)) == path) return;
    // Working from the bottom up copies each key before it is overwritten: LastFile3 goes to 4,
    // then 2 to 3, then 1 to 2. An empty key is skipped, which leaves the key below it as it was.
    for (int k = kRecentFileCount - 1; k >= 1; --k)
        if (auto v = store.readString(Key(k))) store.writeString(Key(k + 1), *v);
    store.writeString(Key(1), path);
}

std::string FileNameWithoutExtension(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Fewer than four characters leave an empty name. Example: "C:\p\ab.vam" gives "ab".
    name.resize(name.size() >= 4 ? name.size() - 4 : 0);
    return name;
}

std::string RecentFileCaption(int k, const std::string& path) {
    return std::to_string(k) + "  " + FileNameWithoutExtension(path);
}

}  // namespace vamora
