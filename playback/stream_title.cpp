/*
 * Builds one display title from a stream's title and artist tags, either of which may be missing.
 */
#include "playback/stream_title.h"

#include "playback/gst_handles.h"

namespace wavelark {

namespace {

QString tagText(const GstTagList* tags, const char* tag)
{
    gchar* raw = nullptr;
    if (!gst_tag_list_get_string(tags, tag, &raw))
        return {};
    // The tag list hands out a copy that the caller must free.
    const GCharPtr text(raw);
    return QString::fromUtf8(text.get()).simplified();
}

} // namespace

QString streamTitle(const GstTagList* tags)
{
    const QString title = tagText(tags, GST_TAG_TITLE);
    const QString artist = tagText(tags, GST_TAG_ARTIST);
    // An artist without a title gives an empty result.
    if (title.isEmpty() || artist.isEmpty() || title.contains(artist))
        return title;
    return artist + QStringLiteral(" - ") + title;
}

} // namespace wavelark
