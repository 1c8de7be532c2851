#include "playback/volume_curve.h"

namespace wavelark {

// The cubic scale of GStreamer's stream volume and PulseAudio's mixer.
double loudnessFromVolume(int volume)
{
    const double position = volume / 100.0;
    return position * position * position;
}

} // namespace wavelark
