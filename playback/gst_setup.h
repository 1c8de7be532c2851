#pragma once

namespace wavelark {

// Initializes GStreamer once per process and sets the decoder preferences the player relies on.
// Safe to call from every constructor that needs GStreamer.
void ensureGstreamer();

} // namespace wavelark
