#include "stations/station_file.h"

#include "platform/ini_file.h"

namespace wavelark {

QString readStationKey(const QString& stationFile, const QString& key)
{
    return IniFile(stationFile).readString(StationKeys::Section, key, QString());
}

void writeStationKey(const QString& stationFile, const QString& key, const QString& value)
{
    IniFile(stationFile).writeString(StationKeys::Section, key, value);
}

} // namespace wavelark
