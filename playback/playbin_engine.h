#pragma once

#include "playback/bus_watch.h"
#include "playback/fill_control.h"
#include "playback/gst_handles.h"
#include "playback/player_parts.h"
#include "playback/recording_tap.h"

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

namespace wavelark {

// One playbin for the life of the player, unless one has to be given up (see stop): starts and
// stops streams, sets the gain and turns bus messages into events. Knows nothing of retries or
// status texts; those are the policy's.
class PlaybinEngine final : public StreamEngine, private FillPipeline
{
public:
    using Listener = std::function<void(const EngineEvent&)>;

    // The tap, where given, sees the frames of every stream played.
    explicit PlaybinEngine(Listener listener, RefillTarget::Scale refillScale = {},
                           std::shared_ptr<RecordingTap> tap = {});
    ~PlaybinEngine() override;
    PlaybinEngine(const PlaybinEngine&) = delete;
    PlaybinEngine& operator=(const PlaybinEngine&) = delete;

    bool canOpen(const QUrl& url) const override;
    void start(const QUrl& url) override;
    void stop() override;
    void setLoudness(double gain) override;

private:
    // What the streaming threads are to report of the queue before the sink.
    enum class QueueWatch { None, Empty, Full };
    struct Shared;

    void makePlaybin();
    void dropPlaybin();
    static GstBusSyncReply screenMessage(GstBus* bus, GstMessage* message, gpointer shared);
    static bool postNewTitle(GstBus* bus, GstMessage* tagMessage, Shared& shared);
    void onMessage(GstMessage* message);
    void onStateChanged(GstMessage* message);
    void onBuffering(GstMessage* message);
    void onApplicationMessage(GstMessage* message);
    void onError(GstMessage* message);
    static void onElementAdded(GstBin* bin, GstBin* parent, GstElement* element, gpointer shared);
    static void watchSinkQueue(GstElement* queue, gpointer shared);
    static void onSinkQueueEmpty(GstElement* queue, gpointer shared);
    static GstPadProbeReturn onSinkQueueInput(GstPad* pad, GstPadProbeInfo* info, gpointer shared);
    std::optional<FillControl::Duration> runningTime() const;
    std::optional<FillReading> readFill();
    bool findSinkQueue();
    SinkGrant sinkGrant() const;
    void finish(const EngineEvent& event);
    void applyLoudness();
    bool audioSinkFellBack() const;
    FillControl::Duration now() const;

    // FillPipeline
    bool pause() override;
    void play() override;
    void watchForFull(std::chrono::milliseconds target) override;
    Queue watchForEmpty() override;
    void stopWatching() override;
    std::optional<std::chrono::milliseconds> soundAhead() override;
    void startTimer(Timer timer, std::chrono::milliseconds interval) override;
    void stopTimer(Timer timer) override;
    void report(const EngineEvent& event) override;
    QTimer& timerFor(Timer timer);

    Listener m_listener;
    GstElementRef m_playbin;
    GstElementRef m_audioSink;
    Shared* m_shared = nullptr; // the playbin's, which owns it
    std::unique_ptr<BusWatch> m_watch;
    double m_gain = 1.0;
    FillControl m_fill;
    QUrl m_url;
    std::shared_ptr<RecordingTap> m_tap;
    QElapsedTimer m_clock;
    GstElementRef m_sinkQueue;
    QTimer m_fillReport;
    QTimer m_soundWatch;
    QTimer m_dryCheck;
    int m_httpStatus = -1;
    // When the sink's queue was last told to be empty, and how much sound had entered it then.
    struct EmptyMoment
    {
        guint64 soundInNs;
        FillControl::Duration time;
    };
    std::optional<EmptyMoment> m_emptyAt;
};

} // namespace wavelark
