/*
 * Gives each log category its one definition, with its default threshold.
 */
#include "platform/logging.h"

namespace wavelark {

// Logging rules match the quoted name, not the function's, so changing it silently disables
// existing filters.
Q_LOGGING_CATEGORY(radioLog, "wavelark.radio", QtWarningMsg)
Q_LOGGING_CATEGORY(directoryLog, "wavelark.directory", QtWarningMsg)
Q_LOGGING_CATEGORY(mprisLog, "wavelark.mpris", QtWarningMsg)
Q_LOGGING_CATEGORY(messengerLog, "wavelark.messenger", QtWarningMsg)
Q_LOGGING_CATEGORY(settingsLog, "wavelark.settings", QtWarningMsg)

} // namespace wavelark
