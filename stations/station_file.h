#pragma once

#include <QByteArray>
#include <QString>

namespace wavelark {

// One station: an INI file with the section "Wavelark" and the keys Name, LowURL and HighURL.
namespace StationKeys {
inline const QString Section = QStringLiteral("Wavelark");
inline const QString Name = QStringLiteral("Name");
inline const QString LowUrl = QStringLiteral("LowURL");
inline const QString HighUrl = QStringLiteral("HighURL");
} // namespace StationKeys

inline const QString StationExtension = QStringLiteral(".station");

// A station file's path is kept in the bytes the folder listing gave (see TFindFile).
// Reading never fails: a missing file, section or key reads as the empty text.
QString readStationKey(const QByteArray& stationFile, const QString& key);
// Throws Error("Unable to write to <path>") when the write is refused.
void writeStationKey(const QByteArray& stationFile, const QString& key, const QString& value);

} // namespace wavelark
