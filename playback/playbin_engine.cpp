#include "playback/playbin_engine.h"

#include "playback/gst_setup.h"

#include <cstring>

namespace wavelark {

namespace {

// The sink holds about 200 ms of its own; past that much beyond the data's end it plays
// nothing. Checked a few times a second, a dry sink is noticed within half a second.
constexpr GstClockTime UnderrunMargin = 300 * GST_MSECOND;
constexpr int UnderrunCheckMs = 200;

GstElementRef makePlaybin()
{
    ensureGstreamer();
    GstElementRef playbin = makeElement("playbin");
    Q_ASSERT(playbin);
    // Radio is sound only: no video or subtitle branch for streams that carry pictures.
    gst_util_set_object_arg(G_OBJECT(playbin.get()), "flags", "audio+soft-volume");
    return playbin;
}

QString tagText(const GstTagList* tags, const char* tag)
{
    gchar* raw = nullptr;
    if (!gst_tag_list_get_string(tags, tag, &raw))
        return {};
    const GCharPtr text(raw);
    return QString::fromUtf8(text.get()).simplified();
}

// ICY sends one "Artist - Title" text as the title; Vorbis comments split it in two.
QString streamTitle(const GstTagList* tags)
{
    const QString title = tagText(tags, GST_TAG_TITLE);
    const QString artist = tagText(tags, GST_TAG_ARTIST);
    if (title.isEmpty() || artist.isEmpty() || title.contains(artist))
        return title;
    return artist + QStringLiteral(" - ") + title;
}

} // namespace

PlaybinEngine::PlaybinEngine(Listener listener)
    : m_listener(std::move(listener)), m_playbin(makePlaybin()),
      m_audioSink(makeElement("autoaudiosink")),
      m_watch(busOf(m_playbin.get()), [this](GstMessage* message) { onMessage(message); })
{
    // Our own sink, so that its choice of output can be checked (see audioSinkFellBack).
    g_object_set(m_playbin.get(), "audio-sink", m_audioSink.get(), nullptr);
    GstPad* pad = gst_element_get_static_pad(m_audioSink.get(), "sink");
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, &PlaybinEngine::onSinkBuffer, this, nullptr);
    gst_object_unref(pad);
    m_underrunCheck.setInterval(UnderrunCheckMs);
    QObject::connect(&m_underrunCheck, &QTimer::timeout, [this] { checkUnderrun(); });
}

PlaybinEngine::~PlaybinEngine()
{
    gst_element_set_state(m_playbin.get(), GST_STATE_NULL);
}

void PlaybinEngine::start(const QUrl& url)
{
    stop();
    m_active = true;
    const QByteArray uri = url.toEncoded();
    g_object_set(m_playbin.get(), "uri", uri.constData(), nullptr);
    // playbin does not carry the gain over a pipeline restart: a stream started after a stop
    // played at full gain. So every stream is given it again.
    applyLoudness();
    gst_element_set_state(m_playbin.get(), GST_STATE_PLAYING);
}

// Going to NULL also flushes the bus, so nothing of the old stream is reported afterwards.
void PlaybinEngine::stop()
{
    gst_element_set_state(m_playbin.get(), GST_STATE_NULL);
    m_active = false;
    m_underrunCheck.stop();
    m_playing = false;
    m_dataEnd.store(GST_CLOCK_TIME_NONE);
    m_httpStatus = -1;
}

void PlaybinEngine::setLoudness(double gain)
{
    m_gain = gain;
    applyLoudness();
}

void PlaybinEngine::applyLoudness()
{
    g_object_set(m_playbin.get(), "volume", m_gain, nullptr);
}

void PlaybinEngine::onMessage(GstMessage* message)
{
    if (!m_active)
        return;
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_STATE_CHANGED:
        onStateChanged(message);
        break;
    case GST_MESSAGE_BUFFERING:
        onBuffering(message);
        break;
    case GST_MESSAGE_TAG:
        onTag(message);
        break;
    case GST_MESSAGE_ERROR:
        onError(message);
        break;
    case GST_MESSAGE_EOS:
        finish(EngineEvent::ended());
        break;
    case GST_MESSAGE_ELEMENT:
        if (const int status = httpStatusOf(message); status >= 0)
            m_httpStatus = status;
        break;
    default:
        break;
    }
}

void PlaybinEngine::onStateChanged(GstMessage* message)
{
    GstState newState = GST_STATE_NULL;
    gst_message_parse_state_changed(message, nullptr, &newState, nullptr);
    const auto* source = GST_MESSAGE_SRC(message);
    if (source == GST_OBJECT(m_audioSink.get()) && newState == GST_STATE_READY &&
        audioSinkFellBack())
        finish(EngineEvent::failed({StreamFailure::Kind::NoAudioOutput}));
    else if (source == GST_OBJECT(m_playbin.get()) && newState == GST_STATE_PLAYING) {
        m_playing = true;
        m_underrunCheck.start();
        m_listener(EngineEvent::playing());
    }
}

