#pragma once

#include "alarm/alarm_schedule.h"
#include "platform/settings_store.h"

namespace wavelark {

// The alarm in the settings file, beside the other values and as text like them. What cannot be
// read as the alarm's (a time not "HH:MM", a volume that is no number) reads as unset: such an
// alarm is not armed. A value that is not held as text throws Error, as every read does.
AlarmSettings readAlarmSettings(const SettingsLocation& settings);
// Each value is written on its own; a key that cannot be opened takes nothing, and a refused
// write throws Error.
void storeAlarmSettings(const SettingsLocation& settings, const AlarmSettings& alarm);

} // namespace wavelark
