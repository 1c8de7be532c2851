#include "playback/volume_curve.h"

#include <gst/audio/streamvolume.h>

namespace wavelark {

double loudnessFromVolume(int volume)
{
    return gst_stream_volume_convert_volume(GST_STREAM_VOLUME_FORMAT_CUBIC,
                                            GST_STREAM_VOLUME_FORMAT_LINEAR, volume / 100.0);
}

} // namespace wavelark
