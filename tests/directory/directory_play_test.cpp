#include "directory/directory_client.h"
#include "directory/directory_play.h"
#include "playback/player_factory.h"
#include "radio/radio_core.h"
#include "tests/directory/directory_stand_in.h"
#include "tests/playback/sound_fixtures.h"
#include "tests/support/fake_player.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace wavelark;
using namespace wavelark::test;

namespace {

// The UUID comes from the bitrate: 128 gives uuid-128 and 64 gives uuid-64, so two entries of one
// bitrate would share a UUID. The name is the same for all entries, which makes them one station
// at several bitrates.
DirectoryStation entry(const QString& url, const QString& listedUrl, int bitrate = 128)
{
    DirectoryStation station;
    station.uuid = QString("uuid-%1").arg(bitrate);
    station.name = "Station";
    station.url = url;
    station.listedUrl = listedUrl;
    station.bitrate = bitrate;
    return station;
}

struct PlayCase
{
    const char* name;
    QString listedUrl;  // of the station played, whose resolved address is http://resolved
    QStringList events; // what happens after Play, in order
    QStringList tuned;  // the addresses the player was given
    int clicks;
};

void PrintTo(const PlayCase& c, std::ostream* out)
{
    *out << c.name;
}

// The decisions on a player that a test moves on; the real one follows below.
class DirectoryPlayDecisions : public testing::TestWithParam<PlayCase>
{
protected:
    // Turns one word of a case into a player state or a call on the radio. An unknown word fails
    // the test, so a misspelt event cannot pass as one without effect.
    void happen(const QString& event)
    {
        if (event == "fails")
            player.setState(PlayerState::Failed);
        else if (event == "plays")
            player.setState(PlayerState::Playing);
        else if (event == "drops")
            player.setState(PlayerState::WaitingToReconnect);
        else if (event == "stop")
            radio.stop();
        else if (event == "start radio")
            radio.resume();
        else if (event == "other tune")
            radio.tuneStation("Other", "http://other", "http://other");
        else if (event == "low quality")
            setLowQuality();
        else
            FAIL() << event.toStdString();
        // The listed address is tuned from the event loop.
        QTest::qWait(0);
    }

    // The setting is written first and then read again by the radio; without the reload the radio
    // would not be told of the change.
    void setLowQuality()
    {
        SettingsAccess access(settings);
        access.openKey();
        access.writeString(SettingsValues::StreamQuality, "Low");
        radio.reloadQualitySetting();
    }

    QStringList tuned() const
    {
        QStringList urls;
        for (const QString& call : player.calls()) {
            if (call.startsWith("setUrl "))
                urls << call.mid(7);
        }
        return urls;
    }

