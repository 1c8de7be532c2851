// The engine's fill decisions on a fake pipeline: news and readings in, the pipeline's calls and
// the reports out.
#include "playback/fill_control.h"
#include "tests/support/printers.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wavelark {
namespace {

using namespace std::chrono_literals;
using Timer = FillPipeline::Timer;
using Stage = FillControl::Stage;
using Queue = FillPipeline::Queue;

// The switch has no default, and the last case breaks out to the final return, so a path without a
// return does not arise.
QString timerName(Timer timer)
{
    switch (timer) {
    case Timer::FillReport:
        return "fill-report";
    case Timer::SoundWatch:
        return "sound-watch";
    case Timer::DryCheck:
        break;
    }
    return "dry-check";
}

// A timer records its end only when it runs; the queue is empty or not as the test says, and a
// live source prerolls nothing.
class FakePipeline final : public FillPipeline
{
public:
    // False stands for a pipeline that prerolls nothing. The answer follows `live`, which the
    // noPreroll event sets.
    bool pause() override
    {
        calls << "pause";
        return !live;
    }
    void play() override { calls << "play"; }
    void watchForFull(std::chrono::milliseconds target) override
    {
        calls << QString("watch full %1").arg(target.count());
    }
    // The recorded call shows that the control asked; the answer is whatever the test last put in
    // `queue`. A test must therefore set the queue before the step in which the control asks.
    Queue watchForEmpty() override
    {
        calls << "watch empty";
        return queue;
    }
    void stopWatching() override { calls << "stop watching"; }
    // Leaves no entry in `calls`, so the expected lists do not pin when or how often the control
    // asks the sink.
    std::optional<std::chrono::milliseconds> soundAhead() override { return ahead; }
    void startTimer(Timer timer, std::chrono::milliseconds interval) override
    {
        calls << QString("start %1 %2").arg(timerName(timer)).arg(interval.count());
        running[int(timer)] = true;
    }
    void stopTimer(Timer timer) override
    {
        // The exchange clears the flag and hands back its old value, so stopping a timer twice, or
        // one that has fired, adds no entry. The expected lists then hold just the stops that
        // ended something.
        if (std::exchange(running[int(timer)], false))
            calls << "stop " + timerName(timer);
    }
    void report(const EngineEvent& event) override
    {
        switch (event.kind) {
        case EngineEvent::Kind::Buffering:
            calls << QString("buffering %1").arg(event.percent);
            break;
        case EngineEvent::Kind::Playing:
            calls << "playing";
            break;
        // Kinds other than Buffering and Playing are written down as "ended", so a further kind of
        // report would read the same in a failed comparison.
        default:
            calls << "ended";
            break;
        }
    }
    // Marks a timer as run out without an entry. The events call this before the control's
    // handler, as a one-shot timer is no longer running when its handler runs.
    void fire(Timer timer) { running[int(timer)] = false; }

