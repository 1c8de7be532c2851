#pragma once

#include "playlists/playlist_parser.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace wavelark {

// One station file an import writes: <name>.station with Name = name and both addresses the
// entry's.
struct ImportedStation
{
    QString name;
    QString address;
    bool exists = false; // the folder holds something of that file name already

    bool operator==(const ImportedStation&) const = default;
};

struct ImportPlan
{
    QList<ImportedStation> stations;
    int leftOut = 0; // entries whose address no station may have
};

// The kinds of playlist that players export station lists in, by file name suffix.
inline const QStringList PlaylistSuffixes = {
    QStringLiteral("pls"),  QStringLiteral("m3u"), QStringLiteral("m3u8"),
    QStringLiteral("xspf"), QStringLiteral("asx"),
};
bool isPlaylistFileName(const QString& fileName);

// A station's name from the entry's title, else from its address, as a station file's name can
// hold it and its Name key reads it back: one line, no slashes, no enclosing quotes.
QString stationNameFor(const PlaylistEntry& entry);

// "1 entry left out, not a stream address", "2 entries left out, not stream addresses".
QString leftOutText(int count);

// The stations of a playlist file for the program folder (ending in '/'). Throws Error when
// the file cannot be read, is no playlist or holds no station.
ImportPlan planImport(const QString& playlistFile, const QString& folder);
// The same for entries already read. Names within one import are made distinct.
ImportPlan planImport(const QList<PlaylistEntry>& entries, const QString& folder);

// Writes the planned stations; a file that exists is replaced only when the plan saw it and the
// user chose to. Returns how many were written; throws Error("Unable to write to <path>") at
// the first refused write, leaving the ones before it written.
int writeImport(const ImportPlan& plan, const QString& folder, bool replaceExisting);

} // namespace wavelark
