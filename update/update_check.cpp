/*
 * Builds the addresses from the configured server, downloads the version file and decides from its
 * number whether a newer version exists. The file is read only after a successful download, so an
 * earlier copy never passes for a fresh answer. Callers pass the server without a trailing slash,
 * as updateServer returns it.
 */
#include "update/update_check.h"

#include "platform/ini_file.h"
#include "platform/local_file.h"
#include "settings/settings_values.h"
#include "update/answering_wait.h"
#include "update/download_file.h"
#include "update/version_number.h"

#include <QFile>

namespace wavelark {

namespace {

const QString kSection = QStringLiteral("Wavelark");
const QString kVersionFileName = QStringLiteral("updates.update");

} // namespace

QString updateServer(const SettingsLocation& settings)
{
    QString server;
    SettingsAccess access(settings);
    if (access.openKey())
        server = access.readString(SettingsValues::UpdateServer);
    // The paths are appended, so a trailing slash would double.
    while (server.endsWith(u'/'))
        server.chop(1);
    // A value of only slashes is empty by now and gets the built-in address too.
    return server.isEmpty() ? QStringLiteral("http://www.quillmoor.com") : server;
}

QString versionFileAddress(const QString& server)
{
    return server + u'/' + kVersionFileName;
}

QString downloadPageAddress(const QString& server)
{
    return server + QStringLiteral("/main/download.php");
}

UpdateCheckResult checkForUpdate(const QString& server, const QString& appPath,
                                 qint32 versionNumber)
{
    const QString address = versionFileAddress(server);
    // Joined without a separator, so appPath must end with one.
    const QString fileName = appPath + kVersionFileName;
    // Left by a check that was killed while it stored the file.
    removeStrayTemporaries(QFile::encodeName(appPath), QFile::encodeName(kVersionFileName));
    bool made = false;
    // The captures by reference hold because the worker has ended before this call returns or
    // throws.
    if (!runWhileAnswering(
            [&](std::stop_token stop) { made = DownloadFile(address, fileName, std::move(stop)); }))
        return {UpdateCheckResult::Outcome::Abandoned, {}};
    if (!made)
        return {UpdateCheckResult::Outcome::NoConnection, {}};

    const IniFile versionFile(fileName);
    const qint32 latest =
        parseVersionNumber(versionFile.readString(kSection, QStringLiteral("VersionNumber"), {}));
    // An equal number is not newer: with versionNumber 11, "$B" is up to date and "12" is newer.
    // Text that is no number counts as 0.
    if (latest <= versionNumber)
        return {UpdateCheckResult::Outcome::UpToDate, {}};
    return {UpdateCheckResult::Outcome::NewerVersion,
            versionFile.readString(kSection, QStringLiteral("VersionText"), {})};
}

} // namespace wavelark
