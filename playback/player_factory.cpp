/*
 * Builds the GStreamer player here, so callers include only the MediaPlayer interface.
 */
#include "playback/player_factory.h"

#include "playback/gst_media_player.h"

namespace wavelark {

std::unique_ptr<MediaPlayer> makeMediaPlayer()
{
    return std::make_unique<GstMediaPlayer>();
}

} // namespace wavelark
