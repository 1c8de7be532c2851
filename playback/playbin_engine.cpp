#include "playback/playbin_engine.h"

#include "playback/gst_failure.h"
#include "playback/gst_setup.h"
#include "playback/playback_log.h"
#include "playback/state_change.h"
#include "playback/stream_title.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <gst/audio/audio.h>
#include <mutex>

// The pipeline: playbin's source (souphttpsrc for HTTP) and its network queue, the decoder
// chain, then playsink with its queue "aqueue" in front of our autoaudiosink (pulsesink where a
// sound server runs).
//
// Threads: GStreamer's pool runs the start from NULL (state_change.h); the source's thread reads
// the network into the network queue; a streaming thread decodes into playsink's queue; the
// sink's thread hands sound to the server. The UI thread runs everything else here.
//
// What wakes the UI thread, and from where:
// - bus messages that pass screenMessage (posting thread): our own news of a new title, parsed
//   there once (streaming thread), the playbin's and the sink's state changes, errors, the end
//   of the stream, the HTTP status, the network queue's level before playsink's queue exists,
//   and our own news of that queue running empty or full (streaming thread, once per watch);
// - timers: the fill report every 250 ms while filling, the sound watch every 20 ms from PLAYING
//   until the sound is heard, the dry check after the queue ran empty (again while the sink
//   still holds sound).
// In steady playback nothing here wakes it. What the engine does with that news (when to fill,
// play, call the sound heard or the stream dry) is FillControl's to decide.

namespace wavelark {

namespace {

// playsink's queue in front of the audio sink: about a second of decoded sound.
constexpr const char* SinkQueueName = "aqueue";
constexpr const char* QueueEmptyMessage = "wavelark-sink-queue-empty";
constexpr const char* QueueFullMessage = "wavelark-sink-queue-full";
constexpr const char* TitleMessage = "wavelark-title";
constexpr const char* TitleField = "title";

// A radio needs no low latency, but a sink's default period is 10 ms, and the period is what
// keeps a player awake: pulsesink's threads made most of playbin's wake-ups. So where the sink
// hands the sound to a server that applies the stream's volume itself (pulsesink), the server
// is asked to hold a second and to ask for more every fifth of one, and the decoders hand on a
// fifth of a second at a time instead of each 26 ms MP3 frame, which woke the queues and the
// sink's threads every time. Measured on a local 128 kb/s stream, in wake-ups a second of the
// whole player: about 300 at the defaults, 93 with the long period, 48 with the decoders'
// chunks too; 81 with a tenth of a second for both, 44 with a quarter. What the listener does
// is not held back by that second: the server applies a volume change as it mixes and drops
// what it holds on a stop, both heard within 20 ms. Any other sink keeps its defaults: playbin
// puts a volume element ahead of its buffer, where a long one would hold back each change.
// playbin's buffer settings for the network queue changed none of these figures.
constexpr gint64 SinkBufferUs = 1'000'000;
constexpr gint64 SinkPeriodUs = 200'000;
constexpr gint64 DecodedChunkNs = 200 * GST_MSECOND;
// Room in the sink's queue beyond the refill, for the piece that completes it: a decoder's
// chunk, or an Ogg page of up to a second.
constexpr guint64 MaxSoundChunkNs = GST_SECOND;

// Safe on any thread: the bus hands the news to the UI thread.
void postNews(GstElement* source, const char* news)
{
    gst_element_post_message(
        source, gst_message_new_application(GST_OBJECT(source), gst_structure_new_empty(news)));
}

std::chrono::milliseconds toMs(guint64 ns)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::nanoseconds(ns));
}

