#include "platform/data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <unistd.h>

namespace wavelark {

namespace {

Q_LOGGING_CATEGORY(lcDataFolder, "wavelark.platform", QtWarningMsg)

// access() rather than the permission bits: it also says no for a read-only file system, and
// it answers for root as it does for the user.
bool userMayWriteIn(const QString& folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

// Copies the station files; one that fails to copy is left out, as the user would then see it
// missing rather than not at all.
void seedStations(const QString& programFolder, const QString& userFolder)
{
    const QDir from(programFolder);
    const QStringList stations =
        from.entryList({QStringLiteral("*.station")}, QDir::Files | QDir::Readable);
    for (const QString& name : stations) {
        if (!QFile::copy(from.filePath(name), userFolder + QLatin1Char('/') + name))
            qCWarning(lcDataFolder) << "could not copy the sample station" << name;
    }
    qCDebug(lcDataFolder) << "seeded" << userFolder << "with" << stations.size() << "stations";
}

} // namespace

QString standardUserDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/wavelark");
}

QString dataFolderFor(const QString& executablePath, const QString& userFolder)
{
    const QString programFolder = QFileInfo(executablePath).absolutePath();
    if (userMayWriteIn(programFolder))
        return programFolder + QLatin1Char('/');
    // A folder that cannot be made shows later, as the first write there is refused.
    if (!QFileInfo::exists(userFolder) && QDir().mkpath(userFolder))
        seedStations(programFolder, userFolder);
    return userFolder + QLatin1Char('/');
}

} // namespace wavelark
