// Local addresses through the GStreamer player: only a regular sound file plays, whatever else
// an address names says so, and nothing waits on a file, so the event loop answers throughout.
#include "playback/gst_media_player.h"
#include "playback/gst_setup.h"
#include "playback/playbin_engine.h"
#include "playback/playlist_fetcher.h"
#include "tests/playback/sound_fixtures.h"
#include "tests/support/printers.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <gst/gst.h>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace wavelark::test {
namespace {

using namespace std::chrono_literals;

// The window is to answer within a second; a loaded test machine gets some room on top.
constexpr qint64 MostLoopGapMs = 2'000;
// Long enough that only a thread stuck for good makes the watchdog step in.
constexpr auto StuckAfter = 5s;

bool isPlaying(const QString& status)
{
    return status.startsWith(QStringLiteral("Playing"));
}

// Lets a reader stuck in the FIFO's open go: a writer that opens without waiting, which succeeds
// only while a reader waits, and closes at once. True when there was one.
bool releaseReader(const QString& fifo)
{
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// A FIFO that no one writes to. Readers still waiting in its open at the end (those of a
// pipeline given up) are let go, so that what they hold is freed.
class Fifo
{
public:
    explicit Fifo(const TempFolder& folder) : m_path(folder.filePath(QStringLiteral("radio.fifo")))
    {
        EXPECT_EQ(::mkfifo(QFile::encodeName(m_path).constData(), 0644), 0);
    }

    ~Fifo() { releaseReaders(); }

    void releaseReaders() const
    {
        for (int tries = 0; tries < 50 && releaseReader(m_path); ++tries)
            QTest::qWait(100);
    }

    const QString& path() const { return m_path; }

private:
    QString m_path;
};

// Measures how long the event loop went without answering a timer of 50 ms. Should it not
// answer for StuckAfter, its thread is taken to be stuck in the FIFO's open, and a watchdog
// lets it go, so that a freeze fails the test instead of hanging it.
class LoopWatch
{
public:
    explicit LoopWatch(const Fifo& fifo) : m_fifo(fifo.path())
    {
        m_timer.setInterval(50);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longestGapMs = std::max(m_longestGapMs, m_sinceTick.restart());
            m_lastTick.store(Clock::now());
        });
        m_sinceTick.start();
        m_timer.start();
        m_watchdog = std::thread([this] { watch(); });
    }

    ~LoopWatch()
    {
        {
            const std::lock_guard lock(m_lock);
            m_done = true;
        }
        m_doneChanged.notify_all();
        m_watchdog.join();
    }

    qint64 longestGapMs() const { return std::max(m_longestGapMs, m_sinceTick.elapsed()); }
    bool froze() const { return m_froze.load(); }

private:
    using Clock = std::chrono::steady_clock;

    void watch()
    {
        std::unique_lock lock(m_lock);
        while (!m_doneChanged.wait_for(lock, 100ms, [this] { return m_done; })) {
            if (Clock::now() - m_lastTick.load() > StuckAfter) {
                m_froze = true;
                releaseReader(m_fifo);
            }
        }
    }

    QString m_fifo;
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_longestGapMs = 0;
    std::atomic<Clock::time_point> m_lastTick = Clock::now();
    std::atomic<bool> m_froze = false;
    std::mutex m_lock;
    std::condition_variable m_doneChanged;
    bool m_done = false;
    std::thread m_watchdog;
};

