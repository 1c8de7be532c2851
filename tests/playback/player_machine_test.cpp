// The player's decisions on fakes: events in, status texts and the calls of its parts out.
#include "playback/player_machine.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

#include <QFile>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace wavelark {
namespace {

using Kind = StreamFailure::Kind;

// A part that is running records its end only when the machine ends it; a report that the test
// delivers all the same is a late one, of work already ended.
class FakeEngine final : public StreamEngine
{
public:
    // The fakes of a rig append to one shared list, so a test sees the order of calls across the
    // parts and not just within one. The list is held by reference and must outlive the fake.
    explicit FakeEngine(QStringList& calls) : m_calls(calls) {}

    // One refused scheme is enough to reach the "unsupported address" answer, where the machine
    // must not call start.
    bool canOpen(const QUrl& url) const override { return url.scheme() != "gopher"; }
    void start(const QUrl& url) override
    {
        // Recorded even while a stream is running, so a start without the stop before it shows up
        // as a missing "stop" in the list.
        m_calls << "play " + url.toString();
        m_running = true;
    }
    void stop() override
    {
        // Stopping an idle engine leaves no trace, so the machine is free to stop more often than
        // needed without failing a case.
        if (std::exchange(m_running, false))
            m_calls << "stop";
    }
    // Loudness calls stay out of the list; the cases would otherwise have to expect them between
    // the others.
    void setLoudness(double) override {}
    // A stream that ends or fails stops by itself, as playbin's does.
    void finish() { m_running = false; }

private:
    QStringList& m_calls;
    bool m_running = false;
};

// One fake serves both the playlist source and the failure probe, since both parts are driven by
// the same start(url) and cancel(). The override marks make the build fail if either interface
// drifts away from that.
template <typename Part> class FakeTask final : public Part
{
public:
    FakeTask(QStringList& calls, QString name) : m_calls(calls), m_name(std::move(name)) {}

    void start(const QUrl& url) override
    {
        m_calls << m_name + " " + url.toString();
        // Kept so that a fetch result can later name the address it came from.
        m_url = url;
        m_running = true;
    }
    void cancel() override
    {
        // As with the engine, cancelling work that is already over is not recorded.
        if (std::exchange(m_running, false))
            m_calls << "cancel " + m_name;
    }
    // Ends the work from its own side, so no cancel is recorded. The address survives a cancel,
    // which lets a test deliver the late result of a cancelled fetch with the address that fetch
    // had.
    const QUrl& finish()
    {
        m_running = false;
        return m_url;
    }

private:
    QStringList& m_calls;
    QString m_name;
    QUrl m_url;
    bool m_running = false;
};

// Time does not pass here: the timer only notes its length, and a test's tick() decides when it
// runs out. No case has to wait.
class FakeTimer final : public StageTimer
{
public:
    explicit FakeTimer(QStringList& calls) : m_calls(calls) {}

    void start(int ms) override
    {
        // The length is part of the expectation. An entry of a playlist gets 5000 ms while others
        // are left to try, and the last one gets no timer; a pause before reconnecting is made of
        // timers of 1000 ms.
        m_calls << QString("timer %1").arg(ms);
        m_running = true;
    }
    void stop() override
    {
        if (std::exchange(m_running, false))
            m_calls << "timer stop";
    }
    // A timer that has run out counts as stopped. After a tick the machine can move on to the next
    // entry, and a stop it makes on the way does not appear as "timer stop".
    void fire() { m_running = false; }

private:
    QStringList& m_calls;
    bool m_running = false;
};

// What a local address may name; "{dir}" in a case stands for the folder.
struct LocalFiles
{
    // Builds one file of each sort the machine must tell apart: a pipe, a folder, a sound, plain
    // text, a playlist and a sound without read permission.
    LocalFiles()
    {
        // Opening a pipe for reading blocks until someone writes to it, so the machine has to look
        // at the file's type first. mkfifo takes the path in the file system's encoding.
        const QByteArray fifo = QFile::encodeName(folder.filePath("radio.fifo"));
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function and
        // cannot be used in a constructor.
        EXPECT_EQ(::mkfifo(fifo.constData(), 0644), 0);
        folder.makeFolder("Music");
        // The space after \x03 also ends the hex escape, which would otherwise take in following
        // hex digits.
        folder.write("song.mp3", "ID3\x03 sound");
        folder.write("notes.txt", "just some notes");
        // The fake fetch does not read this file. What a playlist holds comes from fetched(); the
        // file is here so that its address names a regular file.
        folder.write("list.m3u", "#EXTM3U\nradio.fifo\nsong.mp3\n");
        folder.write("locked.mp3", "ID3\x03 sound");
        // An empty set takes away every permission. Root can read the file all the same, hence
        // deniesAccess in the cases.
        QFile::setPermissions(folder.filePath("locked.mp3"), {});
    }

