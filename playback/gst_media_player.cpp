#include "playback/gst_media_player.h"

namespace wavelark {

SingleShotTimer::SingleShotTimer(std::function<void()> fired)
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, std::move(fired));
}

// The parts report to the machine once both are made: only from the event loop.
GstMediaPlayer::GstMediaPlayer()
    : GstPlayerParts{
          GstStreamRecorder(),
          PlaybinEngine([this](const EngineEvent& event) { onEngineEvent(event); }, {},
                        GstPlayerParts::recorder.tap()),
          PlaylistFetcher([this](const FetchResult& result) { onFetched(result); }),
          ConnectProbe([this](StreamFailure::Kind kind) { onProbed(kind); }),
          SingleShotTimer([this] { onTimer(); }),
      },
      PlayerMachine(engine, fetcher, probe, timer)
{
}

} // namespace wavelark
