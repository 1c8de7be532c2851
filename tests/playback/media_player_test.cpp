// The GStreamer player against a local radio server and a real PulseAudio null sink.
#include "platform/error.h"
#include "playback/gst_media_player.h"
#include "playback/playbin_engine.h"
#include "tests/playback/sound_fixtures.h"
#include "tests/support/printers.h"

#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <algorithm>
#include <cctype>
#include <functional>
#include <gst/gst.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <vector>

namespace wavelark::test {
namespace {

// Sine at amplitude 0.5 and volume 50 (gain 0.125) records at RMS about 0.044; silence at 0.
constexpr double AudibleRms = 0.01;
constexpr double SilentRms = 0.0005;
constexpr int RecordMs = 1200;

// Readable test names from addresses: letters and digits kept, the rest made '_'.
std::string testName(const char* text)
{
    std::string name;
    for (const char* c = text; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name.empty() ? "empty" : name;
}

bool isPlaying(const QString& status)
{
    return status.startsWith(QStringLiteral("Playing"));
}

bool audible(double level)
{
    return level > AudibleRms;
}

bool silent(double level)
{
    return level < SilentRms;
}

// Takes connections, as the kernel does for a listening socket, and never says a word.
class SilentServer
{
public:
    SilentServer() { m_server.listen(QHostAddress::LocalHost); }
    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }

private:
    QTcpServer m_server;
};

// A station's server in trouble: it drops the first connection unanswered, then takes no more,
// its queue of connections full, so that a new one waits as on a lost network; once it
// recovers, it sends every request on to where the station plays.
class TroubledServer
{
public:
    explicit TroubledServer(const QString& target)
        : m_redirect("HTTP/1.0 302 Found\r\nLocation: " + target.toUtf8() + "\r\n\r\n")
    {
        m_server.setListenBacklogSize(0);
        m_server.listen(QHostAddress::LocalHost);
        // Connections are taken here one at a time: Qt's own loop would take the filler too.
        m_server.pauseAccepting();
        m_notifier =
            std::make_unique<QSocketNotifier>(m_server.socketDescriptor(), QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated,
                         [this] { takeConnection(); });
    }

    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }

    void recover()
    {
        m_recovered = true;
        takeConnection(); // the filler, which leaves room for the next
        m_notifier->setEnabled(true);
    }

private:
    void takeConnection()
    {
        const int descriptor = accept4(int(m_server.socketDescriptor()), nullptr, nullptr,
                                       SOCK_CLOEXEC | SOCK_NONBLOCK);
        auto socket = std::make_unique<QTcpSocket>();
        if (descriptor < 0 || !socket->setSocketDescriptor(descriptor))
            return;
        if (!m_recovered) {
            socket->abort();
            fillQueue();
            return;
        }
        QTcpSocket& connection = *socket;
        QObject::connect(&connection, &QTcpSocket::readyRead, [this, &connection] {
            connection.readAll();
            connection.write(m_redirect);
            connection.disconnectFromHost();
        });
        m_connections.push_back(std::move(socket));
    }

    // One connection that nobody takes fills a queue of length 0; the kernel drops the next.
    void fillQueue()
    {
        m_notifier->setEnabled(false);
        m_filler.connectToHost(QHostAddress::LocalHost, m_server.serverPort());
        m_filler.waitForConnected();
    }

    QByteArray m_redirect;
    QTcpServer m_server;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTcpSocket m_filler;
    std::vector<std::unique_ptr<QTcpSocket>> m_connections;
    bool m_recovered = false;
};

class PlayerTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { s_server = std::make_unique<StreamServer>(); }
    static void TearDownTestSuite() { s_server.reset(); }

    static std::unique_ptr<StreamServer> s_server;
    GstMediaPlayer m_player;
};
std::unique_ptr<StreamServer> PlayerTest::s_server;

// Cases that need a sound server to play into; CI runs them through with-sound-server.sh.
class SoundTest : public PlayerTest
{
protected:
    void SetUp() override
    {
        if (!soundServerGiven())
            GTEST_SKIP() << "PULSE_SERVER is not set: run through scripts/with-sound-server.sh";
        m_sink = std::make_unique<NullSink>();
    }