    // The order matters: settings and radio are built from the members above them, and play's
    // callback writes to clicks, which therefore has to be declared before play and outlive it.
    TempFolder folder;
    SettingsLocation settings{folder.filePath("Wavelark.conf")};
    FakePlayer player;
    RadioCore radio{folder.filePath("wavelark"), settings, player};
    QStringList clicks;
    DirectoryPlay play{radio, [this](const QString& uuid) { clicks << uuid; }};
};

TEST_P(DirectoryPlayDecisions, ResolvedFirstListedOnFailureAndOneClickOnceItPlays)
{
    const PlayCase& c = GetParam();
    // Low quality counts only if it is set before play() chooses among the listed stations. As a
    // first event it is applied here, and the loop below starts one event later.
    if (c.events.value(0) == "low quality")
        setLowQuality();
    const QList<DirectoryStation> listed = {entry("http://resolved", c.listedUrl),
                                            entry("http://resolved-64", "http://listed-64", 64)};
    play.play(listed[0], listed);
    for (const QString& event : c.events.mid(c.events.value(0) == "low quality" ? 1 : 0))
        happen(event);
    EXPECT_EQ(tuned(), c.tuned);
    // QStringList(n, text) is a list of n copies, so a count of 0 demands that nothing was
    // reported. The UUID is that of the station passed to play(), in the low quality case too,
    // where the address tuned is that of the 64 entry.
    EXPECT_EQ(clicks, QStringList(c.clicks, "uuid-128"));
}

// The function at the end names each test after its case, so the names have to be unique and
// consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DirectoryPlayDecisions,
    testing::Values(
        PlayCase{"plays", "http://listed", {"plays"}, {"http://resolved"}, 1},
        PlayCase{"fails_then_the_listed_plays",
                 "http://listed",
                 {"fails", "plays"},
                 {"http://resolved", "http://listed"},
                 1},
        PlayCase{"both_fail",
                 "http://listed",
                 {"fails", "fails"},
                 {"http://resolved", "http://listed"},
                 0},
        PlayCase{"no_listed_address", "", {"fails"}, {"http://resolved"}, 0},
        // A drop and the reconnect are the same play.
        PlayCase{"counted_once", "", {"plays", "drops", "plays"}, {"http://resolved"}, 1},
        // Stopped before it played: a later start is the user's own, not the directory's.
        PlayCase{"stopped_first",
                 "http://listed",
                 {"stop", "start radio", "plays"},
                 {"http://resolved"},
                 0},
        PlayCase{"another_tune_first_then_it_plays",
                 "http://listed",
                 {"other tune", "plays"},
                 {"http://resolved", "http://other"},
                 0},
        PlayCase{"another_tune_first_then_it_fails",
                 "http://listed",
                 {"other tune", "fails"},
                 {"http://resolved", "http://other"},
                 0},
        // Low quality: the lower bitrate's listed address follows its resolved one.
        PlayCase{"low_quality",
                 "http://listed",
                 {"low quality", "fails", "plays"},
                 {"http://resolved-64", "http://listed-64"},
                 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole way on the real player: the directory's stand-in lists the stations of a local stream
// server, whose /missing.mp3 answers 404.
TEST(DirectoryPlaySound, AMissingResolvedAddressGivesWayToTheListedOneWhichIsCounted)
{
    if (!soundServerGiven())
        GTEST_SKIP() << "PULSE_SERVER is not set: run through scripts/with-sound-server.sh";
    NullSink sink;
    StreamServer streams;
    // The catalogue's addresses are built on the stream server's, so that server has to be running
    // first.
    DirectoryStandIn standIn(streams.url({}));
    DirectoryClient client;
    client.setServer(standIn.address());
    // The spy is connected before the search starts, so that the signal cannot be missed.
    QSignalSpy found(&client, &DirectoryClient::searchFinished);
    client.search({"fallback", {}, {}, 0});
    ASSERT_TRUE(found.wait(20000));
    const auto stations = found[0][1].value<QList<DirectoryStation>>();
    // The indexes 0 and 2 used below rely on this size.
    ASSERT_EQ(stations.size(), 4);

    TempFolder folder;
    SettingsLocation settings{folder.filePath("Wavelark.conf")};
    const std::unique_ptr<MediaPlayer> player = makeMediaPlayer();
    RadioCore radio(folder.filePath("wavelark"), settings, *player);
    DirectoryPlay play(radio, [&client](const QString& uuid) { client.countClick(uuid); });
    const auto clicks = [&standIn](const DirectoryStation& station) {
        return standIn.pathsStartingWith("/json/url/" + station.uuid).size();
    };

    play.play(stations[0], stations);
    ASSERT_TRUE(QTest::qWaitFor([&] { return clicks(stations[0]) == 1; }, 30000))
        << player->status().toStdString();
    EXPECT_EQ(player->url(), streams.url("/tone.mp3"));
    EXPECT_EQ(player->state(), PlayerState::Playing);

    // Both addresses missing: it gives up, and nothing is counted.
    play.play(stations[2], stations);
    // The state alone would not do: the resolved address fails first, and only the failure at
    // /missing.mp3, the listed address, ends the attempt.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return player->url() == streams.url("/missing.mp3") &&
                   player->state() == PlayerState::Failed;
        },
        30000))
        << player->status().toStdString();
    // Leaves time for a wrongly sent click to arrive before the count is taken.
    QTest::qWait(500);
    EXPECT_EQ(clicks(stations[2]), 0);
    radio.stop();
}

} // namespace
