#pragma once

#include <QDateTime>
#include <QString>

namespace wavelark {

// The user's music folder: xdg-user-dir MUSIC, which Qt reads from user-dirs.dirs, else ~/Music.
QString standardMusicFolder();

// Where a station's recordings go: <music>/Wavelark/<station>, the station's name made safe as
// station files' names are.
QString recordingFolder(const QString& musicFolder, const QString& station);

// "<yyyy-mm-dd HH-MM-SS> <title>", the title made safe as station names are, cut to leave room
// for an extension; the station's name stands in for a stream without titles.
QString songFileName(const QString& title, const QString& station, const QDateTime& start);

} // namespace wavelark
