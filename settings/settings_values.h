#pragma once

#include <QString>
#include <optional>

namespace wavelark {

// The values of the settings key, with their stored text forms. Comparisons of stored texts
// are exact and case-sensitive.
namespace SettingsValues {
inline const QString KeyPath = QStringLiteral("SOFTWARE\\Quillmoor\\Wavelark\\");
inline const QString Volume = QStringLiteral("Volume");
inline const QString StartMinimized = QStringLiteral("Start Minimized");
inline const QString StreamQuality = QStringLiteral("Stream Quality");
inline const QString MsnSongInformations = QStringLiteral("MSN Song Informations");
inline const QString Language = QStringLiteral("Language");
inline const QString StartupChannel = QStringLiteral("Startup Channel");
inline const QString WavelarkPath = QStringLiteral("Wavelark Path");
// The maker's web server, for the update check; unset, the built-in one.
inline const QString UpdateServer = QStringLiteral("Update Server");
// The station directory's address (scheme, host and optional port); empty: its mirrors.
inline const QString DirectoryServer = QStringLiteral("Directory Server");
// A switch: each new stream title shows a desktop notification.
inline const QString NotifyNewTitles = QStringLiteral("Notify New Titles");
// The alarm: "HH:MM", the digits of its days (Monday = 1), a station's name, 0..100, a switch.
inline const QString AlarmTime = QStringLiteral("Alarm Time");
inline const QString AlarmDays = QStringLiteral("Alarm Days");
inline const QString AlarmStation = QStringLiteral("Alarm Station");
inline const QString AlarmVolume = QStringLiteral("Alarm Volume");
inline const QString AlarmEnabled = QStringLiteral("Alarm Enabled");
} // namespace SettingsValues

// The stored texts of the stream quality.
namespace StreamQualities {
inline const QString High = QStringLiteral("High");
inline const QString Low = QStringLiteral("Low");
} // namespace StreamQualities

// A switch is stored as "True" or "False".
inline QString switchText(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

// Only exactly "True" counts as on.
inline bool isOn(const QString& stored)
{
    return stored == switchText(true);
}

// Only exactly "Low" selects the low-quality address.
inline bool selectsLowQuality(const QString& stored)
{
    return stored == StreamQualities::Low;
}

// A stored volume: decimal text with an optional sign, a 32-bit whole number. Anything else,
// the empty text of a value never stored included, is no number.
std::optional<qint32> parseStoredVolume(const QString& stored);

// The volume bar's position before the stored volume is loaded, and for a volume never stored,
// so that a first start does not come up muted.
inline constexpr int InitialVolumePosition = 5;

// The volume bar's position for a stored volume: the number divided by 10, truncated toward
// zero, clamped to the bar's range. No number leaves the bar at its initial position.
int volumeBarPosition(const std::optional<qint32>& storedVolume);

} // namespace wavelark
