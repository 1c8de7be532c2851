/*
 * Reads and stores one on/off switch in the settings store. Each call opens the key for itself,
 * and a key that fails to open reads as off.
 */
#include "notifications/title_setting.h"

#include "settings/settings_values.h"

namespace wavelark {

bool notifiesNewTitles(const SettingsLocation& settings)
{
    SettingsAccess access(settings);
    return access.openKey() && isOn(access.readString(SettingsValues::NotifyNewTitles));
}

void storeNotifiesNewTitles(const SettingsLocation& settings, bool on)
{
    SettingsAccess access(settings);
    if (access.openKey())
        access.writeString(SettingsValues::NotifyNewTitles, switchText(on));
}

} // namespace wavelark
