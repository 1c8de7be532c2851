#pragma once

namespace wavelark {

// Registers the source element behind the player's tone address (see ToneAddress), so that
// playbin plays GStreamer's test tone as it plays any stream: through the same sink, at the same
// volume, stopped by the same stop. Called once, by ensureGstreamer.
void registerToneSource();

} // namespace wavelark
