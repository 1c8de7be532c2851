#pragma once

#include "playlists/playlist_parser.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <atomic>
#include <functional>

namespace wavelark {

// One station file an import writes: <name>.station with Name = name, HighURL = the entry's
// address, LowURL = the first address to fall back on (an ASX entry's second REF), else the
// same. A station file holds two addresses: further ones are not kept.
struct ImportedStation
{
    QString name;
    QString address;
    QString fallback;
    bool exists = false; // the folder holds something of that file name already

    bool operator==(const ImportedStation&) const = default;
};

struct ImportPlan
{
    QList<ImportedStation> stations;
    int leftOut = 0; // entries with no address a station may have
};

// The most an import reads: far above any station list that a player exports.
inline constexpr qsizetype MaxPlaylistBytes = 4 * 1024 * 1024;
inline constexpr int MaxPlaylistEntries = 10'000;

// The kinds of playlist that players export station lists in, by file name suffix.
inline const QStringList PlaylistSuffixes = {
    QStringLiteral("pls"),  QStringLiteral("m3u"), QStringLiteral("m3u8"),
    QStringLiteral("xspf"), QStringLiteral("asx"),
};
bool isPlaylistFileName(const QString& fileName);

// A station's name from the entry's title, else from its address, as a station file's name can
// hold it and its Name key reads it back: one line, no slashes, no enclosing quotes.
QString stationNameFor(const PlaylistEntry& entry);

// "1 entry left out, not a stream address or a file", or the count of them.
QString leftOutText(int count);

// The stations of a playlist file for the program folder (ending in '/'). Throws Error when
// the file cannot be read, is larger than MaxPlaylistBytes or holds more than
// MaxPlaylistEntries, is no playlist or holds no station. Network streams and the paths of
// regular files make stations; the rest (devices, FIFOs, sockets, folders) is counted as left
// out. Set from another thread, `cancelled` ends the plan early.
ImportPlan planImport(const QString& playlistFile, const QString& folder,
                      const std::atomic<bool>* cancelled = nullptr);
// The same for entries already read. Names within one import are made distinct.
ImportPlan planImport(const QList<PlaylistEntry>& entries, const QString& folder,
                      const std::atomic<bool>* cancelled = nullptr);

// Writes the planned stations; a file that exists is replaced only when the plan saw it and the
// user chose to. Before each station goOn, when given, is told how many are done and ends the
// writing by returning false. Returns how many were written; throws Error("Unable to write to
// <path>") at the first refused write, leaving the ones before it written.
int writeImport(const ImportPlan& plan, const QString& folder, bool replaceExisting,
                const std::function<bool(int done)>& goOn = {});

} // namespace wavelark
