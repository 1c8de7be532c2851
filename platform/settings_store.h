#pragma once

#include <QString>
#include <memory>

class QSettings;

namespace wavelark {

// Where the settings key lives: an INI file, by default Quillmoor/Wavelark.conf in the user's
// configuration folder ($XDG_CONFIG_HOME). Tests point it at a folder of their own.
struct SettingsLocation
{
    QString fileName;

    static SettingsLocation standard();
};

// One short-lived use of the settings key, like a registry object: created with no key open,
// opened with creation allowed (which can fail), then values read or written by name. The
// values sit at the top level of the file, under their own names.
class SettingsAccess
{
public:
    explicit SettingsAccess(SettingsLocation location);
    ~SettingsAccess();
    SettingsAccess(const SettingsAccess&) = delete;
    SettingsAccess& operator=(const SettingsAccess&) = delete;

    // False when the key can be neither opened nor created; the access then has no key open.
    bool openKey();
    bool isOpen() const { return m_settings != nullptr; }

    // The empty text for a missing value or when no key is open; a value that is not held as
    // text throws Error("Invalid data type for '<name>'").
    QString readString(const QString& name) const;
    // Throws Error("Failed to set data for '<name>'") when no key is open or the store refuses.
    void writeString(const QString& name, const QString& text);
    // A missing value, or no open key, is no error.
    void deleteValue(const QString& name);

private:
    SettingsLocation m_location;
    std::unique_ptr<QSettings> m_settings;
};

} // namespace wavelark
