#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

namespace wavelark {

// One entry of a playlist: where it plays from, and its title where the list gives one
// (PLS TitleN, M3U #EXTINF, an XSPF track's title, an ASX entry's TITLE).
struct PlaylistEntry
{
    PlaylistEntry(QUrl address = {}, QString title = {}, QList<QUrl> fallbacks = {})
        : address(std::move(address)), title(std::move(title)), fallbacks(std::move(fallbacks))
    {
    }

    QUrl address;
    QString title;
    // Further addresses of the same station, in the order to try them (an ASX entry's REFs).
    QList<QUrl> fallbacks;

    bool operator==(const PlaylistEntry&) const = default;
};

// Whether an address names a playlist file by its extension (.pls, .m3u, .asx, .xspf and the
// Windows Media variants). HLS (.m3u8) is a stream, not a list of streams.
bool hasPlaylistExtension(const QUrl& url);

// The entries of a PLS, M3U, ASX or XSPF playlist in order, resolved against the address it
// came from. The format is told by the content, since servers label playlists loosely.
// Nothing when the content is no playlist (audio, an HLS index, some other text); an empty
// list when it is a playlist without entries.
std::optional<QList<PlaylistEntry>> parsePlaylistEntries(QByteArrayView content, const QUrl& base);
// The same entries' addresses only.
std::optional<QList<QUrl>> parsePlaylist(QByteArrayView content, const QUrl& base);

} // namespace wavelark