// The running time at which a piece entering the pad is to sound, or none.
GstClockTime runningTimeOf(GstPad* pad, const GstBuffer* piece)
{
    if (!GST_BUFFER_PTS_IS_VALID(piece))
        return GST_CLOCK_TIME_NONE;
    GstEvent* event = gst_pad_get_sticky_event(pad, GST_EVENT_SEGMENT, 0);
    if (!event)
        return GST_CLOCK_TIME_NONE;
    const GstSegment* segment = nullptr;
    gst_event_parse_segment(event, &segment);
    const GstClockTime running =
        segment->format == GST_FORMAT_TIME
            ? gst_segment_to_running_time(segment, GST_FORMAT_TIME, GST_BUFFER_PTS(piece))
            : GST_CLOCK_TIME_NONE;
    gst_event_unref(event);
    return running;
}

// A sync handler that drops a message owns it.
GstBusSyncReply drop(GstMessage* message)
{
    gst_message_unref(message);
    return GST_BUS_DROP;
}

bool isSinkQueue(GstElement* element)
{
    GstElementFactory* factory = gst_element_get_factory(element);
    return factory && std::strcmp(GST_OBJECT_NAME(factory), "queue") == 0 &&
           std::strcmp(GST_OBJECT_NAME(element), SinkQueueName) == 0;
}

// Whether the stream's end has reached the element: a server that closed the connection.
bool reachedEnd(GstElement* element)
{
    GstPad* pad = gst_element_get_static_pad(element, "sink");
    GstEvent* eos = gst_pad_get_sticky_event(pad, GST_EVENT_EOS, 0);
    gst_object_unref(pad);
    if (eos)
        gst_event_unref(eos);
    return eos != nullptr;
}

} // namespace

// What GStreamer's threads share with the engine. Each playbin has its own and frees it as it
// goes, so a playbin given up, whose threads may still run, never touches the engine or its
// successor's.
struct PlaybinEngine::Shared
{
    // The playbin and the sink it plays into, whose state changes are the only ones read.
    GstObject* playbin = nullptr;
    GstObject* audioSink = nullptr;
    // What the sink's queue is to hold: the refill and a piece. Held to that, the queue fills
    // once the stream plays and holds the decoder back, the decoder the network queue, and that
    // the source: each then takes what came meanwhile as the sink takes its periods, where a
    // queue of the longest refill took every network packet as it came, on three threads
    // (ticks of 50 ms: 33 wake-ups a second of the source, 22 of the network queue).
    std::atomic<guint64> sinkQueueNs = 0;
    // Once playsink made its queue, the fill is measured there (it keeps it for later streams).
    std::atomic<bool> sinkQueueMade = false;
    // What the streaming threads are to report of that queue, and how much sound makes it full.
    std::atomic<QueueWatch> queueWatch = QueueWatch::None;
    std::atomic<guint64> fillNs = 0;
    // Where the sound gathered since the fill began starts, and how much there is: counted as it
    // enters the queue, so the piece the paused sink took to preroll counts too. Measured by the
    // queue's level instead, an Ogg stream's one-second pages left a refill one page short, which
    // cost a second more silence after a stall.
    std::atomic<guint64> fillStartNs = GST_CLOCK_TIME_NONE;
    std::atomic<guint64> gatheredNs = 0;
    // All the sound that entered the queue, to tell how much came while it was empty.
    std::atomic<guint64> soundInNs = 0;
    // The running time where the last sound that entered the queue ends.
    std::atomic<guint64> soundEndNs = GST_CLOCK_TIME_NONE;
    // Where the frames go to be recorded; it lives as long as any playbin that uses it.
    std::shared_ptr<RecordingTap> tap;
    // The last title let through to the bus; streaming threads compare with it as they post.
    std::mutex titleLock;
    QString postedTitle;
};

PlaybinEngine::PlaybinEngine(Listener listener, RefillTarget::Scale refillScale,
                             std::shared_ptr<RecordingTap> tap)
    : m_listener(std::move(listener)), m_fill(*this, refillScale), m_tap(std::move(tap))
{
    makePlaybin();
    QObject::connect(&m_fillReport, &QTimer::timeout, [this] { m_fill.onFillReport(readFill()); });
    m_dryCheck.setSingleShot(true);
    QObject::connect(&m_dryCheck, &QTimer::timeout, [this] { m_fill.onDryCheck(now()); });
    QObject::connect(&m_soundWatch, &QTimer::timeout,
                     [this] { m_fill.onSoundWatch(runningTime(), now()); });
    m_clock.start();
}

