/*
 * Each reload opens the store anew, and announces() and playsLowQuality() judge the text last
 * read, which is empty before the first reload.
 */
#include "radio/setting_copies.h"

#include "settings/settings_values.h"

namespace wavelark {

void SettingCopies::reloadCopy(const QString& name, QString& copy)
{
    SettingsAccess access(m_settings);
    // Assigned only after the read returns, so a read that throws keeps the old text too.
    if (access.openKey())
        copy = access.readString(name);
}

void SettingCopies::reloadMessenger()
{
    reloadCopy(SettingsValues::MsnSongInformations, m_messenger);
}

void SettingCopies::reloadQuality()
{
    reloadCopy(SettingsValues::StreamQuality, m_quality);
}

void SettingCopies::reload()
{
    reloadMessenger();
    reloadQuality();
}

bool SettingCopies::announces() const
{
    return isOn(m_messenger);
}

bool SettingCopies::playsLowQuality() const
{
    return selectsLowQuality(m_quality);
}

} // namespace wavelark
