#pragma once

#include "playback/connect_probe.h"
#include "playback/gst_stream_recorder.h"
#include "playback/playbin_engine.h"
#include "playback/player_machine.h"
#include "playback/playlist_fetcher.h"

#include <QTimer>
#include <functional>

namespace wavelark {

// The machine's timer on a QTimer.
class SingleShotTimer final : public StageTimer
{
public:
    explicit SingleShotTimer(std::function<void()> fired);

    void start(int ms) override { m_timer.start(ms); }
    void stop() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

// The parts that carry out the machine's decisions: GStreamer plays, records and fetches, a
// socket of our own probes. The recorder goes after the engine, so that its last files are
// finished once nothing plays into them.
struct GstPlayerParts
{
    GstStreamRecorder recorder;
    PlaybinEngine engine;
    PlaylistFetcher fetcher;
    ConnectProbe probe;
    SingleShotTimer timer;
};

// The media player on GStreamer. The parts are a base, so that they are made before the machine
// that drives them and go after it. Needs a running event loop.
class GstMediaPlayer final : private GstPlayerParts, public PlayerMachine
{
public:
    GstMediaPlayer();

    StreamRecorder* recorder() override { return &this->GstPlayerParts::recorder; }
};

} // namespace wavelark