    void playUntilPlaying(const QString& url)
    {
        m_player.setUrl(url);
        ASSERT_TRUE(waitForStatus(m_player, isPlaying)) << m_player.status().toStdString();
    }

    std::unique_ptr<NullSink> m_sink;
};

TEST(PlayerWithoutAddressTest, StatusIsEmptyUntilAnAddressIsGiven)
{
    GstMediaPlayer player;
    player.stop();
    EXPECT_EQ(player.status(), QString());
    EXPECT_EQ(player.url(), QString());
    EXPECT_FALSE(player.isActive());
}

TEST(PlayerWithoutAddressTest, VolumeOutsideZeroToHundredThrows)
{
    GstMediaPlayer player;
    EXPECT_THROW(player.setVolume(-1), Error);
    EXPECT_THROW(player.setVolume(101), Error);
    EXPECT_NO_THROW(player.setVolume(0));
    EXPECT_NO_THROW(player.setVolume(100));
}

TEST_F(SoundTest, PlaysUntilStoppedThenIsSilent)
{
    playUntilPlaying(s_server->url(QStringLiteral("/tone.mp3")));
    EXPECT_GT(m_sink->recordRms(RecordMs), AudibleRms);
    EXPECT_TRUE(m_player.isActive());

    m_player.stop();
    EXPECT_EQ(m_player.status(), QStringLiteral("Stopped"));
    EXPECT_FALSE(m_player.isActive());
    EXPECT_LT(m_sink->recordRms(RecordMs), SilentRms);
    EXPECT_EQ(m_player.url(), s_server->url(QStringLiteral("/tone.mp3")));

    m_player.play();
    EXPECT_TRUE(m_player.isActive()) << "from the moment it connects";
    ASSERT_TRUE(waitForStatus(m_player, isPlaying)) << m_player.status().toStdString();
    EXPECT_GT(m_sink->recordRms(RecordMs), AudibleRms);
}

// More than the fifth of a second that a GStreamer sink asks of the sound server by default.
constexpr int LongBufferMs = 300;
// A gap of 60 ms holds at least five whole windows of the recording.
constexpr int GapMs = 50;

TEST_F(SoundTest, SoundServerHoldsALongStretchAndPlaysItWithoutGaps)
{
    m_player.setVolume(100);
    playUntilPlaying(s_server->url(QStringLiteral("/tone.mp3")));
    MonitorRecording recording(*m_sink);
    QTest::qWait(1000);
    const int from = recording.mark();
    if (!soundServerIsPipeWire())
        EXPECT_GT(mostBufferedByServerMs(10), LongBufferMs);
    else
        QTest::qWait(1000);
    QTest::qWait(4000);
    const auto levels = recording.stop();
    EXPECT_LT(longestGapMs(levels, from, static_cast<int>(levels.size()), audible), GapMs);
}

// What the listener does while the sound server holds its long stretch of the stream: done at
// the mark, heard within a small part of that stretch, and so until the end of the recording.
struct ActionCase
{
    const char* name;
    const char* stream;
    int volumeBefore;
    std::function<void(GstMediaPlayer&, const QString& otherStation)> act;
    bool audibleAfter;
};

void PrintTo(const ActionCase& c, std::ostream* os)
{
    *os << c.name;
}

// A change made ahead of the server's second would be heard only after most of it; the recorder
// and the marks may add a few tens of milliseconds on a busy machine.
constexpr int HeardAtOnceMs = 250;
constexpr int BeforeMs = 500;

class ActionTest : public SoundTest, public testing::WithParamInterface<ActionCase>
{
};