    // Works on a copy, since replace changes the string in place. Text without "{dir}" comes back
    // as it was, so addresses, statuses, calls and playlist contents can all pass through here.
    QString resolve(const QString& text) const
    {
        return QString(text).replace("{dir}", folder.path());
    }

    test::TempFolder folder;
};

// A whole player on fakes, made anew for each case. The order of the members matters: they are
// built from top to bottom, so the list must come before the fakes that refer to it, and the fakes
// before the player that is handed them.
struct Rig
{
    Rig()
    {
        // The lambda holds this, so a Rig must stay where it was built; events get it by
        // reference.
        QObject::connect(&player, &MediaPlayer::statusChanged,
                         [this](const QString& status) { told = status; });
    }

    LocalFiles files;
    QStringList calls;
    FakeEngine engine{calls};
    FakeTask<PlaylistSource> playlists{calls, "fetch"};
    FakeTask<FailureProbe> probe{calls, "probe"};
    FakeTimer timer{calls};
    PlayerMachine player{engine, playlists, probe, timer};
    // The text last sent by the signal. It starts empty, which matches the empty status of a
    // player that has not been given an address.
    QString told;
};

// One thing that happens to the player, as a value: what names it in failure messages, and run
// carries it out.
struct Event
{
    std::string what;
    // The rig is handed over at run time because the cases are written down before any rig, and so
    // any folder, exists.
    std::function<void(Rig&)> run;
};

Event setUrl(const char* url)
{
    // The capture copies the pointer and not the text, so the argument must live until the case
    // runs, as a string literal does. The folder is filled in at run time.
    return {std::string("setUrl ") + url, [=](Rig& r) { r.player.setUrl(r.files.resolve(url)); }};
}
Event play()
{
    // The listener's request to play, not the engine's report that sound has started; that one is
    // playing().
    return {"play", [](Rig& r) { r.player.play(); }};
}
Event stop()
{
    return {"stop", [](Rig& r) { r.player.stop(); }};
}
Event buffering(int percent)
{
    return {"buffering " + std::to_string(percent),
            [=](Rig& r) { r.player.onEngineEvent(EngineEvent::buffering(percent)); }};
}
Event playing()
{
    return {"playing", [](Rig& r) { r.player.onEngineEvent(EngineEvent::playing()); }};
}
Event title(const char* text)
{
    // A title may arrive before the sound. The machine keeps it until then: "Song A" sent at 40%
    // shows up with the next playing().
    return {std::string("title ") + text,
            [=](Rig& r) { r.player.onEngineEvent(EngineEvent::title(text)); }};
}
Event ended()
{
    return {"ended", [](Rig& r) {
                // The engine is marked as finished before the machine hears of it. The other way
                // round, a stream the machine starts in answer would be marked as finished too,
                // and its later "stop" would be lost from the list.
                r.engine.finish();
                r.player.onEngineEvent(EngineEvent::ended());
            }};
}
// The kind decides what comes next on a first attempt: CannotConnect starts a probe,
// UnsupportedFormat can lead to a fetch of the same address, and an HTTP error ends the attempt or
// moves on to the next entry. The status is passed just for HttpError.
Event failed(Kind kind, int httpStatus = 0)
{
    return {"failed " + std::to_string(int(kind)), [=](Rig& r) {
                r.engine.finish();
                r.player.onEngineEvent(EngineEvent::failed({kind, httpStatus}));
            }};
}
Event fetched(const char* content)
{
    // Fetches in these cases succeed; what varies is the content. It alone decides what follows:
    // another playlist is fetched up to the third level, and the fourth address, d.m3u, goes to
    // the engine in spite of its ending.
    return {std::string("fetched ") + content, [=](Rig& r) {
                // Copied before the machine gets the result, since it may start the next fetch at
                // once and so overwrite the address in the fake.
                const QUrl url = r.playlists.finish();
                r.player.onFetched({true, r.files.resolve(content).toUtf8(), {}, url});
            }};
}
Event probed(Kind kind)
{
    // A probe answers for a station that has not played yet and turns "Connecting…" into a reason.
    // One that played before is reconnected without a probe.
    return {"probed " + std::to_string(int(kind)), [=](Rig& r) {
                r.probe.finish();
                r.player.onProbed(kind);
            }};
}
Event tick()
{
    // Can also be sent with no timer running, as a late tick that must change nothing. While
    // reconnecting, a tick stands for one second: a pause of 2 s needs two, with the status going
    // from 2 s to 1 s and then to a new connection.
    return {"tick", [](Rig& r) {
                r.timer.fire();
                r.player.onTimer();
            }};
}

// An event with the status and the calls that must follow from it. The calls are compared in full
// and in order, so an empty list means that the machine must leave its parts alone.
struct Step
{
    Event event;
    const char* status;
    QStringList calls;
};

struct MachineCase
{
    const char* name;
    // The steps share one rig, so each starts from the state the last one left; adding or moving a
    // step changes what the later ones test.
    std::vector<Step> steps;
    bool deniesAccess = false; // root reads every file
};

void PrintTo(const MachineCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlayerMachineTest : public testing::TestWithParam<MachineCase>
{
};

TEST_P(PlayerMachineTest, FollowsThePolicy)
{
    // Comes before the rig, so that a skipped case makes no files.
    if (GetParam().deniesAccess && ::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    Rig rig;
    for (const Step& step : GetParam().steps) {
        // Drops the calls of the step before, so that each step answers just for its own.
        rig.calls.clear();
        step.event.run(rig);
        // These checks do not end the test, so one run shows each step that went wrong; after the
        // first failure, later ones may merely follow from it.
        EXPECT_EQ(rig.player.status(), rig.files.resolve(step.status)) << step.event.what;
        // Catches a status that changed without its signal, which would leave a window showing the
        // old text.
        EXPECT_EQ(rig.told, rig.player.status()) << step.event.what << ": told";
        QStringList calls;
        // The folder differs from rig to rig, so expected calls can get their paths only here.
        for (const QString& call : step.calls)
            calls << rig.files.resolve(call);
        EXPECT_EQ(rig.calls, calls) << step.event.what;
    }
}

// The ending steers the first move: this address goes straight to the engine, while List is
// fetched first. If the engine cannot make a stream of this one, the address is fetched after all,
// in case it holds a playlist.
const char* const Live = "http://radio.example/live.mp3";
const char* const List = "http://radio.example/list.m3u";
// Stays the same through fetches, probes and further entries, so in those steps just the calls
// tell whether the machine moved on.
const char* const Connecting = "Connecting…";

// Each case follows one path through the machine. Entries it may not play are passed over while
// others remain: a remote list with a file, a udp and an icy address plays the icy one, and a
// local list skips the pipe and /dev/zero for song.mp3. If none is left, the status gives the
// reason. A growing pause starts again at 1 s once the station has played, and a missing audio
// output ends playback without a reconnect.
INSTANTIATE_TEST_SUITE_P(
    Paths, PlayerMachineTest,
    testing::Values(
        MachineCase{"PlaysAndShowsTheTitleOnceItPlays",
                    {
                        {stop(), "", {}},
                        {setUrl(Live), Connecting, {"play http://radio.example/live.mp3"}},
                        {buffering(40), "Buffering 40%", {}},
                        {title("Song A"), "Buffering 40%", {}},
                        {playing(), "Playing: Song A", {}},
                        {title("Song B"), "Playing: Song B", {}},
                        {buffering(0), "Buffering 0%", {}},
                        {playing(), "Playing: Song B", {}},
                        {play(), "Playing: Song B", {}},
                        {stop(), "Stopped", {"stop"}},
                        {play(), Connecting, {"play http://radio.example/live.mp3"}},
                    }},
        MachineCase{"PlaylistEntriesInTurnEachWithinItsBudget",
                    {
                        {setUrl("http://radio.example/listen.pls"),
                         Connecting,
                         {"fetch http://radio.example/listen.pls"}},
                        {fetched("[playlist]\nFile1=http://a.example/1\nFile2=http://b.example/2\n"
                                 "File3=http://c.example/3\n"),
                         Connecting,
                         {"play http://a.example/1", "timer 5000"}},
                        {failed(Kind::HttpError, 404),
                         Connecting,
                         {"timer stop", "play http://b.example/2", "timer 5000"}},
                        {tick(), Connecting, {"play http://c.example/3"}},
                        {buffering(10), "Buffering 10%", {}},
                        {playing(), "Playing", {}},
                    }},
        MachineCase{
            "RemotePlaylistsListOnlyNetworkStreams",
            {
                {setUrl(List), Connecting, {"fetch http://radio.example/list.m3u"}},
                {fetched("file:///home/user/secret.mp3\nudp://0.0.0.0:5000\n"
                         "icy://a.example/1\n"),
                 Connecting,
                 {"play icy://a.example/1"}},
                {setUrl("file://{dir}/song.mp3"), Connecting, {"play file://{dir}/song.mp3"}},
                {setUrl("gopher://radio.example/"), "Cannot play: unsupported address", {"stop"}},
                {setUrl(List), Connecting, {"fetch http://radio.example/list.m3u"}},
                {fetched("file:///etc/passwd\n"), "Cannot play: unsupported address", {}},
            }},
        MachineCase{
            "PlaylistsNestThreeDeepAndContentDecidesWhatIsAList",
            {
                {setUrl("http://h.example/a.m3u"), Connecting, {"fetch http://h.example/a.m3u"}},
                {fetched("http://h.example/b.asx\n"), Connecting, {"fetch http://h.example/b.asx"}},
                {fetched("<asx><entry><ref href=\"http://h.example/c.pls\"/></entry></asx>"),
                 Connecting,
                 {"fetch http://h.example/c.pls"}},
                {fetched("[playlist]\nFile1=http://h.example/d.m3u\n"),
                 Connecting,
                 {"play http://h.example/d.m3u"}},
                {failed(Kind::UnsupportedFormat), "Cannot play: unsupported format", {}},
                {setUrl("http://h.example/stream.m3u8"),
                 Connecting,
                 {"play http://h.example/stream.m3u8"}},
                {failed(Kind::UnsupportedFormat),
                 Connecting,
                 {"fetch http://h.example/stream.m3u8"}},
                {fetched("#EXTM3U\n#EXT-X-VERSION:3\n"), "Cannot play: unsupported format", {}},
                {setUrl("http://h.example/listen"), Connecting, {"play http://h.example/listen"}},
                {failed(Kind::UnsupportedFormat), Connecting, {"fetch http://h.example/listen"}},
                {fetched("http://a.example/1\n"), Connecting, {"play http://a.example/1"}},
            }},
        MachineCase{"GivesUpWithThePlainReason",
                    {
                        {setUrl(""), "Cannot play: no address", {}},
                        {setUrl(Live), Connecting, {"play http://radio.example/live.mp3"}},
                        {failed(Kind::HttpError, 404), "Cannot play: HTTP error 404", {}},
                        {setUrl(List), Connecting, {"fetch http://radio.example/list.m3u"}},
                        {fetched("#EXTM3U\n"), "Cannot play: empty playlist", {}},
                        {setUrl(Live), Connecting, {"play http://radio.example/live.mp3"}},
                        {ended(), Connecting, {"fetch http://radio.example/live.mp3"}},
                        {fetched("ID3\x03"), "Cannot play: unsupported format", {}},
                    }},
        MachineCase{
            "NoAnswerIsProbedForItsReason",
            {
                {setUrl(Live), Connecting, {"play http://radio.example/live.mp3"}},
                {failed(Kind::CannotConnect), Connecting, {"probe http://radio.example/live.mp3"}},
                {probed(Kind::HostNotFound), "Cannot play: host not found", {}},
            }},
        MachineCase{
            "LocalAddressesReachTheEngineOnlyAsRegularFiles",
            {
                {setUrl("{dir}/radio.fifo"), "Cannot play: radio.fifo is not a sound file", {}},
                {setUrl("/dev/zero"), "Cannot play: /dev/zero is not a sound file", {}},
                {setUrl("file:///proc/self/mem"),
                 "Cannot play: /proc/self/mem is not a sound file",
                 {}},
                {setUrl("{dir}/Music/"), "Cannot play: Music is not a sound file", {}},
                {setUrl("{dir}/gone.mp3"), "Cannot play: gone.mp3 not found", {}},
                {setUrl("{dir}/song.mp3"), Connecting, {"play file://{dir}/song.mp3"}},
                {setUrl("{dir}/notes.txt"), Connecting, {"play file://{dir}/notes.txt"}},
                {failed(Kind::UnsupportedFormat), Connecting, {"fetch file://{dir}/notes.txt"}},
                {fetched("just some notes"), "Cannot play: notes.txt is not a sound file", {}},
                {setUrl("{dir}/list.m3u"), Connecting, {"fetch file://{dir}/list.m3u"}},
                {fetched("#EXTM3U\nradio.fifo\n/dev/zero\nsong.mp3\n"),
                 Connecting,
                 {"play file://{dir}/song.mp3"}},
                {setUrl("{dir}/list.m3u"), Connecting, {"stop", "fetch file://{dir}/list.m3u"}},
                {fetched("#EXTM3U\nradio.fifo\n"),
                 "Cannot play: radio.fifo is not a sound file",
                 {}},
            }},
        MachineCase{"AnUnreadableFileIsNotOpened",
                    {
                        {setUrl("{dir}/locked.mp3"), "Cannot play: cannot read locked.mp3", {}},
                    },
                    true},
        MachineCase{"AStationThatPlayedIsReconnectedWithAGrowingPause",
                    {
                        {setUrl(Live), Connecting, {"play http://radio.example/live.mp3"}},
                        {playing(), "Playing", {}},
                        {ended(), "Reconnecting in 1 s…", {"timer 1000"}},
                        {tick(), Connecting, {"play http://radio.example/live.mp3"}},
                        {failed(Kind::CannotConnect), "Reconnecting in 2 s…", {"timer 1000"}},
                        {tick(), "Reconnecting in 1 s…", {"timer 1000"}},
                        {tick(), Connecting, {"play http://radio.example/live.mp3"}},
                        {playing(), "Playing", {}},
                        {failed(Kind::Other), "Reconnecting in 1 s…", {"timer 1000"}},
                        {stop(), "Stopped", {"timer stop"}},
                    }},
        MachineCase{"NoAudioOutputStops",
                    {
                        {setUrl(Live), Connecting, {"play http://radio.example/live.mp3"}},
                        {playing(), "Playing", {}},
                        {failed(Kind::NoAudioOutput), "Cannot play: no audio output", {}},
                        {tick(), "Cannot play: no audio output", {}},
                    }},
        MachineCase{
            "LateReportsOfEndedWorkChangeNothing",
            {
                {setUrl(Live), Connecting, {"play http://radio.example/live.mp3"}},
                {failed(Kind::CannotConnect), Connecting, {"probe http://radio.example/live.mp3"}},
                {play(), Connecting, {"cancel probe", "play http://radio.example/live.mp3"}},
                {probed(Kind::NoAnswer), Connecting, {}},
                {playing(), "Playing", {}},
                {probed(Kind::NoAnswer), "Playing", {}},
                {setUrl(List), Connecting, {"stop", "fetch http://radio.example/list.m3u"}},
                {stop(), "Stopped", {"cancel fetch"}},
                {fetched("http://a.example/1\n"), "Stopped", {}},
                {setUrl(List), Connecting, {"fetch http://radio.example/list.m3u"}},
                {setUrl(Live), Connecting, {"cancel fetch", "play http://radio.example/live.mp3"}},
                {fetched("http://a.example/1\n"), Connecting, {}},
                {tick(), Connecting, {}},
                {playing(), "Playing", {}},
                {ended(), "Reconnecting in 1 s…", {"timer 1000"}},
                {setUrl(Live), Connecting, {"timer stop", "play http://radio.example/live.mp3"}},
                {tick(), Connecting, {}},
                {stop(), "Stopped", {"stop"}},
                {tick(), "Stopped", {}},
                {playing(), "Stopped", {}},
            }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace wavelark
