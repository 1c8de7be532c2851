/*
 * Turns what is playing into the MPRIS metadata map and works out which station row a step leads
 * to. These are plain functions without shared state, so the result depends on the arguments
 * alone.
 */
#include "mpris/track_metadata.h"

#include <QDBusObjectPath>
#include <QStringList>

namespace wavelark {

namespace {

const QString NoTrack = QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");
const QString StationTracks = QStringLiteral("/com/quillmoor/Wavelark/station/");
// Shoutcast and Icecast titles mostly follow this form; a dash without spaces is part of a name.
const QString ArtistSeparator = QStringLiteral(" - ");

// FNV-1a over the UTF-8 bytes: unlike qHash it has no per-process seed.
quint64 stableHash(const QString& text)
{
    quint64 hash = 14695981039346656037ULL;
    for (const char byte : text.toUtf8()) {
        // Without the cast, a byte above 127 would be sign-extended where char is signed, and the
        // hash would differ between platforms.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 1099511628211ULL;
    }
    return hash;
}

} // namespace

QString stationTrackId(const QString& station)
{
    // Hashed because an object path allows just ASCII letters, digits and underscores between
    // slashes. Zero padding keeps 16 hex digits: 0x1f ends in 000000000000001f.
    return StationTracks + QStringLiteral("%1").arg(stableHash(station), 16, 16, QLatin1Char('0'));
}

QVariantMap trackMetadata(const NowPlaying& playing)
{
    if (!playing.tuned)
        return {{QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(NoTrack))}};
    QVariantMap metadata{
        {QStringLiteral("mpris:trackid"),
         QVariant::fromValue(QDBusObjectPath(stationTrackId(playing.station)))},
        {QStringLiteral("xesam:album"), playing.station},
        {QStringLiteral("xesam:url"), playing.url},
    };
    QString title = playing.streamTitle.trimmed();
    const qsizetype separator = title.indexOf(ArtistSeparator);
    // Splits at the first separator if text follows it: "A - B - C" gives artist "A" and title "B
    // - C".
    if (separator > 0 && separator + ArtistSeparator.size() < title.size()) {
        metadata.insert(QStringLiteral("xesam:artist"),
                        QStringList{title.left(separator).trimmed()});
        title = title.mid(separator + ArtistSeparator.size()).trimmed();
    }
    metadata.insert(QStringLiteral("xesam:title"), title.isEmpty() ? playing.station : title);
    return metadata;
}

int neighbourRow(int selected, int count, int step)
{
    if (count <= 0)
        return -1;
    if (selected < 0 || selected >= count)
        return step > 0 ? 0 : count - 1;
    // Adding count mends C++'s negative remainder: from row 0 of 5, step -1 gives -1, then 4.
    return ((selected + step) % count + count) % count;
}

} // namespace wavelark
