#include "playback/gst_setup.h"

#include "playback/gst_handles.h"
#include "playback/tone_source.h"

#include <mutex>

namespace wavelark {

namespace {

// With gstreamer1.0-libav installed, avdec_mp3 and mpg123audiodec share a rank and libav's
// wins; it takes about twice the start time and memory for the same MP3 stream.
void preferMpg123()
{
    GstPluginFeature* feature = gst_registry_lookup_feature(gst_registry_get(), "mpg123audiodec");
    if (!feature)
        return;
    gst_plugin_feature_set_rank(feature, GST_RANK_PRIMARY + 1);
    gst_object_unref(feature);
}

} // namespace

void ensureGstreamer()
{
    static std::once_flag once;
    std::call_once(once, [] {
        gst_init(nullptr, nullptr);
        preferMpg123();
        registerToneSource();
    });
}

} // namespace wavelark