PlaybinEngine::~PlaybinEngine()
{
    dropPlaybin();
}

void PlaybinEngine::makePlaybin()
{
    ensureGstreamer();
    m_playbin = makeElement("playbin");
    Q_ASSERT(m_playbin);
    // Radio is sound only: no video or subtitle branch for streams that carry pictures.
    gst_util_set_object_arg(G_OBJECT(m_playbin.get()), "flags", "audio+soft-volume");
    m_shared = new Shared;
    m_shared->tap = m_tap;
    m_shared->sinkQueueNs =
        std::chrono::nanoseconds(m_fill.scale().first).count() + MaxSoundChunkNs;
    g_object_set_data_full(G_OBJECT(m_playbin.get()), "wavelark-engine", m_shared,
                           [](gpointer shared) { delete static_cast<Shared*>(shared); });
    // Our own sink, so that its choice of output can be checked (see audioSinkFellBack).
    m_audioSink = makeElement("autoaudiosink");
    g_object_set(m_playbin.get(), "audio-sink", m_audioSink.get(), nullptr);
    m_shared->playbin = GST_OBJECT(m_playbin.get());
    m_shared->audioSink = GST_OBJECT(m_audioSink.get());
    g_signal_connect(m_playbin.get(), "deep-element-added",
                     G_CALLBACK(&PlaybinEngine::onElementAdded), m_shared);
    gst_bus_set_sync_handler(busOf(m_playbin.get()).get(), &PlaybinEngine::screenMessage, m_shared,
                             nullptr);
    m_watch = std::make_unique<BusWatch>(busOf(m_playbin.get()),
                                         [this](GstMessage* message) { onMessage(message); });
}

// A playbin whose start is stuck is left to the thread that runs it (see state_change.h).
void PlaybinEngine::dropPlaybin()
{
    if (settleStateChange(m_playbin.get()))
        gst_element_set_state(m_playbin.get(), GST_STATE_NULL);
    m_watch.reset();
    m_sinkQueue = {};
    m_audioSink = {};
    m_shared = nullptr;
    m_playbin = {};
}

bool PlaybinEngine::canOpen(const QUrl& url) const
{
    const QByteArray scheme = url.scheme().toLatin1();
    return !scheme.isEmpty() && gst_uri_protocol_is_supported(GST_URI_SRC, scheme.constData());
}

// A new address is another link: what was learnt of the last one's pace does not hold for it.
// The way from NULL opens the source and the sink, which may never return; it runs aside, and
// a live source's lack of preroll is told by its state message (see onStateChanged).
void PlaybinEngine::start(const QUrl& url)
{
    stop();
    const bool sameAddress = url == std::exchange(m_url, url);
    const QByteArray uri = url.toEncoded();
    g_object_set(m_playbin.get(), "uri", uri.constData(), nullptr);
    // playbin does not carry the gain over a pipeline restart: a stream started after a stop
    // played at full gain. So every stream is given it again.
    applyLoudness();
    m_fill.begin(sameAddress);
    setStateAside(m_playbin.get(), GST_STATE_PAUSED);
}

