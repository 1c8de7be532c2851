#include "stations/playlist_import.h"

#include "platform/error.h"
#include "platform/local_file.h"
#include "playlists/stream_address.h"
#include "stations/station_file.h"
#include "stations/station_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace wavelark {

namespace {

// What a user's own list may point a station at: a stream on the network, or a file of this
// machine, which the player plays from a list it was given too. Sockets and devices, by scheme
// (udp://, v4l2://) or by path (a FIFO, /dev/...), and folders never make a station; a file that
// is not there yet (on a drive not mounted) may still.
bool isStationAddress(const QUrl& address)
{
    if (isNetworkStream(address))
        return true;
    return address.isLocalFile() &&
           entryKind(QFile::encodeName(address.toLocalFile())) != EntryKind::Other;
}

// The entry's addresses that may be a station's, in the order to try them.
QList<QUrl> stationAddresses(const PlaylistEntry& entry)
{
    QList<QUrl> addresses;
    for (const QUrl& address : QList<QUrl>{entry.address} + entry.fallbacks) {
        if (isStationAddress(address))
            addresses.append(address);
    }
    return addresses;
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

// Names within one import are made distinct by a number, counted on from the last one given
// to that name, so that ten thousand equal titles cost no more than ten thousand names.
class DistinctNames
{
public:
    QString take(const QString& name)
    {
        QString candidate = fittedStationName(name);
        int& number = m_nextNumber[name];
        number = std::max(number, 2);
        while (m_taken.contains(candidate))
            candidate = fittedStationName(name, QStringLiteral(" (%1)").arg(number++));
        m_taken.insert(candidate);
        return candidate;
    }

private:
    QSet<QString> m_taken;
    QHash<QString, int> m_nextNumber;
};

std::optional<QByteArray> readPlaylist(const QString& playlistFile)
{
    const QByteArray path = QFile::encodeName(playlistFile);
    const auto content = readRegularFile(path, MaxPlaylistBytes);
    if (!content && entryKind(path) == EntryKind::RegularFile &&
        QFileInfo(playlistFile).size() > MaxPlaylistBytes)
        throw Error(QCoreApplication::translate("PlaylistImport",
                                                "%1 is larger than %2 MB: too large to import")
                        .arg(playlistFile)
                        .arg(MaxPlaylistBytes / (1024 * 1024)));
    return content;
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
    return count == 1
               ? QCoreApplication::translate("PlaylistImport",
                                             "1 entry left out, not a stream address or a file")
               : QCoreApplication::translate("PlaylistImport",
                                             "%n entries left out, not stream addresses or files",
                                             nullptr, count);
}

ImportPlan planImport(const QString& playlistFile, const QString& folder,
                      const std::atomic<bool>* cancelled)
{
    const auto content = readPlaylist(playlistFile);
    if (!content)
        throw Error(
            QCoreApplication::translate("PlaylistImport", "Unable to read %1").arg(playlistFile));
    const auto entries = parsePlaylistEntries(*content, QUrl::fromLocalFile(playlistFile));
    if (!entries)
        throw Error(QCoreApplication::translate("PlaylistImport", "%1 is not a playlist")
                        .arg(playlistFile));
    if (entries->size() > MaxPlaylistEntries)
        throw Error(QCoreApplication::translate("PlaylistImport",
                                                "%1 holds more than %2 entries: too many to import")
                        .arg(playlistFile)
                        .arg(MaxPlaylistEntries));
    ImportPlan plan = planImport(*entries, folder, cancelled);
    if (plan.stations.isEmpty() && plan.leftOut > 0)
        throw Error(QCoreApplication::translate("PlaylistImport", "%1 holds no station: %2")
                        .arg(playlistFile, leftOutText(plan.leftOut)));
    if (plan.stations.isEmpty())
        throw Error(
            QCoreApplication::translate("PlaylistImport", "%1 holds no station").arg(playlistFile));
    return plan;
}

ImportPlan planImport(const QList<PlaylistEntry>& entries, const QString& folder,
                      const std::atomic<bool>* cancelled)
{
    ImportPlan plan;
    DistinctNames names;
    for (const PlaylistEntry& entry : entries) {
        if (cancelled && *cancelled)
            break;
        const QList<QUrl> addresses = stationAddresses(entry);
        if (addresses.isEmpty()) {
            ++plan.leftOut;
            continue;
        }
        // The first address that may be a station's names it where the entry has no title.
        const QString name = names.take(stationNameFor({addresses[0], entry.title}));
        plan.stations.append({name, addresses[0].toString(),
                              addresses.value(1, addresses[0]).toString(),
                              entryKind(stationPath(folder, name)) != EntryKind::Missing});
    }
    return plan;
}

int writeImport(const ImportPlan& plan, const QString& folder, bool replaceExisting,
                const std::function<bool(int done)>& goOn)
{
    int written = 0;
    int done = 0;
    for (const ImportedStation& station : plan.stations) {
        if (goOn && !goOn(done++))
            break;
        const QByteArray path = stationPath(folder, station.name);
        // One that came meanwhile is no more replaced than one the user was told of.
        if (entryKind(path) != EntryKind::Missing && !(station.exists && replaceExisting))
            continue;
        writeStation(path, {station.name, station.fallback, station.address});
        ++written;
    }
    return written;
}

} // namespace wavelark
