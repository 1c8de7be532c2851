#include "directory/station_from_directory.h"

#include <QFileInfo>

namespace wavelark {

Station stationFromDirectory(const DirectoryStation& entry, const QList<DirectoryStation>& listed)
{
    return {stationNameFor(entry.name), lowQualityAddress(entry, listed), entry.url,
            entry.icon.toString(QUrl::FullyEncoded)};
}

bool addStation(const QString& folder, const Station& station,
                const std::function<bool(const QString& fileName)>& mayReplace)
{
    const std::optional<QString> fileName = stationFileName(station.name);
    // Made by stationNameFor, the name holds no slash, and the directory's hold no NUL.
    Q_ASSERT(fileName);
    // A link counts as there, even one that leads nowhere.
    const QFileInfo there(folder + *fileName);
    if ((there.exists() || there.isSymLink()) && !mayReplace(*fileName))
        return false;
    createStation(folder, station);
    return true;
}

} // namespace wavelark
