#include "stations/playlist_import.h"

#include "platform/error.h"
#include "platform/local_file.h"
#include "playlists/stream_address.h"
#include "stations/station_file.h"
#include "stations/station_folder.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace wavelark {

namespace {

// What a user's own list may point a station at: a stream on the network, or a file of this
// machine, which the player plays from a list it was given too. Sockets and devices (udp://,
// v4l2://) never make a station.
bool isStationAddress(const QUrl& address)
{
    return isNetworkStream(address) || address.isLocalFile();
}

// Host and path name a stream; a local file its own name.
QString addressName(const QUrl& address)
{
    if (address.host().isEmpty())
        return address.fileName();
    QString name = address.host();
    if (address.port() != -1)
        name += u':' + QString::number(address.port());
    QString path = address.path();
    while (path.endsWith(u'/'))
        path.chop(1);
    return name + path;
}

QByteArray stationPath(const QString& folder, const QString& name)
{
    const std::optional<QString> fileName = stationFileName(name);
    Q_ASSERT(fileName); // the name has lost what a file name cannot hold
    return QFile::encodeName(folder + *fileName);
}

// Cut at the end of the name, never inside a character, so that the file name with the suffix
// can be written.
QString fitted(QString name, const QString& suffix)
{
    while (QFile::encodeName(name + suffix + StationExtension).size() > MaxReplaceableNameBytes) {
        name.chop(name.size() >= 2 && name.back().isLowSurrogate() ? 2 : 1);
        name = name.trimmed();
    }
    return name + suffix;
}

QString distinctName(const QString& name, QSet<QString>& taken)
{
    QString candidate = fitted(name, {});
    for (int number = 2; taken.contains(candidate); ++number)
        candidate = fitted(name, QStringLiteral(" (%1)").arg(number));
    taken.insert(candidate);
    return candidate;
}

} // namespace

bool isPlaylistFileName(const QString& fileName)
{
    return PlaylistSuffixes.contains(QFileInfo(fileName).suffix().toLower());
}

QString stationNameFor(const PlaylistEntry& entry)
{
    const QString fromTitle = stationNameFor(entry.title);
    return fromTitle.isEmpty() ? stationNameFor(addressName(entry.address)) : fromTitle;
}

QString leftOutText(int count)
{
    return count == 1 ? QStringLiteral("1 entry left out, not a stream address")
                      : QStringLiteral("%1 entries left out, not stream addresses").arg(count);
}

ImportPlan planImport(const QString& playlistFile, const QString& folder)
{
    const auto content = readRegularFile(QFile::encodeName(playlistFile));
    if (!content)
        throw Error(QStringLiteral("Unable to read %1").arg(playlistFile));
    const auto entries = parsePlaylistEntries(*content, QUrl::fromLocalFile(playlistFile));
    if (!entries)
        throw Error(QStringLiteral("%1 is not a playlist").arg(playlistFile));
    ImportPlan plan = planImport(*entries, folder);
    if (plan.stations.isEmpty() && plan.leftOut > 0)
        throw Error(
            QStringLiteral("%1 holds no station: %2").arg(playlistFile, leftOutText(plan.leftOut)));
    if (plan.stations.isEmpty())
        throw Error(QStringLiteral("%1 holds no station").arg(playlistFile));
    return plan;
}

ImportPlan planImport(const QList<PlaylistEntry>& entries, const QString& folder)
{
    ImportPlan plan;
    QSet<QString> taken;
    for (const PlaylistEntry& entry : entries) {
        if (!isStationAddress(entry.address)) {
            ++plan.leftOut;
            continue;
        }
        const QString name = distinctName(stationNameFor(entry), taken);
        plan.stations.append({name, entry.address.toString(),
                              entryKind(stationPath(folder, name)) != EntryKind::Missing});
    }
    return plan;
}

int writeImport(const ImportPlan& plan, const QString& folder, bool replaceExisting)
{
    int written = 0;
    for (const ImportedStation& station : plan.stations) {
        const QByteArray path = stationPath(folder, station.name);
        // One that came meanwhile is no more replaced than one the user was told of.
        if (entryKind(path) != EntryKind::Missing && !(station.exists && replaceExisting))
            continue;
        writeStation(path, {station.name, station.address, station.address});
        ++written;
    }
    return written;
}

} // namespace wavelark
