#pragma once

#include <QString>
#include <utility>

namespace wavelark {

// Where the settings key lives: an INI file, by default Quillmoor/Wavelark.conf in the user's
// configuration folder ($XDG_CONFIG_HOME). Tests point it at a folder of their own.
struct SettingsLocation
{
    QString fileName;

    static SettingsLocation standard();
};

// Removes the temporaries "Wavelark.conf.XXXXXX" that a write killed on its way left beside the
// settings file; the one of a write going on in another copy stays (see removeStrayTemporaries).
void removeStraySettingsTemporaries(const SettingsLocation& location);

// One short-lived use of the settings key, like a registry object: created with no key open,
// opened with creation allowed (which can fail), then values read or written by name. The
// values sit at the top level of the file, under their own names (see SettingsText). Every
// access reads the file afresh, and every write replaces it whole or not at all. Other copies of
// the program may write the same file: a write changes its one value in the file as it is at
// that moment, under the lock file "<file>.lock" that QSettings takes too, so no write undoes
// another's.
class SettingsAccess
{
public:
    explicit SettingsAccess(SettingsLocation location) : m_location(std::move(location)) {}

    // False when the key can be neither opened nor created; the access then has no key open.
    bool openKey();
    bool isOpen() const { return m_open; }

    // The empty text for a missing value or when no key is open; a value that is not held as
    // text throws Error("Invalid data type for '<name>'").
    QString readString(const QString& name) const;
    // Throws Error("Failed to set data for '<name>'") when no key is open, the store refuses
    // (a full disk, the file-size limit) or another writer holds the lock for seconds. A value
    // that is already stored leaves the file alone.
    void writeString(const QString& name, const QString& text);

private:
    SettingsLocation m_location;
    bool m_open = false;
};

} // namespace wavelark
