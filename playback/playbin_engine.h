#pragma once

#include "playback/bus_watch.h"
#include "playback/gst_handles.h"
#include "playback/player_parts.h"
#include "playback/recording_tap.h"
#include "playback/refill_target.h"

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

namespace wavelark {

// One playbin for the life of the player, unless one has to be given up (see stop): starts and
// stops streams, sets the gain and turns bus messages into events. Knows nothing of retries or
// status texts; those are the policy's.
class PlaybinEngine final : public StreamEngine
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
    // Where a stream is: gathering sound paused (at the start and after running dry), playing
    // but not yet heard, or heard.
    enum class Stage { Idle, Filling, Starting, Playing };
    // What the streaming threads are to report of the queue before the sink.
    enum class QueueWatch { None, Empty, Full };
    struct Shared;

    void makePlaybin();
    void dropPlaybin();
    static GstBusSyncReply screenMessage(GstBus* bus, GstMessage* message, gpointer shared);
    static bool isNewTitle(Shared& shared, GstMessage* tagMessage);
    void onMessage(GstMessage* message);
    void onStateChanged(GstMessage* message);
    void onBuffering(GstMessage* message);
    void onTag(GstMessage* message);
    void onError(GstMessage* message);
    static void onElementAdded(GstBin* bin, GstBin* parent, GstElement* element, gpointer shared);
    static void watchSinkQueue(GstElement* queue, gpointer shared);
    static void onSinkQueueEmpty(GstElement* queue, gpointer shared);
    static GstPadProbeReturn onSinkQueueInput(GstPad* pad, GstPadProbeInfo* info, gpointer shared);
    void onQueueNews(GstMessage* message);
    void beginFill(std::chrono::milliseconds target);
    void fill(std::chrono::milliseconds target);
    void endFill();
    void reportFill();
    void listenForSound();
    void onSoundWatch();
    GstClockTime runningTime() const;
    void armEmptyWatch();
    bool findSinkQueue();
    void finish(const EngineEvent& event);
    void applyLoudness();
    bool audioSinkFellBack() const;

    Listener m_listener;
    GstElementRef m_playbin;
    GstElementRef m_audioSink;
    Shared* m_shared = nullptr; // the playbin's, which owns it
    std::unique_ptr<BusWatch> m_watch;
    double m_gain = 1.0;
    bool m_active = false;
    Stage m_stage = Stage::Idle;
    bool m_heard = false; // the stream has been heard since it started
    bool m_live = false;  // the stream's source is live: it prerolls nothing
    QUrl m_url;
    RefillTarget m_refillTarget;
    RefillTarget::Scale m_refillScale;
    std::shared_ptr<RecordingTap> m_tap;
    QElapsedTimer m_clock;
    GstElementRef m_sinkQueue;
    QTimer m_fillReport;
    QTimer m_soundWatch;
    QTimer m_dryCheck;
    GstClockTime m_runningAtStart = GST_CLOCK_TIME_NONE;
    int m_httpStatus = -1;
};

} // namespace wavelark
