#pragma once

#include "radio/media_player.h"

#include <memory>

namespace wavelark {

// The program's media player. Lives on the thread that made it and needs its event loop.
std::unique_ptr<MediaPlayer> makeMediaPlayer();

} // namespace wavelark
