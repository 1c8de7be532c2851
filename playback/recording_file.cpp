#include "playback/recording_file.h"

#include <QByteArray>
#include <QFile>
#include <cstring>
#include <gst/app/gstappsrc.h>
#include <gst/tag/tag.h>

namespace wavelark {

namespace {

// How a codec's frames are kept. The Ogg codecs carry their tags in their second header packet,
// which is written anew (commentHeader); the others go through a tagger. A form with none of
// ours is decoded and encoded once, to Opus.
struct FileForm
{
    const char* chain;
    const char* extension;
    const char* commentHeader = nullptr;
    int commentHeaderLength = 0;
    gsize firstHeaderSkip = 0;
    bool opusGranules = false;
};

constexpr FileForm Mp3{"id3v2mux", "mp3"};
constexpr FileForm Adts{"id3v2mux", "aac"};
constexpr FileForm Vorbis{"vorbisparse ! oggmux", "ogg", "\003vorbis", 7};
// opusparse makes headers of its own in place of the stream's, so the granules are written here;
// the caps filter has the muxer link an audio pad.
constexpr FileForm Opus{"capsfilter caps=audio/x-opus ! oggmux", "opus", "OpusTags", 8, 0, true};
// 0x7F "FLAC", the mapping's version and the number of headers.
constexpr FileForm Flac{"flactag", "flac", nullptr, 0, 9};
constexpr FileForm Encoded{"decodebin ! audioconvert ! audioresample ! opusenc ! oggmux", "opus"};

constexpr guint64 OpusRate = 48000;

FileForm formFor(const GstCaps* caps)
{
    const GstStructure* format = gst_caps_get_structure(caps, 0);
    const char* name = gst_structure_get_name(format);
    if (std::strcmp(name, "audio/mpeg") == 0) {
        int version = 0;
        gst_structure_get_int(format, "mpegversion", &version);
        if (version == 1)
            return Mp3;
        if (const char* framing = gst_structure_get_string(format, "stream-format");
            framing && std::strcmp(framing, "adts") == 0)
            return Adts;
        return Encoded;
    }
    if (std::strcmp(name, "audio/x-vorbis") == 0)
        return Vorbis;
    if (std::strcmp(name, "audio/x-opus") == 0)
        return Opus;
    if (std::strcmp(name, "audio/x-flac") == 0)
        return Flac;
    return Encoded;
}

// "Artist - Title", as ICY sends it, is split in two; the station goes in as the album, the one
// tag that every one of these containers writes and every player shows.
GstTagListRef tagListFor(const SongTags& tags)
{
    GstTagListRef list(gst_tag_list_new_empty(), RefMode::Adopt);
    const qsizetype dash = tags.title.indexOf(QStringLiteral(" - "));
    const QString title = dash > 0 ? tags.title.mid(dash + 3) : tags.title;
    if (dash > 0)
        gst_tag_list_add(list.get(), GST_TAG_MERGE_REPLACE, GST_TAG_ARTIST,
                         tags.title.left(dash).toUtf8().constData(), nullptr);
    if (!title.isEmpty())
        gst_tag_list_add(list.get(), GST_TAG_MERGE_REPLACE, GST_TAG_TITLE,
                         title.toUtf8().constData(), nullptr);
    if (!tags.station.isEmpty())
        gst_tag_list_add(list.get(), GST_TAG_MERGE_REPLACE, GST_TAG_ALBUM,
                         tags.station.toUtf8().constData(), nullptr);
    return list;
}

void setTagsOfTaggers(GstElement* pipeline, const GstTagList* tags)
{
    GstIterator* taggers = gst_bin_iterate_all_by_interface(GST_BIN(pipeline), GST_TYPE_TAG_SETTER);
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(taggers, &item) == GST_ITERATOR_OK) {
        gst_tag_setter_merge_tags(GST_TAG_SETTER(g_value_get_object(&item)), tags,
                                  GST_TAG_MERGE_REPLACE_ALL);
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(taggers);
}

// The headers of the file: the codec's, which the stream sent at its own start and the caps
// hold, with the comment header written anew for the song's tags. FLAC's caps hold its headers
// as Ogg carries them: the first one starts with Ogg's mapping header before the stream marker.
GstBufferListRef headersFor(const GstCaps* caps, const FileForm& form, const SongTags& tags)
{
    GstBufferListRef list(gst_buffer_list_new(), RefMode::Adopt);
    const GValue* headers =
        gst_structure_get_value(gst_caps_get_structure(caps, 0), "streamheader");
    if (!headers || !GST_VALUE_HOLDS_ARRAY(headers))
        return list;
    const GstTagListRef tagList = tagListFor(tags);
    for (guint i = 0; i < gst_value_array_get_size(headers); ++i) {
        GstBuffer* header = gst_value_get_buffer(gst_value_array_get_value(headers, i));
        GstBuffer* written =
            i == 1 && form.commentHeader
                ? gst_tag_list_to_vorbiscomment_buffer(
                      tagList.get(), reinterpret_cast<const guint8*>(form.commentHeader),
                      static_cast<guint>(form.commentHeaderLength), "Wavelark")
                : gst_buffer_copy_region(header, GST_BUFFER_COPY_ALL,
                                         i == 0 ? form.firstHeaderSkip : 0, -1);
        GST_BUFFER_FLAG_SET(written, GST_BUFFER_FLAG_HEADER);
        GST_BUFFER_PTS(written) = GST_BUFFER_DTS(written) = GST_CLOCK_TIME_NONE;
        GST_BUFFER_OFFSET(written) = GST_BUFFER_OFFSET_END(written) = GST_BUFFER_OFFSET_NONE;
        gst_buffer_list_add(list.get(), written);
    }
    return list;
}

// OpusHead: "OpusHead", version, channels, then the pre-skip (16 bits, little-endian).
guint64 preSkipOf(GstBufferList* headers)
{
    guint8 head[12] = {};
    if (gst_buffer_list_length(headers) == 0 ||
        gst_buffer_extract(gst_buffer_list_get(headers, 0), 0, head, sizeof head) < sizeof head)
        return 0;
    return head[10] | (guint64(head[11]) << 8);
}

} // namespace

QString RecordingFile::extensionFor(const GstCaps* caps)
{
    return QString::fromLatin1(formFor(caps).extension);
}

RecordingFile::RecordingFile(GstElementRef pipeline, const QString& path)
    : m_pipeline(std::move(pipeline)), m_path(path)
{
    m_source =
        GstElementRef(gst_bin_get_by_name(GST_BIN(m_pipeline.get()), "source"), RefMode::Adopt);
}

RecordingFile::~RecordingFile()
{
    close();
}

std::unique_ptr<RecordingFile> RecordingFile::open(const GstCaps* caps, const QString& path,
                                                   const SongTags& tags, GstBus* reports)
{
    const FileForm form = formFor(caps);
    const QByteArray description =
        QByteArrayLiteral("appsrc name=source format=time ! ") + form.chain +
        " ! filesink name=sink buffer-mode=full buffer-size=" + QByteArray::number(WriteBlockBytes);
    GError* rawError = nullptr;
    GstElementRef pipeline(gst_parse_launch(description.constData(), &rawError), RefMode::Adopt);
    const GErrorPtr error(rawError);
    if (!pipeline || error)
        return nullptr;
    std::unique_ptr<RecordingFile> file(new RecordingFile(pipeline, path));
    GstElementRef sink(gst_bin_get_by_name(GST_BIN(pipeline.get()), "sink"), RefMode::Adopt);
    g_object_set(sink.get(), "location", QFile::encodeName(path).constData(), nullptr);
    // Its messages go to the recorder's bus, read on the recorder's thread.
    gst_bus_set_sync_handler(
        busOf(pipeline.get()).get(),
        [](GstBus*, GstMessage* message, gpointer reports) {
            const GstMessageType type = GST_MESSAGE_TYPE(message);
            if (type == GST_MESSAGE_EOS || type == GST_MESSAGE_ERROR)
                gst_bus_post(static_cast<GstBus*>(reports), gst_message_ref(message));
            gst_message_unref(message);
            return GST_BUS_DROP;
        },
        gst_object_ref(reports), gst_object_unref);
    const GstTagListRef tagList = tagListFor(tags);
    setTagsOfTaggers(pipeline.get(), tagList.get());
    const GstBufferListRef headers = headersFor(caps, form, tags);
    if (form.opusGranules)
        file->m_opusPreSkip = preSkipOf(headers.get());
    file->setCaps(caps, headers.get());
    // A file that cannot be opened tells the recorder's bus so.
    if (gst_element_set_state(pipeline.get(), GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE)
        file->writeHeaders(headers.get());
    return file;
}

// The caps carry the file's own headers, for the muxers that take them from there.
void RecordingFile::setCaps(const GstCaps* caps, GstBufferList* headers)
{
    GstCaps* sourceCaps = gst_caps_copy(caps);
    GValue array = G_VALUE_INIT;
    g_value_init(&array, GST_TYPE_ARRAY);
    for (guint i = 0; i < gst_buffer_list_length(headers); ++i) {
        GValue item = G_VALUE_INIT;
        g_value_init(&item, GST_TYPE_BUFFER);
        g_value_set_boxed(&item, gst_buffer_list_get(headers, i));
        gst_value_array_append_and_take_value(&array, &item);
    }
    GstStructure* format = gst_caps_get_structure(sourceCaps, 0);
    if (gst_buffer_list_length(headers) > 0)
        gst_structure_take_value(format, "streamheader", &array);
    else
        g_value_unset(&array);
    gst_app_src_set_caps(GST_APP_SRC(m_source.get()), sourceCaps);
    gst_caps_unref(sourceCaps);
}

void RecordingFile::writeHeaders(GstBufferList* headers)
{
    for (guint i = 0; i < gst_buffer_list_length(headers); ++i)
        push(gst_buffer_copy(gst_buffer_list_get(headers, i))); // taggers rewrite theirs
    m_headersWritten = gst_buffer_list_length(headers) > 0;
}

// Runs on the streaming thread of the pipeline that plays. The file's time starts at 0 and runs
// on across a reconnect, whose stream starts its time anew; the parsers work out the granules.
void RecordingFile::write(GstBuffer* frame)
{
    if (GST_BUFFER_FLAG_IS_SET(frame, GST_BUFFER_FLAG_HEADER) && m_headersWritten)
        return;
    if (!GST_BUFFER_FLAG_IS_SET(frame, GST_BUFFER_FLAG_HEADER))
        m_holdsSound = true;
    GstBuffer* copy = gst_buffer_copy(frame);
    GST_BUFFER_PTS(copy) = m_written;
    GST_BUFFER_DTS(copy) = GST_CLOCK_TIME_NONE;
    GST_BUFFER_OFFSET(copy) = GST_BUFFER_OFFSET_END(copy) = GST_BUFFER_OFFSET_NONE;
    if (GST_BUFFER_DURATION_IS_VALID(frame))
        m_written += GST_BUFFER_DURATION(frame);
    // An Ogg Opus granule counts the samples at 48 kHz up to the packet's end, the decoder's
    // pre-skip included.
    if (m_opusPreSkip)
        GST_BUFFER_OFFSET_END(copy) =
            *m_opusPreSkip + gst_util_uint64_scale(m_written, OpusRate, GST_SECOND);
    gst_buffer_list_add(m_batch.get(), copy);
    if (m_written - m_batchStart >= BatchNs || gst_buffer_list_length(m_batch.get()) >= BatchFrames)
        pushBatch();
}

void RecordingFile::push(GstBuffer* buffer)
{
    gst_app_src_push_buffer(GST_APP_SRC(m_source.get()), buffer);
}

// The frames go to the file's thread in batches: a frame at a time woke it for every frame.
void RecordingFile::pushBatch()
{
    if (gst_buffer_list_length(m_batch.get()) > 0)
        gst_app_src_push_buffer_list(
            GST_APP_SRC(m_source.get()),
            GST_BUFFER_LIST(gst_mini_object_ref(GST_MINI_OBJECT(m_batch.get()))));
    m_batch = GstBufferListRef(gst_buffer_list_new(), RefMode::Adopt);
    m_batchStart = m_written;
}

void RecordingFile::finish()
{
    pushBatch();
    gst_app_src_end_of_stream(GST_APP_SRC(m_source.get()));
}

void RecordingFile::close()
{
    if (m_pipeline)
        gst_element_set_state(m_pipeline.get(), GST_STATE_NULL);
}

} // namespace wavelark
