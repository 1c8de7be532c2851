// When the player says it plays, the sink plays: streams served at a chosen pace, the sound
// recorded at a null sink and the player's news marked on the same recording.
#include "playback/gst_media_player.h"
#include "playback/playbin_engine.h"
#include "tests/playback/sound_fixtures.h"

#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace wavelark::test {
namespace {

constexpr double AudibleRms = 0.01;
// The recording and its marks may be off by a few windows on a busy machine.
constexpr int StartLagMs = 250;
constexpr int GapMs = 150;

bool audible(double level)
{
    return level > AudibleRms;
}

bool isPlaying(const QString& status)
{
    return status.startsWith(QStringLiteral("Playing"));
}

struct Mark
{
    int window;
    QString status;
};

// Every stretch the status says "Playing": sound within StartLagMs of its start, then no gap
// until it ends. Each fault as text, empty when there is none.
std::string silencesUnderPlaying(const std::vector<Mark>& marks, const std::vector<double>& levels)
{
    std::string faults;
    const int size = static_cast<int>(levels.size());
    for (size_t i = 0; i < marks.size(); ++i) {
        if (!isPlaying(marks[i].status))
            continue;
        const int from = marks[i].window;
        const int to = i + 1 < marks.size() ? marks[i + 1].window : size;
        int heard = from;
        while (heard < to && !audible(levels[heard]))
            ++heard;
        const int lagMs = (heard - from) * MonitorRecording::WindowMs;
        const int gapMs = longestGapMs(levels, heard, to, audible);
        if (lagMs > StartLagMs || gapMs > GapMs)
            faults += "Playing at " + std::to_string(from * MonitorRecording::WindowMs) +
                      " ms: heard after " + std::to_string(lagMs) + " ms, then a gap of " +
                      std::to_string(gapMs) + " ms; ";
    }
    return faults;
}

std::string timeline(const std::vector<Mark>& marks)
{
    std::string text;
    for (const Mark& mark : marks)
        text += std::to_string(mark.window * MonitorRecording::WindowMs) + " ms " +
                mark.status.toStdString() + " | ";
    return text;
}

class BufferingTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { s_server = std::make_unique<StreamServer>(); }
    static void TearDownTestSuite() { s_server.reset(); }

    void SetUp() override
    {
        if (!soundServerGiven())
            GTEST_SKIP() << "PULSE_SERVER is not set: run through scripts/with-sound-server.sh";
        m_sink = std::make_unique<NullSink>();
    }

    static std::unique_ptr<StreamServer> s_server;
    std::unique_ptr<NullSink> m_sink;
};
std::unique_ptr<StreamServer> BufferingTest::s_server;

struct StreamCase
{
    const char* path;
    bool steady; // once playing, never buffering again
};

void PrintTo(const StreamCase& c, std::ostream* os)
{
    *os << c.path;
}

class StartTest : public BufferingTest, public testing::WithParamInterface<StreamCase>
{
};

// Streams whose first sound comes slowly, at its pace: FLAC at half its rate with no burst (its
// start runs the queue dry at once), MP3 just in time with no burst, and live HLS; and chained
// Ogg Opus, whose songs change every four seconds.
TEST_P(StartTest, NoSilenceUnderPlaying)
{
    GstMediaPlayer player;
    MonitorRecording recording(*m_sink);
    std::vector<Mark> marks;
    QObject::connect(&player, &MediaPlayer::statusChanged, [&](const QString& status) {
        marks.push_back({recording.mark(), status});
    });
    player.setUrl(s_server->url(QString::fromLatin1(GetParam().path)));
    ASSERT_TRUE(waitForStatus(player, isPlaying)) << timeline(marks);
    QTest::qWait(9000);
    const auto levels = recording.stop();
    EXPECT_EQ(silencesUnderPlaying(marks, levels), "") << timeline(marks);
    const auto playingSince = std::find_if(marks.begin(), marks.end(),
                                           [](const Mark& mark) { return isPlaying(mark.status); });
    const bool steady = std::all_of(playingSince, marks.end(),
                                    [](const Mark& mark) { return isPlaying(mark.status); });
    EXPECT_TRUE(steady || !GetParam().steady) << timeline(marks);
}

