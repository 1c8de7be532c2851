#pragma once

namespace wavelark {

// The player's volume 0..100 as a linear gain 0..1. The scale is cubic, as desktop mixers use,
// so equal steps of the bar sound like equal steps of loudness.
double loudnessFromVolume(int volume);

} // namespace wavelark
