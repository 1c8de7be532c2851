/*
 * Turns a directory entry into the addresses to tune and into a station file. stationFromDirectory
 * builds on the resolved half of tuneFromDirectory, and addStation writes a finished station to
 * the folder.
 */
#include "directory/station_from_directory.h"

#include <QFileInfo>

namespace wavelark {

namespace {

// An empty listedUrl means the directory lists no other stream address, so `url` stands for both.
QString listedAddress(const DirectoryStation& entry)
{
    return entry.listedUrl.isEmpty() ? entry.url : entry.listedUrl;
}

} // namespace

DirectoryTune tuneFromDirectory(const DirectoryStation& entry,
                                const QList<DirectoryStation>& listed)
{
    const QString name = stationNameFor(entry.name);
    const DirectoryStation& low = lowQualityEntry(entry, listed);
    const QString icon = entry.icon.toString(QUrl::FullyEncoded);
    return {{name, low.url, entry.url, icon},
            {name, listedAddress(low), listedAddress(entry), icon}};
}

Station stationFromDirectory(const DirectoryStation& entry, const QList<DirectoryStation>& listed)
{
    Station station = tuneFromDirectory(entry, listed).resolved;
    // Equal addresses usually mean that no lower bitrate was found. If the entry has no separate
    // listed address either, both qualities stay the same.
    if (station.lowUrl == station.highUrl)
        station.lowUrl = listedAddress(entry);
    return station;
}

bool addStation(const QString& folder, const Station& station,
                const std::function<bool(const QString& fileName)>& mayReplace)
{
    const std::optional<QString> fileName = stationFileName(station.name);
    // Made by stationNameFor, the name holds no slash, and the directory's hold no NUL.
    Q_ASSERT(fileName);
    // A link counts as there, even one that leads nowhere.
    const QFileInfo there(folder + *fileName);
    // mayReplace is asked only when the name is taken; a new name is written without a question.
    if ((there.exists() || there.isSymLink()) && !mayReplace(*fileName))
        return false;
    createStation(folder, station);
    return true;
}

} // namespace wavelark
