#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace wavelark {

// One station: an INI file with the section "Wavelark" and the keys Name, LowURL and HighURL,
// and where the station has an icon, Icon with the icon's address; readers that know only the
// first three pass over it.
namespace StationKeys {
inline const QString Section = QStringLiteral("Wavelark");
inline const QString Name = QStringLiteral("Name");
inline const QString LowUrl = QStringLiteral("LowURL");
inline const QString HighUrl = QStringLiteral("HighURL");
inline const QString Icon = QStringLiteral("Icon");
} // namespace StationKeys

inline const QString StationExtension = QStringLiteral(".station");

// A station file's path is kept in the bytes the folder listing gave (see TFindFile).
// Reading never fails: a missing file, section or key reads as the empty text.
QString readStationKey(const QByteArray& stationFile, const QString& key);
// The keys' values from one reading of the file, in the order asked.
QStringList readStationKeys(const QByteArray& stationFile, const QStringList& keys);
// Throws Error("Unable to write to <path>") when the write is refused.
void writeStationKey(const QByteArray& stationFile, const QString& key, const QString& value);

} // namespace wavelark
