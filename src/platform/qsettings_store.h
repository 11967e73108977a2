#pragma once
// Per-user settings in an INI file through QSettings (organisation and application "Vamora").

#include <memory>

#include "model/settings.h"

class QSettings;

namespace vamora {

/// SettingsStore over QSettings in INI format; values keep the registry names ("Units", ...).
class QSettingsStore : public SettingsStore {
public:
    QSettingsStore();
    ~QSettingsStore() override;
    bool contains(const std::string& key) const override;
    std::optional<int> readInt(const std::string& key) const override;
    std::optional<std::string> readString(const std::string& key) const override;
    void writeInt(const std::string& key, int value) override;
    void writeString(const std::string& key, const std::string& value) override;
    void remove(const std::string& key) override;
    /// Writes pending changes to disk.
    void sync();

private:
    std::unique_ptr<QSettings> settings_;
};

/// Start-up step: when "ProgramDataDir" is missing or empty, sets it to the per-user data
/// folder (with a trailing separator). Returns the value in force.
std::string EnsureProgramDataDir(SettingsStore& store);

}  // namespace vamora