    QStringList calls;
    Queue queue = Queue::Holding;
    // Keeps its value until the next sinkAhead step, across refills too; none means the sink
    // cannot tell.
    std::optional<std::chrono::milliseconds> ahead;
    bool live = false;
    // Indexed by the Timer's integer value, so it needs a slot for each timer.
    bool running[3] = {};
};

// The pipeline is declared first because members are built in that order and `fill` is built on
// it; it is also destroyed last.
struct Rig
{
    FakePipeline pipeline;
    // Refills start at 1 s and double up to 4 s: 1000, 2000, 4000, 4000. The steps go no further
    // than 50 s in, well short of the 180 s.
    FillControl fill{pipeline, {1s, 4s, 180s}};
};

// The steps are put together before a rig exists, so `run` takes the rig as an argument and holds
// its other values by copy. `what` names the step in a failure.
struct Event
{
    std::string what;
    std::function<void(Rig&)> run;
};

// With the same address the refill size reached so far is kept; a different one goes back to the
// first size.
Event begin(bool sameAddress = false)
{
    return {"begin", [=](Rig& r) { r.fill.begin(sameAddress); }};
}
Event stop()
{
    return {"stop", [](Rig& r) { r.fill.stop(); }};
}
// `live` is set before the news is given, so a pause asked for from inside the handler would
// already be answered as a live source does.
Event noPreroll()
{
    return {"no preroll", [](Rig& r) {
                r.pipeline.live = true;
                r.fill.onNoPreroll();
            }};
}
// The sink's granted buffer and period. The defaults give the 650 ms dry check seen below: 700 ms
// less half of a 100 ms period.
Event playing(int bufferMs = 700, int periodMs = 100)
{
    return {"playing", [=](Rig& r) {
                r.fill.onPlaying(
                    {std::chrono::milliseconds(bufferMs), std::chrono::milliseconds(periodMs)});
            }};
}
Event full()
{
    return {"full", [](Rig& r) { r.fill.onQueueFull(); }};
}
Event empty()
{
    return {"empty", [](Rig& r) { r.fill.onQueueEmpty(); }};
}
// The percentage is passed on while `queueKnown` is false; once it is true the queue's own
// readings give the progress, and this news is dropped.
Event network(int percent, bool queueKnown)
{
    return {"network " + std::to_string(percent),
            [=](Rig& r) { r.fill.onNetworkBuffering(percent, queueKnown); }};
}
// The sound watch's tick: the clock's running time, none before it runs.
Event clock(std::optional<int> runningMs, int nowS = 0)
{
    return {"clock " + std::to_string(runningMs.value_or(-1)), [=](Rig& r) {
                r.fill.onSoundWatch(runningMs ? std::optional(std::chrono::milliseconds(*runningMs))
                                              : std::nullopt,
                                    std::chrono::seconds(nowS));
            }};
}
Event gathered(int ms)
{
    return {"gathered " + std::to_string(ms), [=](Rig& r) {
                // Whatever the flag was, the timer counts as running when the handler is called,
                // so a handler that stops it shows up as "stop fill-report".
                r.pipeline.fire(Timer::FillReport);
                r.pipeline.running[int(Timer::FillReport)] = true; // a repeating timer
                r.fill.onFillReport(FillReading{false, std::chrono::milliseconds(ms)});
            }};
}
// A report tick with no reading, as before there is a queue to ask: the control makes no call and
// waits for the next.
Event noQueueYet()
{
    return {"no queue yet", [](Rig& r) { r.fill.onFillReport(std::nullopt); }};
}
Event reachedEnd()
{
    return {"reached end", [](Rig& r) {
                r.fill.onFillReport(FillReading{true, std::chrono::milliseconds(0)});
            }};
}
// Changes the fake without telling the control, which finds out when it next calls watchForEmpty.
Event queueIs(bool empty)
{
    return {empty ? "queue empty" : "queue holds sound",
            [=](Rig& r) { r.pipeline.queue = empty ? Queue::Dry : Queue::Holding; }};
}
// How far the sink's clock says it is from the end of the sound it was handed.
Event sinkAhead(std::optional<int> ms)
{
    return {"sink ahead " + std::to_string(ms.value_or(-1)), [=](Rig& r) {
                r.pipeline.ahead =
                    ms ? std::optional(std::chrono::milliseconds(*ms)) : std::nullopt;
            }};
}
// The dry check fires `nowS` seconds in, with the queue as it then is.
Event dryCheck(Queue queue, int nowS = 0)
{
    return {"dry check " + std::to_string(int(queue)), [=](Rig& r) {
                // Both changes come before the handler: the timer has run out, and the handler
                // asks watchForEmpty for the queue as it is now.
                r.pipeline.fire(Timer::DryCheck);
                r.pipeline.queue = queue;
                r.fill.onDryCheck(std::chrono::seconds(nowS));
            }};
}

// What must hold after the event: the stage, and exactly these calls in this order. An empty list
// demands that the control did nothing.
struct Step
{
    Event event;
    Stage stage;
    QStringList calls;
};

struct FillCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores, as GoogleTest requires.
    const char* name;
    std::vector<Step> steps;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the case.
void PrintTo(const FillCase& c, std::ostream* os)
{
    *os << c.name;
}

class FillControlTest : public testing::TestWithParam<FillCase>
{
};

TEST_P(FillControlTest, Decides)
{
    // One rig goes through the whole list, since a step builds on the state the earlier ones left.
    // The checks do not stop the run, so the first failure is the one to read; later ones may
    // follow from it.
    Rig rig;
    for (const Step& step : GetParam().steps) {
        // Leaves just this step's calls to compare.
        rig.pipeline.calls.clear();
        step.event.run(rig);
        EXPECT_EQ(rig.fill.stage(), step.stage) << step.event.what;
        EXPECT_EQ(rig.pipeline.calls, step.calls) << step.event.what;
    }
}

// The first gathering has no "pause" and no "buffering 0", unlike a refill.
const QStringList FillFirst{"watch full 1000", "start fill-report 250"};
const QStringList EndFill{"stop watching", "stop fill-report", "play"};
// The watch for an empty queue starts once the sound is reported, and its answer can lead straight
// into a refill within the same step.
const QStringList Heard{"stop sound-watch", "playing", "watch empty"};

// What a stream that ran dry does: it gathers `targetMs` paused and says so.
QStringList refill(int targetMs)
{
    return {QString("watch full %1").arg(targetMs), "start fill-report 250", "pause",
            "buffering 0"};
}

// The steps from a full queue to the sound heard, on a sink granted 100 ms periods, `nowS`
// seconds in; with `refillMs`, the queue is empty by then and that much is gathered again.
std::vector<Step> playUntilHeard(int nowS = 0, int refillMs = 0)
{
    const Stage after = refillMs > 0 ? Stage::Filling : Stage::Playing;
    return {
        {full(), Stage::Starting, EndFill},
        {playing(), Stage::Starting, {"start sound-watch 20"}},
        {clock(10), Stage::Starting, {}},
        {queueIs(refillMs > 0), Stage::Starting, {}},
        {clock(110, nowS), after, refillMs > 0 ? Heard + refill(refillMs) : Heard},
    };
}

std::vector<Step> join(std::initializer_list<std::vector<Step>> parts)
{
    std::vector<Step> steps;
    for (const auto& part : parts)
        steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

// Progress is measured against the 1000 ms target: 400 ms gives 40, and 1200 ms is held at 99
// because the full queue, not a reading, ends the gathering. The missing clock reading is no base;
// 40 is, so with a 270 ms period 300 is too early and 310 is enough. A second "full" finds the
// stage already Starting and changes nothing.
std::vector<Step> gathersThenIsHeardOnceTheClockRanAGrantedPeriod()
{
    return {
        {begin(), Stage::Filling, FillFirst},
        {network(30, false), Stage::Filling, {"buffering 30"}},
        {noQueueYet(), Stage::Filling, {}},
        {network(60, true), Stage::Filling, {}},
        {gathered(400), Stage::Filling, {"buffering 40"}},
        {gathered(1200), Stage::Filling, {"buffering 99"}},
        {full(), Stage::Starting, EndFill},
        {full(), Stage::Starting, {}},
        {playing(810, 270), Stage::Starting, {"start sound-watch 20"}},
        {clock(std::nullopt), Stage::Starting, {}},
        {clock(40), Stage::Starting, {}},
        {clock(300), Stage::Starting, {}},
        {clock(310), Stage::Playing, Heard},
        {network(20, false), Stage::Playing, {}},
    };
}

// An empty queue is not yet silence, as the sink still has sound to play. After 650 ms, Holding
// goes back to watching, Drained waits another 650 ms, and Dry with nothing known of the sink
// refills. The next drop-out, 2 s after the first, gathers 2000 ms.
std::vector<Step> runsDryOnlyWhenNoSoundCameUntilTheSinkIsNearlyEmpty()
{
    return join({
        {{begin(), Stage::Filling, FillFirst}},
        playUntilHeard(),
        {
            {empty(), Stage::Playing, {"start dry-check 650"}},
            {dryCheck(Queue::Holding), Stage::Playing, {"watch empty"}},
            {empty(), Stage::Playing, {"start dry-check 650"}},
            {dryCheck(Queue::Drained), Stage::Playing, {"watch empty", "start dry-check 650"}},
            {dryCheck(Queue::Dry, 10), Stage::Filling, QStringList{"watch empty"} + refill(1000)},
            {empty(), Stage::Filling, {}},
        },
        playUntilHeard(12, 2000),
    });
}

// The sink holds more than it was granted (a sound server buffers too): an empty queue waits
// until the sink is down to half a period, but for twice the grant at most, as a clock that
// stands still would keep it waiting over silence.
std::vector<Step> anEmptyQueueWaitsWhileTheSinkStillHoldsSound()
{
    // 500 ms ahead less half a period of 50 ms.
    const QStringList stillHolds{"watch empty", "start dry-check 450"};
    return join({
        {{begin(), Stage::Filling, FillFirst}},
        playUntilHeard(),
        {
            {empty(), Stage::Playing, {"start dry-check 650"}},
            {sinkAhead(500), Stage::Playing, {}},
            {dryCheck(Queue::Dry, 10), Stage::Playing, stillHolds},
            {dryCheck(Queue::Holding, 10), Stage::Playing, {"watch empty"}},
            {empty(), Stage::Playing, {"start dry-check 650"}},
            {dryCheck(Queue::Dry, 20), Stage::Playing, stillHolds},
            {dryCheck(Queue::Dry, 21), Stage::Playing, stillHolds},
            {dryCheck(Queue::Dry, 22), Stage::Filling, QStringList{"watch empty"} + refill(1000)},
        },
        playUntilHeard(),
        {
            {empty(), Stage::Playing, {"start dry-check 650"}},
            {sinkAhead(100), Stage::Playing, {}},
            {dryCheck(Queue::Dry, 30), Stage::Filling, QStringList{"watch empty"} + refill(2000)},
        },
    });
}

// A new start gathers 1000 ms whatever came before; the growth shows in the refill after it: 1000,
// 2000, 4000, then 4000 again at the limit. Starting with a different address brings the refill
// back to 1000.
std::vector<Step> eachDropOutGathersTwiceTheLastAndANewAddressStartsOver()
{
    // The drop-out before left a gathering under way, so its watch and report timer end before the
    // new ones start.
    const QStringList restart = QStringList{"stop watching", "stop fill-report"} + FillFirst;
    return join({
        {{begin(), Stage::Filling, FillFirst}},
        playUntilHeard(10, 1000),
        {{begin(true), Stage::Filling, restart}},
        playUntilHeard(20, 2000),
        {{begin(true), Stage::Filling, restart}},
        playUntilHeard(30, 4000),
        {{begin(true), Stage::Filling, restart}},
        playUntilHeard(40, 4000),
        {{begin(false), Stage::Filling, restart}},
        playUntilHeard(50, 1000),
    });
}

// A source without preroll cannot be gathered paused, so the fill ends at once. Once heard, it
// gets no "watch empty", and even a Dry queue at the dry check leads to no call.
std::vector<Step> aLiveSourcePlaysAtOnceAndNeverRunsDry()
{
    return {
        {begin(), Stage::Filling, FillFirst},
        {noPreroll(), Stage::Starting, EndFill},
        {playing(), Stage::Starting, {"start sound-watch 20"}},
        {clock(0), Stage::Starting, {}},
        {clock(100), Stage::Playing, {"stop sound-watch", "playing"}},
        {empty(), Stage::Playing, {"start dry-check 650"}},
        {dryCheck(Queue::Dry), Stage::Playing, {}},
    };
}

// At the stream's end the queue will not fill further, so waiting for "full" would last for good.
// Before any sound was heard, the control plays what there is; during a refill it reports the end
// and leaves the stage at Filling.
std::vector<Step> anEndWhileGatheringPlaysAStreamNeverHeardAndEndsOneHeard()
{
    return join({
        {{begin(), Stage::Filling, FillFirst}},
        {{reachedEnd(), Stage::Starting, EndFill}},
        {
            {playing(), Stage::Starting, {"start sound-watch 20"}},
            {clock(0), Stage::Starting, {}},
            {queueIs(true), Stage::Starting, {}},
            {clock(100, 10), Stage::Filling, Heard + refill(1000)},
            {reachedEnd(), Stage::Filling, {"ended"}},
        },
    });
}

// The first stop records just "stop watching", as the fill and sound timers had already ended.
// After it the events still alter the fake, with a report timer marked as running and a Dry queue,
// so a handler that acted on them would leave a call behind.
std::vector<Step> lateNewsOfAStoppedStreamChangesNothing()
{
    return join({
        {{begin(), Stage::Filling, FillFirst}},
        playUntilHeard(),
        {
            {stop(), Stage::Idle, {"stop watching"}},
            {stop(), Stage::Idle, {}},
            {full(), Stage::Idle, {}},
            {empty(), Stage::Idle, {}},
            {noPreroll(), Stage::Idle, {}},
            {playing(), Stage::Idle, {}},
            {clock(900), Stage::Idle, {}},
            {gathered(500), Stage::Idle, {}},
            {dryCheck(Queue::Dry), Stage::Idle, {}},
            {network(10, false), Stage::Idle, {}},
        },
    });
}

// The last argument names the tests after their cases instead of by index, as in
// Paths/FillControlTest.Decides/LateNewsOfAStoppedStreamChangesNothing, so a filter keeps working
// when cases are added or moved.
INSTANTIATE_TEST_SUITE_P(
    Paths, FillControlTest,
    testing::Values(FillCase{"GathersThenIsHeardOnceTheClockRanAGrantedPeriod",
                             gathersThenIsHeardOnceTheClockRanAGrantedPeriod()},
                    FillCase{"RunsDryOnlyWhenNoSoundCameUntilTheSinkIsNearlyEmpty",
                             runsDryOnlyWhenNoSoundCameUntilTheSinkIsNearlyEmpty()},
                    FillCase{"AnEmptyQueueWaitsWhileTheSinkStillHoldsSound",
                             anEmptyQueueWaitsWhileTheSinkStillHoldsSound()},
                    FillCase{"EachDropOutGathersTwiceTheLastAndANewAddressStartsOver",
                             eachDropOutGathersTwiceTheLastAndANewAddressStartsOver()},
                    FillCase{"ALiveSourcePlaysAtOnceAndNeverRunsDry",
                             aLiveSourcePlaysAtOnceAndNeverRunsDry()},
                    FillCase{"AnEndWhileGatheringPlaysAStreamNeverHeardAndEndsOneHeard",
                             anEndWhileGatheringPlaysAStreamNeverHeardAndEndsOneHeard()},
                    FillCase{"LateNewsOfAStoppedStreamChangesNothing",
                             lateNewsOfAStoppedStreamChangesNothing()}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace wavelark