// Going to NULL also flushes the bus, so nothing of the old stream is reported afterwards. A
// start that is stuck still (a FIFO's open waits for a writer) is given up with its playbin.
void PlaybinEngine::stop()
{
    if (settleStateChange(m_playbin.get())) {
        gst_element_set_state(m_playbin.get(), GST_STATE_NULL);
    } else {
        BusWatch::retire(std::move(m_watch)); // a stop may come from one of its messages
        dropPlaybin();
        makePlaybin();
    }
    m_fill.stop();
    m_sinkQueue = {};
    m_emptyAt.reset();
    m_httpStatus = -1;
    m_shared->queueWatch.store(QueueWatch::None);
    m_shared->soundEndNs.store(GST_CLOCK_TIME_NONE);
    const std::lock_guard lock(m_shared->titleLock);
    m_shared->postedTitle.clear();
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

// Runs on the thread that posts, so that the UI thread wakes only for what it reads. ICY repeats
// the title with every block of metadata, and the sink posts a TAG message for each, with the
// parser's bitrate updates in between: only a new title goes on, parsed here once. The network
// queue reports its level twice for each packet while the sink's queue takes everything it is
// given: those reports are read only until the sink's queue is there to be measured.
GstBusSyncReply PlaybinEngine::screenMessage(GstBus* bus, GstMessage* message, gpointer data)
{
    auto& shared = *static_cast<Shared*>(data);
    const auto keepIf = [message](bool read) { return read ? GST_BUS_PASS : drop(message); };
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_TAG:
        postNewTitle(bus, message, shared);
        return drop(message);
    case GST_MESSAGE_BUFFERING:
        return keepIf(!shared.sinkQueueMade.load());
    case GST_MESSAGE_STATE_CHANGED:
        return keepIf(GST_MESSAGE_SRC(message) == shared.playbin ||
                      GST_MESSAGE_SRC(message) == shared.audioSink);
    case GST_MESSAGE_ELEMENT:
        return keepIf(httpStatusOf(message) >= 0);
    case GST_MESSAGE_ERROR:
    case GST_MESSAGE_EOS:
    case GST_MESSAGE_APPLICATION:
        return GST_BUS_PASS;
    default:
        return drop(message);
    }
}

// A bus may be posted to from its own sync handler: the title goes on as our own news.
bool PlaybinEngine::postNewTitle(GstBus* bus, GstMessage* tagMessage, Shared& shared)
{
    GstTagList* raw = nullptr;
    gst_message_parse_tag(tagMessage, &raw);
    const GstTagListRef tags(raw, RefMode::Adopt);
    const QString title = streamTitle(tags.get());
    {
        const std::lock_guard lock(shared.titleLock);
        if (title.isEmpty() || title == shared.postedTitle)
            return false;
        shared.postedTitle = title;
    }
    const QByteArray text = title.toUtf8();
    GstStructure* news =
        gst_structure_new(TitleMessage, TitleField, G_TYPE_STRING, text.constData(), nullptr);
    return gst_bus_post(bus, gst_message_new_application(GST_MESSAGE_SRC(tagMessage), news));
}

void PlaybinEngine::onMessage(GstMessage* message)
{
    if (m_fill.stage() == FillControl::Stage::Idle)
        return;
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_STATE_CHANGED:
        onStateChanged(message);
        break;
    case GST_MESSAGE_BUFFERING:
        onBuffering(message);
        break;
    case GST_MESSAGE_ERROR:
        onError(message);
        break;
    case GST_MESSAGE_EOS:
        finish(EngineEvent::ended());
        break;
    case GST_MESSAGE_APPLICATION:
        onApplicationMessage(message);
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
    else if (source == GST_OBJECT(m_playbin.get()) && newState == GST_STATE_PLAYING &&
             m_fill.stage() == FillControl::Stage::Starting) {
        // PipeWire's session manager gives a new stream the volume it last kept for the
        // program, over the one the sink asked for: the gain goes again before the sound starts.
        applyLoudness();
        m_fill.onPlaying(sinkGrant());
    } else if (source == GST_OBJECT(m_playbin.get()) && newState == GST_STATE_PAUSED &&
               gst_element_get_state(m_playbin.get(), nullptr, nullptr, 0) ==
                   GST_STATE_CHANGE_NO_PREROLL)
        m_fill.onNoPreroll();
}

// The network queue's level tells the status only until playsink's queue is there to be
// measured (see FillControl::onNetworkBuffering).
void PlaybinEngine::onBuffering(GstMessage* message)
{
    int percent = 100;
    gst_message_parse_buffering(message, &percent);
    m_fill.onNetworkBuffering(percent, static_cast<bool>(m_sinkQueue));
}

