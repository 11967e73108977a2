#pragma once
// Per-user settings: a small key/value store interface (the program uses an INI-format store,
// tests an in-memory one) and the values the program reads at start and writes at close.

#include <map>
#include <optional>
#include <string>

namespace vamora {

/// Key/value store of per-user settings ("\Software\Vamora").
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual bool contains(const std::string& key) const = 0;
    virtual std::optional<int> readInt(const std::string& key) const = 0;
    virtual std::optional<std::string> readString(const std::string& key) const = 0;
    virtual void writeInt(const std::string& key, int value) = 0;
    virtual void writeString(const std::string& key, const std::string& value) = 0;
    virtual void remove(const std::string& key) = 0;
    /// Booleans are stored as the integers 0 and 1.
    std::optional<bool> readBool(const std::string& key) const;
    void writeBool(const std::string& key, bool value) { writeInt(key, value ? 1 : 0); }
};

/// In-memory settings store (tests, and a command line run without a settings file).
class MemorySettings : public SettingsStore {
public:
    bool contains(const std::string& key) const override;
    std::optional<int> readInt(const std::string& key) const override;
    std::optional<std::string> readString(const std::string& key) const override;
    void writeInt(const std::string& key, int value) override;
    void writeString(const std::string& key, const std::string& value) override;
    void remove(const std::string& key) override;

private:
    std::map<std::string, std::string> values_;
};

/// The per-user values that shape the model and the view.
struct UserSettings {
    int Jedinice = 0;   // "Units", taken as stored
    int BrTacNaSt = 4;  // "NumOfPOnMem", clamped to 4..20
    int r_cvora = 3;    // "r_node", clamped to 3..10
};

/// Reads "Units", "NumOfPOnMem" and "r_node" with their clamping rules.
UserSettings ReadUserSettings(const SettingsStore& store);
/// Writes "Units", "NumOfPOnMem" and "r_node" as they are (clamping happens on reading).
void WriteUserSettings(SettingsStore& store, const UserSettings& settings);

}  // namespace vamora
