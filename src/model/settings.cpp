/*
 * Implements the boolean read of the settings store and the in-memory store. The in-memory store
 * keeps every value as a string in a sorted map and parses integers when they are read. The three
 * per-user values are read with clamping and written back unchanged.
 */
#include "model/settings.h"

#include <algorithm>
#include <charconv>

namespace vamora {

std::optional<bool> SettingsStore::readBool(const std::string& key) const {
    auto v = readInt(key);
    if (!v) return std::nullopt;
    // Any nonzero integer reads as true; a missing or unparsable value gives no value.
    return *v != 0;
}

bool MemorySettings::contains(const std::string& key) const {
    return values_.count(key) != 0;
}

std::optional<int> MemorySettings::readInt(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    int value = 0;
    const std::string& s = it->second;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole string must be a decimal int: "12x", "", " 5" or a number beyond the int range
    // gives nullopt.
    if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<std::string> MemorySettings::readString(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemorySettings::writeInt(const std::string& key, int value) {
    values_[key] = std::to_string(value);
}

void MemorySettings::writeString(const std::string& key, const std::string& value) {
    values_[key] = value;
}

void MemorySettings::remove(const std::string& key) {
    values_.erase(key);
}

UserSettings ReadUserSettings(const SettingsStore& store) {
    UserSettings s;
    // A missing or unreadable Units keeps the default 0.
    if (auto units = store.readInt("Units")) s.Jedinice = *units;
    // A missing value clamps to the lower limit (min(max(0, lo), hi) = lo).
    s.r_cvora = std::min(std::max(store.readInt("r_node").value_or(0), 3), 10);
    // A stored 25 reads as 20, and a stored 2, an empty value or text reads as 4.
    s.BrTacNaSt = std::min(std::max(store.readInt("NumOfPOnMem").value_or(0), 4), 20);
    return s;
}

void WriteUserSettings(SettingsStore& store, const UserSettings& settings) {
    store.writeInt("Units", settings.Jedinice);
    store.writeInt("NumOfPOnMem", settings.BrTacNaSt);
    store.writeInt("r_node", settings.r_cvora);
}

}  // namespace vamora