// Runs on the GStreamer thread that adds the element (a streaming thread, or the one changing
// the state, which adds the sink that autoaudiosink chose): it only sets properties and hooks up
// signals and probes. A decoder's input is the stream's frames as the parser or demuxer gives
// them, where a recording takes them.
void PlaybinEngine::onElementAdded(GstBin*, GstBin*, GstElement* element, gpointer data)
{
    auto* shared = static_cast<Shared*>(data);
    if (GST_IS_AUDIO_DECODER(element)) {
        g_object_set(element, "min-latency", DecodedChunkNs, nullptr);
        if (shared->tap)
            shared->tap->attach(element);
    } else if (GST_IS_AUDIO_BASE_SINK(element) && GST_IS_STREAM_VOLUME(element))
        g_object_set(element, "buffer-time", SinkBufferUs, "latency-time", SinkPeriodUs, nullptr);
    else if (isSinkQueue(element))
        watchSinkQueue(element, shared);
}

// playsink builds its queue when the first stream starts and keeps it for the later ones, and
// makes it silent. It is to hold what the refill gathers, counted in time alone.
void PlaybinEngine::watchSinkQueue(GstElement* queue, gpointer shared)
{
    static_cast<Shared*>(shared)->sinkQueueMade.store(true);
    g_object_set(queue, "silent", FALSE, "max-size-time",
                 static_cast<Shared*>(shared)->sinkQueueNs.load(), "max-size-buffers", 0,
                 "max-size-bytes", 0, nullptr);
    g_signal_connect(queue, "underrun", G_CALLBACK(&PlaybinEngine::onSinkQueueEmpty), shared);
    GstPad* input = gst_element_get_static_pad(queue, "sink");
    gst_pad_add_probe(input, GST_PAD_PROBE_TYPE_BUFFER, &PlaybinEngine::onSinkQueueInput, shared,
                      nullptr);
    gst_object_unref(input);
}

// Runs on a streaming thread, whenever the queue runs empty: only what was asked for is posted,
// and once.
void PlaybinEngine::onSinkQueueEmpty(GstElement* queue, gpointer shared)
{
    QueueWatch expected = QueueWatch::Empty;
    if (static_cast<Shared*>(shared)->queueWatch.compare_exchange_strong(expected,
                                                                         QueueWatch::None))
        postNews(queue, QueueEmptyMessage);
}

// Runs on a streaming thread, for every piece of sound that enters the queue: the fill is
// complete once the sound gathered since it began, this piece's included, reaches the target.
// Counted in time as the pieces come, so the end of a refill does not wait for the queue's own
// limit to hold back one more. Pieces without a time count by the queue's level.
GstPadProbeReturn PlaybinEngine::onSinkQueueInput(GstPad* pad, GstPadProbeInfo* info,
                                                  gpointer shared)
{
    auto& watch = *static_cast<Shared*>(shared);
    const GstBuffer* piece = GST_PAD_PROBE_INFO_BUFFER(info);
    const guint64 length = GST_BUFFER_DURATION_IS_VALID(piece) ? GST_BUFFER_DURATION(piece) : 0;
    watch.soundInNs.fetch_add(length, std::memory_order_relaxed);
    const GstClockTime start = runningTimeOf(pad, piece);
    if (GST_CLOCK_TIME_IS_VALID(start))
        watch.soundEndNs.store(start + length, std::memory_order_relaxed);
    if (watch.queueWatch.load() != QueueWatch::Full)
        return GST_PAD_PROBE_OK;
    guint64 gathered = 0;
    if (GST_CLOCK_TIME_IS_VALID(start)) {
        guint64 first = GST_CLOCK_TIME_NONE;
        watch.fillStartNs.compare_exchange_strong(first, start);
        first = watch.fillStartNs.load();
        gathered = start + length > first ? start + length - first : 0;
    } else {
        g_object_get(GST_PAD_PARENT(pad), "current-level-time", &gathered, nullptr);
        gathered += length;
    }
    watch.gatheredNs.store(gathered);
    GstElement* queue = GST_PAD_PARENT(pad);
    QueueWatch expected = QueueWatch::Full;
    if (gathered >= watch.fillNs.load() &&
        watch.queueWatch.compare_exchange_strong(expected, QueueWatch::None))
        postNews(queue, QueueFullMessage);
    return GST_PAD_PROBE_OK;
}

