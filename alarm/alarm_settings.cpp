/*
 * Carries the alarm between its struct and the settings store, one text value for each field, with
 * the text forms of the schedule code.
 */
#include "alarm/alarm_settings.h"

#include "settings/settings_values.h"

#include <algorithm>

namespace wavelark {

AlarmSettings readAlarmSettings(const SettingsLocation& settings)
{
    AlarmSettings alarm;
    SettingsAccess access(settings);
    // Without the key the defaults go back: disabled and with no time, so isArmed() is false.
    if (!access.openKey())
        return alarm;
    alarm.time = parseAlarmTime(access.readString(SettingsValues::AlarmTime)).value_or(QTime());
    alarm.days = parseAlarmDays(access.readString(SettingsValues::AlarmDays));
    alarm.station = access.readString(SettingsValues::AlarmStation);
    // Text that gives no number leaves the default of 50; a parsed 130 would become 100.
    if (const auto volume = parseStoredVolume(access.readString(SettingsValues::AlarmVolume)))
        alarm.volume = std::clamp(*volume, 0, 100);
    alarm.enabled = isOn(access.readString(SettingsValues::AlarmEnabled));
    return alarm;
}

void storeAlarmSettings(const SettingsLocation& settings, const AlarmSettings& alarm)
{
    SettingsAccess access(settings);
    if (!access.openKey())
        return;
    access.writeString(SettingsValues::AlarmTime,
                       alarm.time.isValid() ? alarmTimeText(alarm.time) : QString());
    access.writeString(SettingsValues::AlarmDays, alarmDaysText(alarm.days));
    access.writeString(SettingsValues::AlarmStation, alarm.station);
    access.writeString(SettingsValues::AlarmVolume, QString::number(alarm.volume));
    // Written last: where an earlier write throws, the stored switch stays as it was.
    access.writeString(SettingsValues::AlarmEnabled, switchText(alarm.enabled));
}

} // namespace wavelark
