#pragma once

#include <QString>
#include <QVariantMap>

namespace wavelark {

// What a media-player client is told plays.
struct NowPlaying
{
    bool tuned = false;
    QString station;
    QString streamTitle;
    QString url;

    bool operator==(const NowPlaying&) const = default;
};

// The MPRIS metadata map: a track id per station, stable across runs; the stream's title, split
// into artist and title where it reads "Artist - Title"; the station's name as the album.
QVariantMap trackMetadata(const NowPlaying& playing);

// The object path that names a station's track; the same name gives the same path in every run.
QString stationTrackId(const QString& station);

// The row that Next (step 1) or Previous (step -1) tunes, wrapping around the list; from no
// selection, Next goes to the first row and Previous to the last. -1 for an empty list.
int neighbourRow(int selected, int count, int step);

} // namespace wavelark