TEST_P(ActionTest, IsHeardAtOnce)
{
    const ActionCase& c = GetParam();
    SilentServer otherStation;
    m_player.setVolume(c.volumeBefore);
    playUntilPlaying(s_server->url(QString::fromLatin1(c.stream)));
    MonitorRecording recording(*m_sink);
    QTest::qWait(1000);
    const int done = recording.mark();
    c.act(m_player, otherStation.url(QStringLiteral("/radio.mp3")));
    QTest::qWait(800);
    const auto levels = recording.stop();

    const auto before = c.volumeBefore > 0 ? audible : silent;
    EXPECT_EQ(msUntilSettled(levels, done - BeforeMs / MonitorRecording::WindowMs, done, before), 0)
        << "before";
    const int after = msUntilSettled(levels, done, static_cast<int>(levels.size()),
                                     c.audibleAfter ? audible : silent);
    EXPECT_GE(after, 0) << "never settled";
    EXPECT_LE(after, HeardAtOnceMs);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ActionTest,
    testing::Values(ActionCase{"VolumeDown", "/tone.mp3", 100,
                               [](GstMediaPlayer& p, const QString&) { p.setVolume(0); }, false},
                    ActionCase{"VolumeUp", "/tone.ogg", 0,
                               [](GstMediaPlayer& p, const QString&) { p.setVolume(100); }, true},
                    ActionCase{"Stop", "/tone.mp3", 100,
                               [](GstMediaPlayer& p, const QString&) { p.stop(); }, false},
                    ActionCase{"Retune", "/tone.ogg", 100,
                               [](GstMediaPlayer& p, const QString& other) { p.setUrl(other); },
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

// ICY repeats the title with every block of metadata; the bus carries only its changes, and
// the first title again after every start.
TEST_F(SoundTest, RepeatedTitlesReachTheBusOnce)
{
    QStringList titles;
    PlaybinEngine engine([&](const EngineEvent& event) {
        if (event.kind == EngineEvent::Kind::Title)
            titles.append(event.text);
    });
    const QUrl url(s_server->url(QStringLiteral("/titles.mp3")));
    const QStringList changes = {QStringLiteral("First Title"), QStringLiteral("Second Title"),
                                 QStringLiteral("First Title")};
    engine.start(url);
    EXPECT_TRUE(QTest::qWaitFor([&] { return titles.size() >= changes.size(); }, 20'000));
    EXPECT_EQ(titles.mid(0, changes.size()), changes);

    engine.stop();
    titles.clear();
    engine.start(url);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !titles.isEmpty(); }, 20'000)) << "after a restart";
    EXPECT_EQ(titles.value(0), changes.first()) << "after a restart";
}

TEST_F(SoundTest, IcyTitleInWindows1252ShowsInStatus)
{
    m_player.setUrl(s_server->url(QStringLiteral("/tone.mp3")));
    const QString expected = QStringLiteral("Playing: Test Tones \u2013 Caf\u00e9 440");
    EXPECT_TRUE(waitForStatus(m_player, expected)) << m_player.status().toStdString();
}

TEST_F(SoundTest, VolumeHoldsForEveryLaterStream)
{
    m_player.setVolume(0);
    playUntilPlaying(s_server->url(QStringLiteral("/tone.mp3")));
    playUntilPlaying(s_server->url(QStringLiteral("/tone.ogg")));
    EXPECT_LT(m_sink->recordRms(RecordMs), SilentRms) << "after a tune";

    m_player.stop();
    m_player.play();
    ASSERT_TRUE(waitForStatus(m_player, isPlaying)) << m_player.status().toStdString();
    EXPECT_LT(m_sink->recordRms(RecordMs), SilentRms) << "after a stop and a play";
}

// The alarm's fallback: the player's own tone, heard through the sink at the player's volume
// like any stream, silenced by the volume and ended by a stop.
TEST_F(SoundTest, ToneAddressPlaysItsOwnToneAtTheVolumeUntilStopped)
{
    // As the alarm plays it: after its station's address gave up.
    m_player.setUrl(QStringLiteral("http://127.0.0.1:1/radio.mp3"));
    ASSERT_TRUE(waitForStatus(m_player, QStringLiteral("Cannot play: server not reachable")));
    playUntilPlaying(ToneAddress);
    EXPECT_GT(m_sink->recordRms(RecordMs), AudibleRms);

    m_player.setVolume(0);
    EXPECT_LT(m_sink->recordRms(RecordMs), SilentRms) << "at volume 0";
    m_player.setVolume(50);
    EXPECT_GT(m_sink->recordRms(RecordMs), AudibleRms) << "back at 50";

    m_player.stop();
    EXPECT_LT(m_sink->recordRms(RecordMs), SilentRms) << "after a stop";
}

TEST_F(SoundTest, DroppedStreamReconnectsWithGrowingPauseAndSoundReturns)
{
    StatusLog log(m_player);
    playUntilPlaying(s_server->url(QStringLiteral("/drop.mp3?reconnect")));
    // The server cuts the first connection and refuses the second; the third stays.
    const QStringList expected = {QStringLiteral("Reconnecting in 1 s…"),
                                  QStringLiteral("Reconnecting in 2 s…")};
    ASSERT_TRUE(waitForStatus(m_player, [&](const QString& status) {
        return isPlaying(status) && log.texts().contains(expected[1]);
    })) << log.texts().join(" | ").toStdString();
    const auto firstRetry = log.texts().indexOf(expected[0]);
    EXPECT_GE(firstRetry, 0);
    EXPECT_LT(firstRetry, log.texts().indexOf(expected[1]));
    EXPECT_GT(m_sink->recordRms(RecordMs), AudibleRms);
}

TEST_F(SoundTest, StopEndsAPendingReconnect)
{
    playUntilPlaying(s_server->url(QStringLiteral("/drop.mp3?stop")));
    ASSERT_TRUE(waitForStatus(m_player, QStringLiteral("Reconnecting in 1 s…")));
    EXPECT_TRUE(m_player.isActive()) << "a station that drops is not given up";
    m_player.stop();
    EXPECT_LT(m_sink->recordRms(2500), SilentRms);
    EXPECT_EQ(m_player.status(), QStringLiteral("Stopped"));
}

// The station stops sending for a while with the connection held open, longer than the audio
// buffered: the status says so, and sound comes back by itself once the data does, or, where
// the server closes the connection after its silence, over a new one.
class StallTest : public SoundTest, public testing::WithParamInterface<const char*>
{
};

TEST_P(StallTest, SoundReturnsAfterTheStall)
{
    StatusLog log(m_player);
    playUntilPlaying(s_server->url(QStringLiteral("/stall.mp3?") + QLatin1String(GetParam())));
    EXPECT_GT(m_sink->recordRms(RecordMs), AudibleRms) << "before";

    ASSERT_TRUE(waitForStatus(m_player, [](const QString& status) { return !isPlaying(status); }))
        << log.texts().join(" | ").toStdString();
    EXPECT_LT(m_sink->recordRms(RecordMs), SilentRms) << "during";

    ASSERT_TRUE(waitForStatus(m_player, isPlaying)) << log.texts().join(" | ").toStdString();
    EXPECT_GT(m_sink->recordRms(RecordMs), AudibleRms) << "after";
    EXPECT_TRUE(isPlaying(m_player.status())) << log.texts().join(" | ").toStdString();
}

// Seconds of silence from the station; all shorter than GStreamer's 15 s read time-out.
INSTANTIATE_TEST_SUITE_P(Seconds, StallTest, testing::Values("6", "10", "4&close"),
                         [](const auto& info) { return testName(info.param); });

// A new sink holds its first data back for about a second while its clock runs on; that is
// no stall, and the stream plays on without a break in its status.
TEST_F(SoundTest, SinkSlowToStartIsNoStall)
{
    m_sink.reset();
    m_sink = std::make_unique<NullSink>(NullSink::Start::Fresh);
    StatusLog log(m_player);
    playUntilPlaying(s_server->url(QStringLiteral("/tone.mp3")));
    m_sink->recordRms(3000);
    EXPECT_GT(m_sink->recordRms(RecordMs), AudibleRms);
    const QStringList texts = log.texts();
    const auto since = std::find_if(texts.begin(), texts.end(), isPlaying);
    EXPECT_TRUE(std::all_of(since, texts.end(), isPlaying)) << texts.join(" | ").toStdString();
}

// Each address plays audibly, and url() stays the address as given.
class AddressTest : public SoundTest, public testing::WithParamInterface<const char*>
{
};

TEST_P(AddressTest, Plays)
{
    const QString url = s_server->url(QString::fromLatin1(GetParam()));
    playUntilPlaying(url);
    EXPECT_GT(m_sink->recordRms(RecordMs), AudibleRms);
    EXPECT_EQ(m_player.url(), url);
}

INSTANTIATE_TEST_SUITE_P(Streams, AddressTest,
                         testing::Values("/tone.ogg", "/redirect.mp3", "/tone.pls", "/tone.m3u",
                                         "/playlist", "/fallback.m3u", "/moved.m3u"),
                         [](const auto& info) { return testName(info.param); });

struct EntryCase
{
    const char* name;
    // "{host}" stands for the stream server's host and port, "{file}" for a local MP3 file.
    const char* address;
    bool listed; // an entry of a playlist from the stream server; else typed by the user
    bool plays;  // else skipped as an unsupported address
};

void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << c.name;
}

// An MP3 file on this machine, standing for one the user keeps private.
class EntrySchemeTest : public SoundTest, public testing::WithParamInterface<EntryCase>
{
protected:
    static void SetUpTestSuite()
    {
        SoundTest::SetUpTestSuite();
        s_folder = std::make_unique<TempFolder>();
        const int status = QProcess::execute(
            QStringLiteral("gst-launch-1.0"),
            {QStringLiteral("-q"), QStringLiteral("audiotestsrc"),
             QStringLiteral("num-buffers=400"), QStringLiteral("!"), QStringLiteral("lamemp3enc"),
             QStringLiteral("!"), QStringLiteral("filesink"),
             QStringLiteral("location=") + s_folder->filePath(QStringLiteral("secret.mp3"))});
        ASSERT_EQ(status, 0);
    }
    static void TearDownTestSuite()
    {
        s_folder.reset();
        SoundTest::TearDownTestSuite();
    }

    static std::unique_ptr<TempFolder> s_folder;
};
std::unique_ptr<TempFolder> EntrySchemeTest::s_folder;

TEST_P(EntrySchemeTest, RemotePlaylistsListOnlyNetworkStreams)
{
    const EntryCase& c = GetParam();
    QString address = QString::fromUtf8(c.address);
    address.replace(QStringLiteral("{host}"), QUrl(s_server->url({})).authority());
    address.replace(QStringLiteral("{file}"), s_folder->filePath(QStringLiteral("secret.mp3")));
    if (c.listed) {
        const QByteArray entry = QUrl::toPercentEncoding(address);
        address = s_server->url(QStringLiteral("/list.m3u?entry=") + QString::fromLatin1(entry));
    }
    m_player.setUrl(address);
    if (c.plays)
        EXPECT_TRUE(waitForStatus(m_player, isPlaying)) << m_player.status().toStdString();
    else
        EXPECT_TRUE(waitForStatus(m_player, QStringLiteral("Cannot play: unsupported address")))
            << m_player.status().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Entries, EntrySchemeTest,
    testing::Values(EntryCase{"ListedHttp", "http://{host}/tone.mp3", true, true},
                    EntryCase{"ListedIcy", "icy://{host}/tone.mp3", true, true},
                    EntryCase{"ListedRelative", "tone.mp3", true, true},
                    EntryCase{"ListedLocalFile", "file://{file}", true, false},
                    EntryCase{"ListedUdpListener", "udp://0.0.0.0:45678", true, false},
                    EntryCase{"TypedLocalFile", "file://{file}", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailureCase
{
    // A path on the stream server when it starts with '/'; "{silent}" stands for the address
    // of a server that takes connections and never answers, "{tls}" for the stream server over
    // TLS with a certificate nobody trusts.
    const char* address;
    const char* status;
    int waitMs = 20'000;
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << '"' << c.address << '"';
}

class FailureTest : public PlayerTest, public testing::WithParamInterface<FailureCase>
{
};

TEST_P(FailureTest, ShowsPlainReason)
{
    SilentServer silent;
    std::optional<StreamServer> tls;
    QString address = QString::fromUtf8(GetParam().address);
    address.replace(QStringLiteral("{silent}"), silent.url({}));
    if (address.contains(QStringLiteral("{tls}")))
        address.replace(QStringLiteral("{tls}"),
                        tls.emplace(StreamServer::Transport::UntrustedTls).url({}));
    m_player.setUrl(address.startsWith('/') ? s_server->url(address) : address);
    const QString expected = QString::fromUtf8(GetParam().status);
    EXPECT_TRUE(waitForStatus(m_player, expected, GetParam().waitMs))
        << m_player.status().toStdString();
    EXPECT_FALSE(m_player.isActive()) << "given up";
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, FailureTest,
    testing::Values(
        FailureCase{"/missing.mp3", "Cannot play: HTTP error 404"},
        FailureCase{"/missing.pls", "Cannot play: HTTP error 404"},
        FailureCase{"http://no-such-host.invalid/radio.mp3", "Cannot play: host not found"},
        FailureCase{"http://127.0.0.1:1/radio.mp3", "Cannot play: server not reachable"},
        // GStreamer's HTTP source gives up on a silent server after its 15 s time-out.
        FailureCase{"{silent}/radio.mp3", "Cannot play: no answer from server", 30'000},
        FailureCase{"{tls}/tone.mp3", "Cannot play: certificate not trusted"},
        FailureCase{"/not-audio.txt", "Cannot play: unsupported format"},
        FailureCase{"gopher://127.0.0.1/radio", "Cannot play: unsupported address"},
        FailureCase{"", "Cannot play: no address"}),
    [](const auto& info) { return testName(info.param.address); });

// Start Radio (or MPRIS Play) while the player still asks the server why the last attempt
// failed: the late answer to that question does not overwrite the status of the stream that
// now plays.
TEST_F(SoundTest, PlayWhileProbingAFailureKeepsPlaying)
{
    TroubledServer server(s_server->url(QStringLiteral("/tone.mp3")));
    m_player.setUrl(server.url(QStringLiteral("/radio.mp3")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_player.isActive(); }, 10'000));
    ASSERT_FALSE(m_player.status().startsWith(QStringLiteral("Cannot play")))
        << "the probe has its answer already: " << m_player.status().toStdString();

    server.recover();
    StatusLog log(m_player);
    m_player.play();
    ASSERT_TRUE(waitForStatus(m_player, isPlaying)) << log.texts().join(" | ").toStdString();
    // The probe has its answer within 5 s.
    QTest::qWait(6000);
    const QStringList texts = log.texts();
    const auto since = std::find_if(texts.begin(), texts.end(), isPlaying);
    EXPECT_TRUE(std::all_of(since, texts.end(), isPlaying)) << texts.join(" | ").toStdString();
}

// A silent entry of a playlist gives way to the next one well before GStreamer's own 15 s.
TEST_F(SoundTest, SilentPlaylistEntryGivesWayToTheNextWithinSeconds)
{
    SilentServer silent;
    const QString entries = QString::fromLatin1(
        "entry=" + QUrl::toPercentEncoding(silent.url(QStringLiteral("/radio.mp3"))) +
        "&entry=" + QUrl::toPercentEncoding(s_server->url(QStringLiteral("/tone.mp3"))));
    m_player.setUrl(s_server->url(QStringLiteral("/list.m3u?") + entries));
    EXPECT_TRUE(waitForStatus(m_player, isPlaying, 10'000)) << m_player.status().toStdString();
}

// Without a sound server every other output is ruled out, as on a machine without a card, so
// autoaudiosink falls back to its silent sink.
TEST_F(PlayerTest, NoSoundServerSaysNoAudioOutput)
{
    const NoSoundOutput noSound;

    m_player.setUrl(s_server->url(QStringLiteral("/tone.mp3")));
    EXPECT_TRUE(waitForStatus(m_player, QStringLiteral("Cannot play: no audio output")))
        << m_player.status().toStdString();
}

} // namespace
} // namespace wavelark::test
