#pragma once

#include "playback/bus_watch.h"
#include "playback/gst_handles.h"
#include "playback/player_parts.h"

#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

typedef struct _GstAppSink GstAppSink;

namespace wavelark {

// Fetches the first bytes of a playlist with GStreamer's own sources, so http(s), redirects,
// proxies and file addresses behave as in playback. The transfer runs on GStreamer's threads;
// the result is handed over on the thread that owns the fetcher.
class PlaylistFetcher final : public PlaylistSource
{
public:
    using Done = std::function<void(const FetchResult&)>;

    explicit PlaylistFetcher(Done done);
    ~PlaylistFetcher() override;
    PlaylistFetcher(const PlaylistFetcher&) = delete;
    PlaylistFetcher& operator=(const PlaylistFetcher&) = delete;

    // The address's scheme must be one a GStreamer source handles.
    void start(const QUrl& url) override;
    void cancel() override;

private:
    void makePipeline();
    void dropPipeline();
    static GstFlowReturn onNewSample(GstAppSink* sink, gpointer self);
    void onMessage(GstMessage* message);
    void finish(const FetchResult& result);

    Done m_done;
    GstElementRef m_pipeline;
    GstElementRef m_sink;
    GstElementRef m_source;
    std::unique_ptr<BusWatch> m_watch;
    QTimer m_timeout;
    QUrl m_url;
    int m_httpStatus = -1;
    bool m_active = false;

    // Written by GStreamer's streaming thread, read here after the end of the stream.
    std::mutex m_mutex;
    std::string m_received;
};

} // namespace wavelark
