#pragma once

#include "platform/settings_store.h"

namespace wavelark {

// The "Notify New Titles" switch, off unless stored as exactly "True". A value that is not held
// as text throws Error, as every read of the store does.
bool notifiesNewTitles(const SettingsLocation& settings);
// Stores "True" or "False"; a key that cannot be opened takes nothing, as with the volume.
void storeNotifiesNewTitles(const SettingsLocation& settings, bool on);

} // namespace wavelark
