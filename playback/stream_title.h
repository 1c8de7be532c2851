#pragma once

#include <QString>
#include <gst/gst.h>

namespace wavelark {

// The title a stream announces in its tags: ICY sends one "Artist - Title" text as the title,
// Vorbis comments split it in two, which are joined that way. Empty for none.
QString streamTitle(const GstTagList* tags);

} // namespace wavelark