INSTANTIATE_TEST_SUITE_P(Streams, StartTest,
                         testing::Values(StreamCase{"/paced.flac?speed=0.5", false},
                                         StreamCase{"/paced.mp3", true},
                                         StreamCase{"/live.m3u8?start", true},
                                         StreamCase{"/chained.opus?burst=2", true}),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param.path + 1; *c && *c != '?'; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

struct StallCase
{
    const char* path;
    int stallSeconds;
};

void PrintTo(const StallCase& c, std::ostream* os)
{
    *os << c.path;
}

class StallEndTest : public BufferingTest, public testing::WithParamInterface<StallCase>
{
};

// The station sends nothing for a while, from StallAfterMs after the request, longer than the
// player holds: once it sends again, the player gathers its refill and is heard again within
// RecoveryMs, saying "Playing" only over sound. The station goes on in real time, so the first
// refill's second takes a second to come; an Opus station's sound comes a page at a time, about
// half a second here, so where the stall cut a page early on, the refill waits most of a page
// more (heard 1.51-1.57 s after the stall's end, against 0.57-0.90 s where it cut one late). A
// refill a page short waits another page. The bound leaves room for the sink's start on a loaded
// machine; the bench measures the time itself.
TEST_P(StallEndTest, SoundComesBackSoonAfterTheStall)
{
    constexpr int StallAfterMs = 3000;
    constexpr int RecoveryMs = 1800;
    GstMediaPlayer player;
    MonitorRecording recording(*m_sink);
    std::vector<Mark> marks;
    QObject::connect(&player, &MediaPlayer::statusChanged, [&](const QString& status) {
        marks.push_back({recording.mark(), status});
    });
    const int requested = recording.mark();
    player.setUrl(s_server->url(QString::fromLatin1(GetParam().path)));
    const int resumeMs = StallAfterMs + GetParam().stallSeconds * 1000;
    QTest::qWait(resumeMs + 4000);
    const auto levels = recording.stop();
    const int resumed = requested + resumeMs / MonitorRecording::WindowMs;
    int heard = resumed;
    while (heard < static_cast<int>(levels.size()) && !audible(levels[heard]))
        ++heard;
    EXPECT_LE((heard - resumed) * MonitorRecording::WindowMs, RecoveryMs) << timeline(marks);
    EXPECT_EQ(silencesUnderPlaying(marks, levels), "") << timeline(marks);
    ASSERT_FALSE(marks.empty());
    EXPECT_TRUE(isPlaying(marks.back().status)) << timeline(marks);
}

INSTANTIATE_TEST_SUITE_P(Streams, StallEndTest,
                         testing::Values(StallCase{"/paced.opus?burst=1&stall=4", 4},
                                         StallCase{"/paced.mp3?burst=1&stall=4", 4}),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param.path + 1; *c && *c != '?'; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// A link at half the stream's rate runs dry again and again; each refill gathers twice the
// last, so the stretches between drop-outs grow: 6 s, then 10 s, where a fixed second of refill
// dropped out every 6 s. Up to 8 s instead of 10, to keep the run short. The third drop-out
// comes about half a minute in, later on a loaded machine: it is waited for, not timed.
TEST_F(BufferingTest, RefillsGrowOnALinkTooSlow)
{
    using namespace std::chrono_literals;
    QElapsedTimer clock;
    std::vector<qint64> dropOuts;
    bool playing = false;
    PlaybinEngine engine(
        [&](const EngineEvent& event) {
            if (event.kind == EngineEvent::Kind::Buffering && playing)
                dropOuts.push_back(clock.elapsed());
            playing = event.kind == EngineEvent::Kind::Playing ||
                      (playing && event.kind == EngineEvent::Kind::Title);
        },
        {1s, 8s, 600s});
    clock.start();
    engine.start(QUrl(s_server->url(QStringLiteral("/paced.mp3?speed=0.5"))));
    const bool thirdCame = QTest::qWaitFor([&] { return dropOuts.size() >= 3; }, 90'000);
    std::string times;
    for (const qint64 ms : dropOuts)
        times += std::to_string(ms) + " ms ";
    ASSERT_TRUE(thirdCame) << times;
    EXPECT_GE(10 * (dropOuts[2] - dropOuts[1]), 13 * (dropOuts[1] - dropOuts[0])) << times;
}

} // namespace
} // namespace wavelark::test
