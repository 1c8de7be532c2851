#pragma once

#include "playback/player_parts.h"
#include "playback/refill_target.h"

#include <chrono>
#include <optional>

namespace wavelark {

// What the sound server granted the sink: how much sound it holds at most, and how much it asks
// for at a time. A server grants less than a sink asks for (PulseAudio gave 0.70 s of the 1 s
// asked for, PipeWire 0.81 s).
struct SinkGrant
{
    std::chrono::milliseconds buffer{1000};
    std::chrono::milliseconds period{200};
};

// What the engine's fill report reads of the queue in front of the sink.
struct FillReading
{
    bool reachedEnd = false;               // the server closed the connection
    std::chrono::milliseconds gathered{0}; // sound gathered since the fill began
};

// The pipeline as the fill decisions drive it; the engine carries each call out on GStreamer.
class FillPipeline
{
public:
    enum class Timer { FillReport, SoundWatch, DryCheck };
    // The queue in front of the sink: holding sound, empty with little sound in since it was
    // last looked at, or empty again after about as much sound came in as was played meanwhile.
    enum class Queue { Holding, Dry, Drained };

    virtual ~FillPipeline() = default;
    // Pauses a playing stream to gather sound; false when its source is live and prerolls nothing.
    virtual bool pause() = 0;
    virtual void play() = 0;
    // Asks the streaming threads to tell (onQueueFull) once this much sound is gathered.
    virtual void watchForFull(std::chrono::milliseconds target) = 0;
    // Asks them to tell (onQueueEmpty) when the queue in front of the sink runs empty, and says
    // how it is; when it is empty already, nothing more is told.
    virtual Queue watchForEmpty() = 0;
    virtual void stopWatching() = 0;
    // How much sound the sink has been handed beyond what its clock has played; none before the
    // clock runs.
    virtual std::optional<std::chrono::milliseconds> soundAhead() = 0;
    virtual void startTimer(Timer timer, std::chrono::milliseconds interval) = 0;
    virtual void stopTimer(Timer timer) = 0;
    virtual void report(const EngineEvent& event) = 0;
};

// When a stream gathers sound, when it plays, when it is heard and when it ran dry. It knows no
// GStreamer: the engine feeds it the pipeline's news, the queue's levels and clock readings, and
// carries out what it decides through FillPipeline. One stage at a time; news that does not
// belong to the stage is late and changes nothing.
class FillControl
{
public:
    // Gathering sound paused (at the start and after running dry), playing but not yet heard,
    // heard.
    enum class Stage { Idle, Filling, Starting, Playing };
    using Duration = std::chrono::milliseconds;

    static constexpr Duration FillReportInterval{250};
    // How often the clock is looked at until a started stream is heard.
    static constexpr Duration SoundWatchInterval{20};

    FillControl(FillPipeline& pipeline, RefillTarget::Scale scale);

    Stage stage() const { return m_stage; }
    const RefillTarget::Scale& scale() const { return m_scale; }

    // A new stream is opening, paused; a new address is another link, whose pace is not known.
    void begin(bool sameAddress);
    void stop();

    // The pipeline's news.
    void onNoPreroll();
    void onPlaying(SinkGrant grant);
    void onQueueFull();
    void onQueueEmpty();
    void onNetworkBuffering(int percent, bool queueKnown);

    // Readings at the timers it started: the pipeline clock's running time (none before the
    // clock runs), the fill (none before the queue exists), and `now` on any steady clock.
    void onSoundWatch(std::optional<Duration> running, Duration now);
    void onFillReport(std::optional<FillReading> reading);
    void onDryCheck(Duration now);

private:
    void fill(Duration target);
    void endFill();
    void heard(Duration now);
    void armEmptyWatch(Duration now);
    bool sinkStillHoldsSound(Duration now);

    FillPipeline& m_pipeline;
    RefillTarget::Scale m_scale;
    RefillTarget m_refillTarget;
    Stage m_stage = Stage::Idle;
    Duration m_target{0};
    bool m_heard = false; // the stream has been heard since it began
    bool m_live = false;  // its source is live: it prerolls nothing
    SinkGrant m_grant;
    std::optional<Duration> m_runningAtStart;
    // Until when an empty queue may be waited on because the sink still holds sound.
    std::optional<Duration> m_dryDeadline;
};

} // namespace wavelark
