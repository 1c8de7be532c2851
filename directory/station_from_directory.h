#pragma once

#include "directory/directory_station.h"
#include "stations/station_folder.h"

#include <functional>

namespace wavelark {

// The station a directory entry becomes: its name as the station folder names stations (slashes
// made dashes, cut to fit a file name), since a station file is named after its station; the
// resolved address as the high quality; as the low quality, the same station listed at a lower
// bitrate, if any; its icon's address, an empty one for none, so that a station file it
// replaces keeps no icon of another station.
Station stationFromDirectory(const DirectoryStation& entry, const QList<DirectoryStation>& listed);

// Writes the station into the program folder under its own name. A file of that name is another
// station's: it is replaced only when mayReplace, asked with the file's name, says so. Returns
// whether the station was written; throws Error where a write is refused.
bool addStation(const QString& folder, const Station& station,
                const std::function<bool(const QString& fileName)>& mayReplace);

} // namespace wavelark