// A short WAV tone: a regular sound file.
void writeSoundFile(const QString& path)
{
    ensureGstreamer();
    const QByteArray description = "audiotestsrc num-buffers=20 ! wavenc ! filesink location=\"" +
                                   QFile::encodeName(path) + '"';
    GstElement* pipeline = gst_parse_launch(description.constData(), nullptr);
    ASSERT_TRUE(pipeline);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus* bus = gst_element_get_bus(pipeline);
    GstMessage* end = gst_bus_timed_pop_filtered(
        bus, 10 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    EXPECT_TRUE(end && GST_MESSAGE_TYPE(end) == GST_MESSAGE_EOS);
    if (end)
        gst_message_unref(end);
    gst_object_unref(bus);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
}

class LocalFolder
{
public:
    LocalFolder() : fifo(folder)
    {
        folder.makeFolder(QStringLiteral("Music"));
        folder.write(QStringLiteral("notes.txt"), "just some notes\n");
        folder.write(QStringLiteral("locked.wav"), "RIFF");
        QFile::setPermissions(folder.filePath(QStringLiteral("locked.wav")), {});
        writeSoundFile(folder.filePath(QStringLiteral("tone.wav")));
        folder.write(QStringLiteral("list.m3u"), "#EXTM3U\nradio.fifo\n/dev/zero\ntone.wav\n");
    }

    QString resolve(const char* address) const
    {
        return QString::fromUtf8(address).replace(QStringLiteral("{dir}"), folder.path());
    }

    TempFolder folder;
    Fifo fifo;
};

struct LocalCase
{
    const char* address; // "{dir}" stands for the folder of LocalFolder
    const char* status;  // "Playing" for any of the playing texts
};

void PrintTo(const LocalCase& c, std::ostream* os)
{
    *os << '"' << c.address << '"';
}

class LocalAddressTest : public testing::TestWithParam<LocalCase>
{
};

TEST_P(LocalAddressTest, SaysWhatItIsWithTheWindowAnswering)
{
    const QString expected = QString::fromUtf8(GetParam().status);
    std::unique_ptr<NullSink> sink;
    if (expected == QStringLiteral("Playing")) {
        if (!soundServerGiven())
            GTEST_SKIP() << "PULSE_SERVER is not set: run through scripts/with-sound-server.sh";
        sink = std::make_unique<NullSink>();
    }
    if (QByteArray(GetParam().address).contains("locked") && ::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    LocalFolder local;
    GstMediaPlayer player;
    const LoopWatch loop(local.fifo);

    player.setUrl(local.resolve(GetParam().address));
    const auto accept = [&](const QString& status) {
        return expected == QStringLiteral("Playing") ? isPlaying(status) : status == expected;
    };
    EXPECT_TRUE(waitForStatus(player, accept, 20'000)) << player.status().toStdString();
    player.stop();
    EXPECT_EQ(player.status(), QStringLiteral("Stopped"));
    EXPECT_FALSE(loop.froze()) << "the player waited on the FIFO";
    EXPECT_LT(loop.longestGapMs(), MostLoopGapMs);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, LocalAddressTest,
    testing::Values(LocalCase{"{dir}/radio.fifo", "Cannot play: radio.fifo is not a sound file"},
                    LocalCase{"file://{dir}/radio.fifo",
                              "Cannot play: radio.fifo is not a sound file"},
                    LocalCase{"/dev/zero", "Cannot play: /dev/zero is not a sound file"},
                    LocalCase{"/proc/self/mem", "Cannot play: /proc/self/mem is not a sound file"},
                    LocalCase{"{dir}/Music", "Cannot play: Music is not a sound file"},
                    LocalCase{"{dir}/gone.wav", "Cannot play: gone.wav not found"},
                    LocalCase{"{dir}/locked.wav", "Cannot play: cannot read locked.wav"},
                    LocalCase{"{dir}/notes.txt", "Cannot play: notes.txt is not a sound file"},
                    LocalCase{"{dir}/tone.wav", "Playing"}, LocalCase{"{dir}/list.m3u", "Playing"}),
    [](const auto& info) {
        std::string name;
        for (const char* c = info.param.address; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// A file that turns into a FIFO after the player looked at it: GStreamer's open waits for a
// writer. Nothing waits with it, and what is given up to it is freed once it returns. The leaks
// tracer is read at GStreamer's start: ctest runs each test in a process of its own.
class StuckOpenTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        qputenv("GST_TRACERS", "leaks");
        ensureGstreamer();
    }

    void SetUp() override
    {
        m_tracer = leaksTracer();
        ASSERT_NE(m_tracer, nullptr) << "GStreamer started without the leaks tracer";
    }

    // Once the FIFO has no reader left, the pipelines given up have gone to NULL; the pool's
    // threads drop them right after, with every element, the sink that played included.
    void TearDown() override
    {
        if (!m_tracer)
            return;
        m_local.fifo.releaseReaders();
        QTest::qWait(1000);
        EXPECT_EQ(liveObjects(m_tracer, GST_TYPE_ELEMENT), 0);
        gst_object_unref(m_tracer);
    }

    GstTracer* m_tracer = nullptr;
    LocalFolder m_local;
    StreamServer m_server;
};

TEST_F(StuckOpenTest, StopAndTheNextStationGoOn)
{
    const QUrl fifo = QUrl::fromLocalFile(m_local.fifo.path());
    std::unique_ptr<NullSink> sink;
    if (soundServerGiven())
        sink = std::make_unique<NullSink>();
    bool playing = false;
    std::optional<LoopWatch> loop;
    {
        PlaybinEngine engine([&](const EngineEvent& event) {
            playing = playing || event.kind == EngineEvent::Kind::Playing;
        });
        loop.emplace(m_local.fifo);
        engine.start(fifo);
        QTest::qWait(500);
        engine.stop();
        EXPECT_FALSE(loop->froze()) << "start or stop waited on the FIFO";
        if (sink) {
            engine.start(QUrl(m_server.url(QStringLiteral("/tone.mp3"))));
            EXPECT_TRUE(QTest::qWaitFor([&] { return playing; }, 20'000)) << "the next station";
        }
        engine.start(fifo);
        QTest::qWait(500);
    }
    EXPECT_FALSE(loop->froze()) << "the engine's end waited on the FIFO";
    EXPECT_LT(loop->longestGapMs(), MostLoopGapMs);
}

TEST_F(StuckOpenTest, TheNextPlaylistIsFetched)
{
    const QUrl fifo = QUrl::fromLocalFile(m_local.fifo.path());
    QList<FetchResult> results;
    const LoopWatch loop(m_local.fifo);
    {
        PlaylistFetcher fetcher([&](const FetchResult& result) { results.append(result); });
        fetcher.start(fifo);
        QTest::qWait(500);
        fetcher.start(QUrl(m_server.url(QStringLiteral("/tone.pls"))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !results.isEmpty(); }, 10'000));
        EXPECT_TRUE(results.first().ok);
        fetcher.start(fifo);
        QTest::qWait(500);
    }
    EXPECT_FALSE(loop.froze()) << "the fetcher waited on the FIFO";
    EXPECT_LT(loop.longestGapMs(), MostLoopGapMs);
}

// Without a sound server the sink falls back to a silent one as the start goes on to the source,
// which waits in the FIFO's open: the engine gives up the playbin while it handles the sink's
// message, and handles no message of it after.
TEST_F(StuckOpenTest, GivenUpFromItsOwnMessage)
{
    const NoSoundOutput noSound;

    QList<EngineEvent::Kind> events;
    {
        const LoopWatch loop(m_local.fifo);
        PlaybinEngine engine([&](const EngineEvent& event) { events.append(event.kind); });
        engine.start(QUrl::fromLocalFile(m_local.fifo.path()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !events.isEmpty(); }, 10'000));
        QTest::qWait(500);
        EXPECT_FALSE(loop.froze()) << "the engine waited on the FIFO";
    }
    EXPECT_EQ(events, QList{EngineEvent::Kind::Failed});
}

} // namespace
} // namespace wavelark::test
