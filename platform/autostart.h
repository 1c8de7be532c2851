#pragma once

#include <QString>
#include <QStringList>

namespace wavelark {

// Where the entry that starts the program with the user's session lives: the XDG autostart
// entry named after the desktop id in $XDG_CONFIG_HOME/autostart. Earlier versions named it
// quillmoor-wavelark.desktop: an entry of that former name counts until it is replaced. Tests
// point both elsewhere.
struct AutostartLocation
{
    QString fileName;
    QString formerFileName = {}; // none when empty

    static AutostartLocation standard();
};

// The Exec value that starts exactly the given executable and nothing else: the path in double
// quotes with the Desktop Entry escapes, "%" as "%%", then escaped again for a string value.
QString execValueFor(const QString& executablePath);

// The command line a launcher makes of an Exec value as it is stored in the file: the string
// escapes undone, then split into arguments with the quoting undone. Field codes stand for no
// files, so they give nothing. Empty when the value cannot be split (an open quote).
QStringList execArguments(const QString& storedValue);

// One use of the autostart entry, like a use of the Run key: opened with creation allowed,
// which can fail, then read, written or removed.
class AutostartEntry
{
public:
    explicit AutostartEntry(AutostartLocation location) : m_location(std::move(location)) {}

    // Creates the autostart folder when it is missing; false when it can be neither found nor
    // created, and then nothing is read, written or removed.
    bool open();

    // The command line the entry starts; empty when nothing is open, there is no entry, it is
    // turned off (hidden, or disabled for GNOME sessions) or its Exec is empty. Without an entry
    // of today's name, the entry of the former name is read.
    QStringList readCommand() const;
    // Replaces the entry whole or leaves it as it was; throws Error("Failed to set data for
    // 'Quillmoor Wavelark'") when the entry cannot be written. An entry of the former name goes,
    // so the session does not start the program twice.
    void write(const QString& executablePath);
    // Removes the entry under both names; a missing entry is no error.
    void remove();

    static const QString Name;

private:
    void removeFormerEntry();

    AutostartLocation m_location;
    bool m_open = false;
};

} // namespace wavelark
