/*
 * Keeps per-user settings in a QSettings INI file in user scope, translating keys and values
 * between std::string and QString. Reads test for the key first, so a missing key gives nothing
 * rather than an empty or zero value. Writes and removals go straight to QSettings, and sync
 * forces them to disk. EnsureProgramDataDir fills in the data folder through any SettingsStore.
 */
#include "platform/qsettings_store.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "platform/vector_state.h"

namespace vamora {

namespace {
QString key(const std::string& k) {
    return QString::fromStdString(k);
}
}  // namespace

QSettingsStore::QSettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QStringLiteral("Vamora"), QStringLiteral("Vamora"))) {
    // QSettings leaves the upper vector halves in use, which slows down all numeric code that
    // runs afterwards (see vector_state.h).
    ClearUpperVectorHalves();
}

QSettingsStore::~QSettingsStore() = default;

bool QSettingsStore::contains(const std::string& k) const {
    return settings_->contains(key(k));
}

std::optional<int> QSettingsStore::readInt(const std::string& k) const {
    if (!settings_->contains(key(k))) return std::nullopt;
    bool ok = false;
    // A stored value that does not convert to an int also gives nothing.
    int v = settings_->value(key(k)).toInt(&ok);
    if (!ok) return std::nullopt;
    return v;
}

std::optional<std::string> QSettingsStore::readString(const std::string& k) const {
    if (!settings_->contains(key(k))) return std::nullopt;
    return settings_->value(key(k)).toString().toStdString();
}

void QSettingsStore::writeInt(const std::string& k, int value) {
    settings_->setValue(key(k), value);
}

void QSettingsStore::writeString(const std::string& k, const std::string& value) {
    settings_->setValue(key(k), QString::fromStdString(value));
}

void QSettingsStore::remove(const std::string& k) {
    settings_->remove(key(k));
}

void QSettingsStore::sync() {
    settings_->sync();
}

std::string EnsureProgramDataDir(SettingsStore& store) {
    auto current = store.readString("ProgramDataDir");
    if (current && !current->empty()) return *current;
    // Without a writable per-user data location, the folder falls back to .vamora under the home
    // directory.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty()) dir = QDir::homePath() + QStringLiteral("/.vamora");
    // cleanPath drops any trailing separator, so one native separator is appended afterwards: a
    // cleaned "/home/x/.vamora" becomes "/home/x/.vamora/".
    std::string value = QDir::toNativeSeparators(QDir::cleanPath(dir)).toStdString();
    if (value.empty() || value.back() != static_cast<char>(QDir::separator().toLatin1()))
        value += static_cast<char>(QDir::separator().toLatin1());
    // Stored so that later calls return it unchanged through the first check.
    store.writeString("ProgramDataDir", value);
    return value;
}

}  // namespace vamora
