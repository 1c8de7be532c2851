#pragma once

#include "playback/stream_failure.h"

#include <gst/gst.h>

namespace wavelark {

// The status an HTTP source reports in its "http-headers" element message (0 when no server
// answered), or -1 for any other message.
int httpStatusOf(GstMessage* message);

// Classifies an ERROR message; `httpStatus` is the last one the pipeline's source reported, or -1.
StreamFailure failureFromError(GstMessage* error, int httpStatus);

} // namespace wavelark
