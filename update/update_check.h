#pragma once

#include "platform/settings_store.h"

#include <QString>

namespace wavelark {

// The maker's web server: the settings value "Update Server" (scheme, host and optional port),
// or the built-in address when the value is unset or empty.
QString updateServer(const SettingsLocation& settings);
QString versionFileAddress(const QString& server);
QString downloadPageAddress(const QString& server);

struct UpdateCheckResult
{
    enum class Outcome { NoConnection, UpToDate, NewerVersion, Abandoned };

    Outcome outcome;
    // The version file's "VersionText" when a newer version exists.
    QString latestVersionText;
};

// Fetches the version file from the server into the program folder as "updates.update" and
// compares its "VersionNumber" with the program's own number. A failure of the local file
// throws Error. The program goes on answering during the transfer, all but the user's input
// (runWhileAnswering); when it ends meanwhile, the transfer is broken off and the check abandoned.
UpdateCheckResult checkForUpdate(const QString& server, const QString& appPath,
                                 qint32 versionNumber);

} // namespace wavelark
