#pragma once
// The list of the four most recently saved projects ("LastFile1" newest .. "LastFile4").

#include <array>
#include <optional>
#include <string>

#include "model/settings.h"

namespace vamora {

inline constexpr int kRecentFileCount = 4;

/// The stored recent paths, newest first; an absent value is empty.
std::array<std::optional<std::string>, kRecentFileCount> ReadRecentFiles(
    const SettingsStore& store);

/// Enters a saved path at the top of the list. Only a path equal to the newest entry counts as
/// already present; otherwise the entries move down one place and the oldest drops out.
void AddRecentFile(SettingsStore& store, const std::string& path);

/// File name of a path without folder and without its last four characters (the extension).
std::string FileNameWithoutExtension(const std::string& path);

/// Menu caption of the k-th recent entry (1-based): "1  frame".
std::string RecentFileCaption(int k, const std::string& path);

}  // namespace vamora