// GStreamer's documentation asks to pause below 100 % buffering and play again at 100 %. In
// practice, a slow stream (a 24 kb/s Ogg) paused that way for a few seconds came back to
// PLAYING with pulsesink stuck and silent, here as with gst-launch-1.0; radio also glitches
// with the pausing. And a radio server sends in real time after its first burst, so the queue
// hovers near empty while all is well: its percentage says nothing of the sound. So the
// pipeline plays as soon as it can, the percentage only feeds the status until the stream
// first plays, and a sink that ran dry is found by checkUnderrun.
void PlaybinEngine::onBuffering(GstMessage* message)
{
    int percent = 100;
    gst_message_parse_buffering(message, &percent);
    if (percent < 100 && !m_playing)
        m_listener(EngineEvent::buffering(percent));
}

// Runs on a GStreamer streaming thread: it touches nothing but the atomic.
GstPadProbeReturn PlaybinEngine::onSinkBuffer(GstPad* pad, GstPadProbeInfo* info, gpointer self)
{
    GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    GstEvent* event = gst_pad_get_sticky_event(pad, GST_EVENT_SEGMENT, 0);
    if (event && GST_BUFFER_PTS_IS_VALID(buffer)) {
        const GstSegment* segment = nullptr;
        gst_event_parse_segment(event, &segment);
        const GstClockTime duration =
            GST_BUFFER_DURATION_IS_VALID(buffer) ? GST_BUFFER_DURATION(buffer) : 0;
        const guint64 end = gst_segment_to_running_time(segment, GST_FORMAT_TIME,
                                                        GST_BUFFER_PTS(buffer) + duration);
        if (end != GST_CLOCK_TIME_NONE)
            static_cast<PlaybinEngine*>(self)->m_dataEnd.store(end);
    }
    if (event)
        gst_event_unref(event);
    return GST_PAD_PROBE_OK;
}

// When the network stalls for longer than the audio buffered, the sink runs dry while the
// clock goes on. Playing on is then silence for good: the data that comes back is late for
// the clock, and the sink drops all of it. Nothing in GStreamer reports this (no message, no
// QoS from an audio sink), so the clock is compared with the end of the data that reached the
// sink. A dry sink ends the stream like a dropped connection, and the policy reconnects: the
// new connection waits through the stall and plays as soon as data comes (measured: about
// 0.1 s after it returns, where pausing until a 1 s refill took about 2 s).
void PlaybinEngine::checkUnderrun()
{
    const GstClockTime dataEnd = m_dataEnd.load();
    if (!m_playing || dataEnd == GST_CLOCK_TIME_NONE)
        return;
    GstClock* clock = gst_element_get_clock(m_playbin.get());
    if (!clock)
        return;
    const GstClockTime now = gst_clock_get_time(clock) - gst_element_get_base_time(m_playbin.get());
    gst_object_unref(clock);
    if (now > dataEnd + UnderrunMargin)
        finish(EngineEvent::ended());
}

// Tags come repeatedly and from several elements; the policy drops repeats of a title.
void PlaybinEngine::onTag(GstMessage* message)
{
    GstTagList* raw = nullptr;
    gst_message_parse_tag(message, &raw);
    const GstTagListRef tags(raw, RefMode::Adopt);
    const QString title = streamTitle(tags.get());
    if (!title.isEmpty())
        m_listener(EngineEvent::title(title));
}

void PlaybinEngine::onError(GstMessage* message)
{
    const bool fromSink =
        gst_object_has_as_ancestor(GST_MESSAGE_SRC(message), GST_OBJECT(m_audioSink.get()));
    finish(EngineEvent::failed(fromSink ? StreamFailure(StreamFailure::Kind::NoAudioOutput)
                                        : failureFromError(message, m_httpStatus)));
}

// The stream is over: the pipeline stops before the policy hears of it, so the policy may
// start the next one at once.
void PlaybinEngine::finish(const EngineEvent& event)
{
    stop();
    m_listener(event);
}

// With no sound server and no usable card, autoaudiosink quietly plays into a fakesink.
bool PlaybinEngine::audioSinkFellBack() const
{
    bool fellBack = false;
    GstIterator* children = gst_bin_iterate_elements(GST_BIN(m_audioSink.get()));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(children, &item) == GST_ITERATOR_OK) {
        auto* child = GST_ELEMENT(g_value_get_object(&item));
        GstElementFactory* factory = gst_element_get_factory(child);
        if (factory && std::strcmp(GST_OBJECT_NAME(factory), "fakesink") == 0)
            fellBack = true;
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(children);
    return fellBack;
}

} // namespace wavelark
