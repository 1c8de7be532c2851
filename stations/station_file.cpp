/*
 * Reads and writes keys of a station file in its one section, with a new IniFile for each call.
 */
#include "stations/station_file.h"

#include "platform/ini_file.h"

namespace wavelark {

QString readStationKey(const QByteArray& stationFile, const QString& key)
{
    return IniFile(stationFile).readString(StationKeys::Section, key, QString());
}

QStringList readStationKeys(const QByteArray& stationFile, const QStringList& keys)
{
    // The catalogue picks the values by their keys' positions.
    return IniFile(stationFile).readStrings(StationKeys::Section, keys);
}

void writeStationKey(const QByteArray& stationFile, const QString& key, const QString& value)
{
    IniFile(stationFile).writeString(StationKeys::Section, key, value);
}

} // namespace wavelark
