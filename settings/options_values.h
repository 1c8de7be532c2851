#pragma once

#include "platform/autostart.h"
#include "platform/settings_store.h"

#include <QString>

namespace wavelark {

// The settings the Options dialog shows and stores, as its controls hold them.
struct OptionsValues
{
    QString language;
    QString streamQuality;
    QString startupChannel; // empty: no channel at start-up
    bool msnSongInformations = false;
    bool startMinimized = false;
};

// Reads Language, Stream Quality, Startup Channel, MSN Song Informations and Start Minimized,
// in this order. The stream quality reads as "High" only for exactly "High", as "Low" for any
// other text; the switches are on only for exactly "True". A store that cannot be opened reads
// empty throughout; a value that is not text throws Error("Invalid data type for '<name>'").
OptionsValues readOptionsValues(const SettingsLocation& settings);

// Stores Stream Quality, MSN Song Informations, Language, Startup Channel and Start Minimized,
// in this order. A refused write throws Error("Failed to set data for '<name>'"), and the
// values after it are not stored. False, with nothing stored, when the store can be neither
// opened nor created.
bool storeOptionsValues(const SettingsLocation& settings, const OptionsValues& values);

// Whether the session starts the program: an entry that starts any copy of it counts, one that
// is turned off or has no command does not, nor does a folder that cannot be opened.
bool startsWithSession(const AutostartLocation& autostart);

// On, the entry starts the executable; off, an entry that is on goes away. An entry that is off
// already stays: a hidden one may be what keeps a system-wide entry of the same name from
// starting. A folder that cannot be opened is left as it is.
void setStartsWithSession(const AutostartLocation& autostart, bool on,
                          const QString& executablePath);

} // namespace wavelark
