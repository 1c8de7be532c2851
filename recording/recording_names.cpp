#include "recording/recording_names.h"

#include "stations/station_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace wavelark {

QString standardMusicFolder()
{
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    return music.isEmpty() ? QDir::home().filePath(QStringLiteral("Music")) : music;
}

QString recordingFolder(const QString& musicFolder, const QString& station)
{
    return QDir(musicFolder).filePath(QStringLiteral("Wavelark/") + stationNameFor(station));
}

// The stamp goes on as the suffix the station rule leaves room for, then to the front.
QString songFileName(const QString& title, const QString& station, const QDateTime& start)
{
    const QString stamp = start.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")) + QLatin1Char(' ');
    const QString fitted =
        fittedStationName(stationNameFor(title.isEmpty() ? station : title), stamp);
    return stamp + fitted.chopped(stamp.size());
}

} // namespace wavelark
