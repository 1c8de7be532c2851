/*
 * Checks how the state of what is playing becomes MPRIS metadata, how a station name becomes a
 * track id, and how a step through the list picks a row. Each metadata map is flattened to one
 * line of text and compared whole, so a missing or extra key fails a case just as a wrong value
 * does. The three tests share no state and need neither a bus nor a player.
 */
#include "mpris/track_metadata.h"
#include "tests/support/printers.h"

#include <QDBusObjectPath>
#include <QStringList>
#include <gtest/gtest.h>

using namespace wavelark;

namespace {

// QVariantMap iterates in key order, so the text is the same on each run and the expected strings
// list their keys alphabetically. The brackets show that the artist is a list of strings, as MPRIS
// requires, and not a plain string.
QString describe(const QVariantMap& metadata)
{
    QStringList parts;
    for (auto it = metadata.begin(); it != metadata.end(); ++it) {
        const QVariant& value = it.value();
        QString text = value.toString();
        if (value.metaType() == QMetaType::fromType<QDBusObjectPath>())
            text = value.value<QDBusObjectPath>().path();
        else if (value.metaType() == QMetaType::fromType<QStringList>())
            text = "[" + value.toStringList().join('|') + "]";
        parts << it.key() + "=" + text;
    }
    return parts.join("; ");
}

TEST(TrackMetadata, NamesTheStationAndSplitsTheStreamTitle)
{
    const QString jazz = stationTrackId("Jazz");
    struct Case
    {
        NowPlaying playing;
        QString expected;
    };
    // The title is split at the first " - ": "A - B - C" gives artist A and title "B - C". "Jay-Z"
    // has no blanks around its hyphen and stays whole, and so does a title with nothing on one
    // side of the separator.
    const Case cases[] = {
        {{}, "mpris:trackid=/org/mpris/MediaPlayer2/TrackList/NoTrack"},
        {{true, "Jazz", "", "http://a/j"},
         "mpris:trackid=" + jazz + "; xesam:album=Jazz; xesam:title=Jazz; xesam:url=http://a/j"},
        {{true, "Jazz", "Morning Show", "http://a/j"},
         "mpris:trackid=" + jazz +
             "; xesam:album=Jazz; xesam:title=Morning Show; xesam:url=http://a/j"},
        {{true, "Jazz", "Miles Davis - So What", "http://a/j"},
         "mpris:trackid=" + jazz +
             "; xesam:album=Jazz; xesam:artist=[Miles Davis]; xesam:title=So What; "
             "xesam:url=http://a/j"},
        {{true, "Jazz", "A - B - C", ""},
         "mpris:trackid=" + jazz +
             "; xesam:album=Jazz; xesam:artist=[A]; xesam:title=B - C; "
             "xesam:url="},
        {{true, "Jazz", "Jay-Z", ""},
         "mpris:trackid=" + jazz + "; xesam:album=Jazz; xesam:title=Jay-Z; xesam:url="},
        {{true, "Jazz", " - Intro", ""},
         "mpris:trackid=" + jazz + "; xesam:album=Jazz; xesam:title=- Intro; xesam:url="},
        {{true, "Jazz", "Outro - ", ""},
         "mpris:trackid=" + jazz + "; xesam:album=Jazz; xesam:title=Outro -; xesam:url="},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(trackMetadata(c.playing)), c.expected)
            << c.playing.streamTitle.toStdString();
}

TEST(TrackMetadata, TrackIdIsAStablePathPerStation)
{
    // Fixed across runs and builds: clients may keep it.
    EXPECT_EQ(stationTrackId("Jazz"), "/com/quillmoor/Wavelark/station/c2d897ea5bb9d6d0");
    EXPECT_NE(stationTrackId("Jazz"), stationTrackId("Rock"));
    EXPECT_NE(stationTrackId(""), stationTrackId("Caf\u00e9"));
}

TEST(TrackMetadata, NeighbourRowWrapsAroundTheList)
{
    struct Case
    {
        int selected, count, step, expected;
    };
    // A selection of -1 means no row: a step forward then gives row 0, a step back the last one, 2
    // of 3. An empty list gives -1 both ways, and a selection past the end (5 of 3) restarts at 0.
    const Case cases[] = {
        {-1, 3, 1, 0},  {-1, 3, -1, 2},  {0, 3, 1, 1}, {2, 3, 1, 0},
        {0, 3, -1, 2},  {1, 3, -1, 0},   {0, 1, 1, 0}, {0, 1, -1, 0},
        {-1, 0, 1, -1}, {-1, 0, -1, -1}, {5, 3, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(neighbourRow(c.selected, c.count, c.step), c.expected)
            << c.selected << " of " << c.count << " step " << c.step;
}

} // namespace