void PlaybinEngine::onApplicationMessage(GstMessage* message)
{
    const GstStructure* news = gst_message_get_structure(message);
    if (!news)
        return;
    if (gst_structure_has_name(news, QueueEmptyMessage)) {
        m_emptyAt = EmptyMoment{m_shared->soundInNs.load(), now()};
        m_fill.onQueueEmpty();
    } else if (gst_structure_has_name(news, QueueFullMessage))
        m_fill.onQueueFull();
    else if (gst_structure_has_name(news, TitleMessage))
        m_listener(
            EngineEvent::title(QString::fromUtf8(gst_structure_get_string(news, TitleField))));
}

// How much sound has been gathered since the fill began, and whether the stream has ended.
std::optional<FillReading> PlaybinEngine::readFill()
{
    if (!m_sinkQueue && !findSinkQueue())
        return std::nullopt;
    return FillReading{reachedEnd(m_sinkQueue.get()), toMs(m_shared->gatheredNs.load())};
}

bool PlaybinEngine::findSinkQueue()
{
    m_sinkQueue =
        GstElementRef(gst_bin_get_by_name(GST_BIN(m_playbin.get()), SinkQueueName), RefMode::Adopt);
    return static_cast<bool>(m_sinkQueue);
}

std::optional<FillControl::Duration> PlaybinEngine::runningTime() const
{
    GstClock* clock = gst_element_get_clock(m_playbin.get());
    if (!clock)
        return std::nullopt;
    const GstClockTime now = gst_clock_get_time(clock);
    gst_object_unref(clock);
    const GstClockTime base = gst_element_get_base_time(m_playbin.get());
    return toMs(now >= base ? now - base : 0);
}

FillControl::Duration PlaybinEngine::now() const
{
    return FillControl::Duration(m_clock.elapsed());
}

// What the sound server granted, read from the sink's ring buffer once it plays; what was asked
// for where the sink has none (a sink that is no audio sink, or a fallback).
SinkGrant PlaybinEngine::sinkGrant() const
{
    SinkGrant grant{toMs(SinkBufferUs * GST_USECOND), toMs(SinkPeriodUs * GST_USECOND)};
    GstIterator* children = gst_bin_iterate_sinks(GST_BIN(m_audioSink.get()));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(children, &item) == GST_ITERATOR_OK) {
        auto* child = GST_ELEMENT(g_value_get_object(&item));
        if (GST_IS_AUDIO_BASE_SINK(child)) {
            auto* sink = GST_AUDIO_BASE_SINK(child);
            GST_OBJECT_LOCK(sink);
            const GstAudioRingBuffer* ring = sink->ringbuffer;
            if (ring && ring->spec.info.rate > 0 && ring->spec.info.bpf > 0) {
                const gint64 bytesPerMs = gint64(ring->spec.info.rate) * ring->spec.info.bpf / 1000;
                if (bytesPerMs > 0 && ring->spec.segsize > 0) {
                    grant.period = FillControl::Duration(ring->spec.segsize / bytesPerMs);
                    grant.buffer = FillControl::Duration(gint64(ring->spec.segsize) *
                                                         ring->spec.segtotal / bytesPerMs);
                }
            }
            GST_OBJECT_UNLOCK(sink);
        }
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(children);
    qCDebug(lcPlayback) << "sound server granted" << grant.buffer.count() << "ms, asking every"
                        << grant.period.count() << "ms";
    return grant;
}

