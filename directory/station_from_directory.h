#pragma once

#include "directory/directory_station.h"
#include "stations/station_folder.h"

#include <functional>

namespace wavelark {

// What Play tunes for a directory entry: its resolved addresses, and those the directory lists,
// tried when the resolved one fails. Named as the station folder names stations (slashes made
// dashes, cut to fit a file name), since an added station's file is named after it; the entry's
// address as the high quality; as the low quality, the same station listed at a lower bitrate,
// if any, else the entry's own address.
struct DirectoryTune
{
    Station resolved;
    Station listed; // the same as `resolved` where the directory lists no other address
};
DirectoryTune tuneFromDirectory(const DirectoryStation& entry,
                                const QList<DirectoryStation>& listed);

// The station file a directory entry becomes: a file has no room for a third address, so where
// the directory lists the station at no lower bitrate, its low quality is the listed address in
// place of a copy of the resolved one; the same station, another way in. Its icon's address is
// empty for none, so that a station file it replaces keeps no icon of another station.
Station stationFromDirectory(const DirectoryStation& entry, const QList<DirectoryStation>& listed);

// Writes the station into the program folder under its own name. A file of that name is another
// station's: it is replaced only when mayReplace, asked with the file's name, says so. Returns
// whether the station was written; throws Error where a write is refused.
bool addStation(const QString& folder, const Station& station,
                const std::function<bool(const QString& fileName)>& mayReplace);

} // namespace wavelark
