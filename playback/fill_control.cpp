#include "playback/fill_control.h"

#include "playback/playback_log.h"

#include <algorithm>

namespace wavelark {

FillControl::FillControl(FillPipeline& pipeline, RefillTarget::Scale scale)
    : m_pipeline(pipeline), m_scale(scale), m_refillTarget(scale)
{
}

// The stream gathers sound paused: at its start, and whenever the queue in front of the sink
// ran empty while playing, as the network has not kept up.
// Played at once, a stream has only what the server's first burst gave; a slow link ran the
// queue dry at once, and the pause that followed, before the sink had played anything, cost a
// second silence as long as the pause once the sound had started: the sink had counted the
// pause as played and skipped that much of what came after.
// Playing on through a stall is silence for good: the clock runs on, the data that comes back
// is late for it, and the sink drops all of it. Paused, the clock waits and the queue fills;
// the stream goes on where it stopped. A sink that is slow to take data (a new null sink holds
// its first data back for about a second while its clock runs on) fills this queue instead, so
// it is not taken for a stall; comparing the clock with the sink's data did.
void FillControl::begin(bool sameAddress)
{
    stop();
    if (!sameAddress)
        m_refillTarget = RefillTarget(m_scale);
    fill(m_refillTarget.first());
}

void FillControl::stop()
{
    if (m_stage == Stage::Idle)
        return;
    m_stage = Stage::Idle;
    m_heard = false;
    m_live = false;
    m_runningAtStart.reset();
    m_dryDeadline.reset();
    m_pipeline.stopWatching();
    m_pipeline.stopTimer(FillPipeline::Timer::FillReport);
    m_pipeline.stopTimer(FillPipeline::Timer::SoundWatch);
    m_pipeline.stopTimer(FillPipeline::Timer::DryCheck);
}

void FillControl::fill(Duration target)
{
    m_stage = Stage::Filling;
    m_target = target;
    m_dryDeadline.reset();
    m_pipeline.stopTimer(FillPipeline::Timer::SoundWatch);
    m_pipeline.stopTimer(FillPipeline::Timer::DryCheck);
    m_pipeline.watchForFull(target);
    m_pipeline.startTimer(FillPipeline::Timer::FillReport, FillReportInterval);
}

// A live source gives nothing until it plays.
void FillControl::onNoPreroll()
{
    if (m_stage != Stage::Filling)
        return;
    m_live = true;
    endFill();
}

void FillControl::onQueueFull()
{
    if (m_stage == Stage::Filling)
        endFill();
}

void FillControl::endFill()
{
    m_stage = Stage::Starting;
    m_pipeline.stopWatching();
    m_pipeline.stopTimer(FillPipeline::Timer::FillReport);
    m_pipeline.play();
}

// The pipeline plays, but the sink may take a while to start: a sound server waits until it
// holds enough, and the sink's clock stands still until then. The stream is heard once that
// clock has run for a period of what the server granted: it hands the sound on a period at a
// time. The pipeline's position would not do: a live HLS stream's jumps to the stream's own
// time at once.
void FillControl::onPlaying(SinkGrant grant)
{
    if (m_stage != Stage::Starting)
        return;
    m_grant = grant;
    m_runningAtStart.reset();
    m_pipeline.startTimer(FillPipeline::Timer::SoundWatch, SoundWatchInterval);
}

void FillControl::onSoundWatch(std::optional<Duration> running, Duration now)
{
    if (m_stage != Stage::Starting || !running)
        return;
    if (!m_runningAtStart) {
        m_runningAtStart = running;
        return;
    }
    if (*running >= *m_runningAtStart + m_grant.period)
        heard(now);
}

void FillControl::heard(Duration now)
{
    m_pipeline.stopTimer(FillPipeline::Timer::SoundWatch);
    m_stage = Stage::Playing;
    m_heard = true;
    m_pipeline.report(EngineEvent::playing());
    if (m_stage == Stage::Playing)
        armEmptyWatch(now);
}

// The queue in front of the sink runs empty for a moment where a chained Ogg stream starts its
// next song, or between an Ogg stream's one-second pages, while the sink still holds what the
// server granted: it is taken for a stall only if it is still empty once the sink is down to
// half a period. A fixed half second let a sink granted less run dry first (PulseAudio granted
// 0.70 s and held about half a second) and said "Playing" over silence; half of the grant took
// the wait between Opus pages for a stall.
void FillControl::onQueueEmpty()
{
    if (m_stage == Stage::Playing)
        m_pipeline.startTimer(FillPipeline::Timer::DryCheck,
                              std::max(m_grant.buffer - m_grant.period / 2, m_grant.period));
}

void FillControl::onDryCheck(Duration now)
{
    if (m_stage == Stage::Playing)
        armEmptyWatch(now);
}

// The queue says it ran empty only as it does: it may have done so while the sink was starting.
// A live source (the player's tone) hands on its sound as it makes it, so the queue before the
// sink is empty most of the time: that is no stall, and pausing it to fill made it silent. Nor
// is a queue that took about as much sound meanwhile as was played and ran empty again, as a
// stream in lumps of half a second does: it is looked at again after the same wait.
void FillControl::armEmptyWatch(Duration now)
{
    if (m_live)
        return;
    switch (m_pipeline.watchForEmpty()) {
    case FillPipeline::Queue::Holding:
        m_dryDeadline.reset();
        return;
    case FillPipeline::Queue::Drained:
        m_dryDeadline.reset();
        onQueueEmpty();
        return;
    case FillPipeline::Queue::Dry:
        break;
    }
    if (sinkStillHoldsSound(now))
        return;
    fill(m_refillTarget.afterUnderrun(now));
    qCDebug(lcPlayback) << "ran dry: gathering" << m_target.count() << "ms";
    if (!m_pipeline.pause()) {
        endFill();
        return;
    }
    m_pipeline.report(EngineEvent::buffering(0));
}

// The wait after the queue ran empty assumes the sink held what the server granted; it may hold
// more (the sound server keeps a buffer of its own), and a station writing half a second at a
// time was taken for a stall a few milliseconds before its next write. While the sink's clock
// says it still has more than a period to play, the check waits until it is down to half a
// period. A clock that stood still would wait for ever over silence, so the wait ends at twice
// the grant whatever the clock says.
bool FillControl::sinkStillHoldsSound(Duration now)
{
    const std::optional<Duration> ahead = m_pipeline.soundAhead();
    if (!ahead || *ahead <= m_grant.period)
        return false;
    if (!m_dryDeadline)
        m_dryDeadline = now + 2 * m_grant.buffer;
    if (now >= *m_dryDeadline)
        return false;
    m_pipeline.startTimer(FillPipeline::Timer::DryCheck, *ahead - m_grant.period / 2);
    return true;
}

// A connection closed while filling never fills the queue, and a paused sink keeps the
// stream's end to itself: the end is told here, and the policy reconnects. A stream that ends
// before it was ever heard plays what it has.
void FillControl::onFillReport(std::optional<FillReading> reading)
{
    if (m_stage != Stage::Filling || !reading)
        return;
    if (reading->reachedEnd) {
        if (m_heard)
            m_pipeline.report(EngineEvent::ended());
        else
            endFill();
        return;
    }
    if (m_target.count() > 0)
        m_pipeline.report(EngineEvent::buffering(
            static_cast<int>(std::min<Duration::rep>(reading->gathered * 100 / m_target, 99))));
}

// GStreamer's documentation asks to pause below 100 % buffering and play again at 100 %. In
// practice, a slow stream (a 24 kb/s Ogg) paused that way for a few seconds came back to
// PLAYING with pulsesink stuck and silent, here as with gst-launch-1.0; radio also glitches
// with the pausing. And the percentage is that of the network queue, which says little of the
// sound: playsink's queue behind it holds the sound itself. So the pipeline waits for that
// queue instead, and the network's percentage only feeds the status until the queue is there
// to be measured.
void FillControl::onNetworkBuffering(int percent, bool queueKnown)
{
    if (percent < 100 && m_stage == Stage::Filling && !queueKnown)
        m_pipeline.report(EngineEvent::buffering(percent));
}

} // namespace wavelark