void PlaybinEngine::onError(GstMessage* message)
{
    const bool fromSink =
        gst_object_has_as_ancestor(GST_MESSAGE_SRC(message), GST_OBJECT(m_audioSink.get()));
    finish(EngineEvent::failed(fromSink ? StreamFailure(StreamFailure::Kind::NoAudioOutput)
                                        : failureFromError(message, m_httpStatus)));
}

// A stream that ran dry is paused from PLAYING: its source and sink are open already.
bool PlaybinEngine::pause()
{
    return gst_element_set_state(m_playbin.get(), GST_STATE_PAUSED) != GST_STATE_CHANGE_NO_PREROLL;
}

void PlaybinEngine::play()
{
    gst_element_set_state(m_playbin.get(), GST_STATE_PLAYING);
}

void PlaybinEngine::watchForFull(std::chrono::milliseconds target)
{
    const guint64 room = std::chrono::nanoseconds(target).count() + MaxSoundChunkNs;
    m_shared->sinkQueueNs.store(room);
    if (m_sinkQueue || findSinkQueue())
        g_object_set(m_sinkQueue.get(), "max-size-time", room, nullptr);
    m_shared->fillNs.store(std::chrono::nanoseconds(target).count());
    m_shared->fillStartNs.store(GST_CLOCK_TIME_NONE);
    m_shared->gatheredNs.store(0);
    m_shared->queueWatch.store(QueueWatch::Full);
}

FillPipeline::Queue PlaybinEngine::watchForEmpty()
{
    const auto emptyAt = std::exchange(m_emptyAt, std::nullopt);
    const guint64 soundIn = m_shared->soundInNs.load();
    m_shared->queueWatch.store(QueueWatch::Empty);
    if (!m_sinkQueue && !findSinkQueue())
        return Queue::Holding;
    guint64 level = 0;
    g_object_get(m_sinkQueue.get(), "current-level-time", &level, nullptr);
    QueueWatch expected = QueueWatch::Empty;
    if (level > 0 || !m_shared->queueWatch.compare_exchange_strong(expected, QueueWatch::None))
        return Queue::Holding;
    // A stream that ended (a short file) ran the queue empty for good: its end reaches the sink,
    // which tells it once it has played all.
    if (reachedEnd(m_sinkQueue.get()))
        return Queue::Holding;
    // A link that keeps up brings about as much sound as was played meanwhile; one too slow for
    // the stream brings a trickle, which never fills the queue.
    if (emptyAt && 4 * toMs(soundIn - emptyAt->soundInNs) >= 3 * (now() - emptyAt->time)) {
        m_emptyAt = EmptyMoment{soundIn, now()};
        return Queue::Drained;
    }
    return Queue::Dry;
}

std::optional<std::chrono::milliseconds> PlaybinEngine::soundAhead()
{
    const guint64 end = m_shared->soundEndNs.load();
    const std::optional<FillControl::Duration> running = runningTime();
    if (end == GST_CLOCK_TIME_NONE || !running)
        return std::nullopt;
    return toMs(end) - *running;
}

void PlaybinEngine::stopWatching()
{
    m_shared->queueWatch.store(QueueWatch::None);
}

QTimer& PlaybinEngine::timerFor(Timer timer)
{
    switch (timer) {
    case Timer::FillReport:
        return m_fillReport;
    case Timer::SoundWatch:
        return m_soundWatch;
    case Timer::DryCheck:
        break;
    }
    return m_dryCheck;
}

void PlaybinEngine::startTimer(Timer timer, std::chrono::milliseconds interval)
{
    timerFor(timer).start(interval);
}

void PlaybinEngine::stopTimer(Timer timer)
{
    timerFor(timer).stop();
}

void PlaybinEngine::report(const EngineEvent& event)
{
    if (event.kind == EngineEvent::Kind::Ended)
        finish(event);
    else
        m_listener(event);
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
