#pragma once

#include <QLoggingCategory>

namespace wavelark {

// One category per area, quiet below warnings. For a bug report,
// QT_LOGGING_RULES="wavelark.*.debug=true" turns on their debug lines.
Q_DECLARE_LOGGING_CATEGORY(radioLog)
Q_DECLARE_LOGGING_CATEGORY(directoryLog)
Q_DECLARE_LOGGING_CATEGORY(mprisLog)
Q_DECLARE_LOGGING_CATEGORY(messengerLog)
Q_DECLARE_LOGGING_CATEGORY(settingsLog)

} // namespace wavelark
