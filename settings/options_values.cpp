/*
 * Moves the options dialog's values between the settings store and an OptionsValues, and switches
 * the entry that starts the program with the session.
 */
#include "settings/options_values.h"

#include "settings/settings_values.h"

namespace wavelark {

OptionsValues readOptionsValues(const SettingsLocation& settings)
{
    SettingsAccess access(settings);
    access.openKey();
    OptionsValues values;
    values.language = access.readString(SettingsValues::Language);
    // Any text other than High becomes Low, so the result is one of the two whatever was stored.
    values.streamQuality = access.readString(SettingsValues::StreamQuality) == StreamQualities::High
                               ? StreamQualities::High
                               : StreamQualities::Low;
    values.startupChannel = access.readString(SettingsValues::StartupChannel);
    values.msnSongInformations = isOn(access.readString(SettingsValues::MsnSongInformations));
    values.startMinimized = isOn(access.readString(SettingsValues::StartMinimized));
    return values;
}

bool storeOptionsValues(const SettingsLocation& settings, const OptionsValues& values)
{
    SettingsAccess access(settings);
    // Nothing is written in this case. Past this point the values go out one by one, so if a write
    // throws, those before it stay stored.
    if (!access.openKey())
        return false;
    access.writeString(SettingsValues::StreamQuality, values.streamQuality);
    access.writeString(SettingsValues::MsnSongInformations, switchText(values.msnSongInformations));
    access.writeString(SettingsValues::Language, values.language);
    access.writeString(SettingsValues::StartupChannel, values.startupChannel);
    access.writeString(SettingsValues::StartMinimized, switchText(values.startMinimized));
    return true;
}

bool startsWithSession(const AutostartLocation& autostart)
{
    AutostartEntry entry(autostart);
    // The command is read only once the entry is open; an entry with an empty command counts as
    // off.
    return entry.open() && !entry.readCommand().isEmpty();
}

void setStartsWithSession(const AutostartLocation& autostart, bool on,
                          const QString& executablePath)
{
    AutostartEntry entry(autostart);
    if (!entry.open())
        return;
    // Switching on writes even over an existing entry, which then takes the path given here.
    // Switching off removes an entry only if it holds a command.
    if (on)
        entry.write(executablePath);
    else if (!entry.readCommand().isEmpty())
        entry.remove();
}

} // namespace wavelark
