#include "playback/playlist_fetcher.h"

#include "playback/gst_failure.h"
#include "playback/gst_setup.h"
#include "playback/state_change.h"

#include <gst/app/gstappsink.h>

namespace wavelark {

namespace {

// Playlists are a few kilobytes. An address that turns out to be a stream stops here; its
// first bytes are enough to tell that it is no playlist.
constexpr std::size_t MaxPlaylistBytes = 32 * 1024;
constexpr int FetchTimeoutMs = 10'000;
GstAppSinkCallbacks NoCallbacks{};

// souphttpsrc follows redirects itself and names the final address in its "http-headers".
QUrl redirectionOf(GstMessage* message)
{
    const GstStructure* headers = gst_message_get_structure(message);
    const char* uri = headers ? gst_structure_get_string(headers, "redirection-uri") : nullptr;
    return uri ? QUrl::fromEncoded(uri) : QUrl();
}

} // namespace

PlaylistFetcher::PlaylistFetcher(Done done) : m_done(std::move(done))
{
    makePipeline();
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(FetchTimeoutMs);
    QObject::connect(&m_timeout, &QTimer::timeout, [this] {
        finish({false, {}, {StreamFailure::Kind::NoAnswer}, m_url});
    });
}

PlaylistFetcher::~PlaylistFetcher()
{
    m_timeout.stop();
    dropPipeline();
}

void PlaylistFetcher::makePipeline()
{
    ensureGstreamer();
    m_pipeline = GstElementRef(gst_pipeline_new("playlist-fetch"), RefMode::Adopt);
    m_sink = makeElement("appsink");
    g_object_set(m_sink.get(), "sync", FALSE, nullptr);
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = &PlaylistFetcher::onNewSample;
    gst_app_sink_set_callbacks(GST_APP_SINK(m_sink.get()), &callbacks, this, nullptr);
    // The bin takes a reference of its own; the handle keeps ours.
    gst_bin_add(GST_BIN(m_pipeline.get()), m_sink.get());
    m_watch = std::make_unique<BusWatch>(busOf(m_pipeline.get()),
                                         [this](GstMessage* message) { onMessage(message); });
}

// A start still stuck in its source's open (a playlist file turned into a FIFO) is left to the
// thread that runs it (see state_change.h); its sink no longer reports here.
void PlaylistFetcher::dropPipeline()
{
    if (settleStateChange(m_pipeline.get()))
        gst_element_set_state(m_pipeline.get(), GST_STATE_NULL);
    else
        gst_app_sink_set_callbacks(GST_APP_SINK(m_sink.get()), &NoCallbacks, nullptr, nullptr);
    m_watch.reset();
    m_source = {};
    m_sink = {};
    m_pipeline = {};
}

void PlaylistFetcher::start(const QUrl& url)
{
    cancel();
    const QByteArray uri = url.toEncoded();
    m_source = GstElementRef(
        gst_element_make_from_uri(GST_URI_SRC, uri.constData(), nullptr, nullptr), RefMode::Adopt);
    Q_ASSERT(m_source);
    m_url = url;
    gst_bin_add(GST_BIN(m_pipeline.get()), m_source.get());
    gst_element_link(m_source.get(), m_sink.get());
    m_active = true;
    m_timeout.start();
    setStateAside(m_pipeline.get(), GST_STATE_PLAYING);
}

void PlaylistFetcher::cancel()
{
    m_timeout.stop();
    m_active = false;
    if (!settleStateChange(m_pipeline.get())) {
        BusWatch::retire(std::move(m_watch)); // a cancel may come from one of its messages
        dropPipeline();
        makePipeline();
    }
    gst_element_set_state(m_pipeline.get(), GST_STATE_NULL);
    if (m_source) {
        gst_bin_remove(GST_BIN(m_pipeline.get()), m_source.get());
        m_source = {};
    }
    m_httpStatus = -1;
    const std::lock_guard lock(m_mutex);
    m_received.clear();
}

// Runs on a GStreamer streaming thread: it touches nothing but the guarded byte store.
// Returning EOS past the limit makes the source end the stream.
GstFlowReturn PlaylistFetcher::onNewSample(GstAppSink* sink, gpointer self)
{
    auto* fetcher = static_cast<PlaylistFetcher*>(self);
    GstSample* sample = gst_app_sink_pull_sample(sink);
    if (!sample)
        return GST_FLOW_EOS;
    GstMapInfo map;
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    std::size_t total = 0;
    if (buffer && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
        const std::lock_guard lock(fetcher->m_mutex);
        fetcher->m_received.append(reinterpret_cast<const char*>(map.data), map.size);
        total = fetcher->m_received.size();
        gst_buffer_unmap(buffer, &map);
    }
    gst_sample_unref(sample);
    return total >= MaxPlaylistBytes ? GST_FLOW_EOS : GST_FLOW_OK;
}

void PlaylistFetcher::onMessage(GstMessage* message)
{
    if (!m_active)
        return;
    if (const int status = httpStatusOf(message); status >= 0) {
        m_httpStatus = status;
        if (const QUrl redirected = redirectionOf(message); redirected.isValid())
            m_url = redirected;
    } else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
        finish({false, {}, failureFromError(message, m_httpStatus), m_url});
    } else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS) {
        std::unique_lock lock(m_mutex);
        QByteArray content(m_received.data(), qsizetype(m_received.size()));
        lock.unlock();
        finish({true, content.left(MaxPlaylistBytes), {}, m_url});
    }
}

// Stops the transfer before reporting, so the listener may start the next one at once.
void PlaylistFetcher::finish(const FetchResult& result)
{
    cancel();
    m_done(result);
}

} // namespace wavelark
