#pragma once

#include <chrono>
#include <gst/gst.h>

namespace wavelark {

// A pipeline's way from NULL to PAUSED opens its source and its sink on the thread that asks
// for it, and an open may never return: a file that turned into a FIFO waits for a writer, a
// sound server may hang. So that change runs on a thread of GStreamer's pool, and a change still
// running after a moment's grace is given up, with the pipeline: the caller drops it and makes
// another, and the pool's thread sets it to NULL, and lets it go, if the open ever returns.

// Sets the pipeline's state on a thread of GStreamer's pool; the pipeline is kept alive until
// the change has ended.
void setStateAside(GstElement* pipeline, GstState state);

// Whether the change set aside last has ended, waiting up to the grace for it. When it has
// not, it is given up, and the caller must not change the pipeline's state again: the only
// call that may follow is another settleStateChange, which returns false at once.
bool settleStateChange(GstElement* pipeline,
                       std::chrono::milliseconds grace = std::chrono::milliseconds(200));

} // namespace wavelark
