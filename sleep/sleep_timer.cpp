#include "sleep/sleep_timer.h"

#include "platform/handler_guard.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTimer>
#include <algorithm>

namespace wavelark {

namespace {

Q_LOGGING_CATEGORY(logSleep, "wavelark.sleep", QtWarningMsg)

constexpr qint64 MinuteMs = 60'000;

qint64 roundedUp(qint64 dividend, qint64 divisor)
{
    return (dividend + divisor - 1) / divisor;
}

} // namespace

// The level falls in even steps of the volume, which the player turns into its cubic loudness,
// as a hand turning the volume down evenly would. Rounded up, it starts at the chosen volume
// without a jump and is silent only once the radio stops.
SleepStep sleepStepAt(qint64 remainingMs, int chosenVolume)
{
    if (remainingMs <= 0)
        return {};
    const int minutes = static_cast<int>(roundedUp(remainingMs, MinuteMs));
    if (remainingMs <= SleepFadeMs) {
        const int level = static_cast<int>(roundedUp(chosenVolume * remainingMs, SleepFadeMs));
        return {SleepStage::Fading, minutes, level, std::min(SleepFadeStepMs, remainingMs)};
    }
    const qint64 untilNextMinute = remainingMs - (minutes - 1) * MinuteMs;
    return {SleepStage::Counting, minutes, std::nullopt,
            std::min(untilNextMinute, remainingMs - SleepFadeMs)};
}

QString sleepTimeLeftText(int minutes)
{
    return QCoreApplication::translate("SleepTimer", "Sleep in %n min", nullptr, minutes);
}

SleepTimer::SleepTimer(RadioCore& radio, MonotonicClock clock, QObject* parent)
    : QObject(parent), m_radio(radio), m_clock(std::move(clock)), m_tick(new QTimer(this))
{
    m_tick->setObjectName(QStringLiteral("SleepTick"));
    m_tick->setSingleShot(true);
    m_tick->setTimerType(Qt::PreciseTimer);
    connect(m_tick, &QTimer::timeout, this, guarded([this] { check(); }));
    connect(&m_radio, &RadioCore::stopped, this, &SleepTimer::turnOff);
}

SleepTimer::~SleepTimer() = default;

void SleepTimer::start(int minutes)
{
    Q_ASSERT(minutes >= SleepMinutesLeast && minutes <= SleepMinutesMost);
    qCDebug(logSleep) << "sleep timer set to" << minutes << "min";
    const SleepStage before = m_stage;
    m_endsAt = m_clock() + minutes * MinuteMs;
    m_stage = SleepStage::Counting;
    giveSoundBack(before);
    check();
}

void SleepTimer::turnOff()
{
    const SleepStage before = m_stage;
    if (before == SleepStage::Off)
        return;
    qCDebug(logSleep) << "sleep timer turned off";
    leave();
    giveSoundBack(before);
}

void SleepTimer::check()
{
    if (m_stage == SleepStage::Off)
        return;
    const SleepStep step = sleepStepAt(m_endsAt - m_clock(), m_radio.chosenVolume());
    if (step.stage == SleepStage::Off) {
        timeUp();
        return;
    }
    m_stage = step.stage;
    if (step.soundLevel)
        m_radio.holdSoundLevel(step.soundLevel);
    showMinutesLeft(step.minutesLeft);
    m_tick->start(static_cast<int>(step.nextCheckMs));
}

// The radio stops while the sound is held at its lowest, and only then is the chosen volume
// handed back, for the next tune: the other way round the last moment would be heard loud. The
// Stop button's own report of the stop finds the timer off already.
void SleepTimer::timeUp()
{
    qCDebug(logSleep) << "sleep timer ended: the radio stops";
    const SleepStage before = m_stage;
    leave();
    runGuarded([this] { m_radio.stop(); });
    giveSoundBack(before);
}

void SleepTimer::leave()
{
    m_stage = SleepStage::Off;
    m_tick->stop();
    showMinutesLeft(std::nullopt);
}

// Only a fade of the timer's own is ended: a hold that someone else has taken stays theirs.
void SleepTimer::giveSoundBack(SleepStage left)
{
    if (left == SleepStage::Fading)
        m_radio.holdSoundLevel(std::nullopt);
}

void SleepTimer::showMinutesLeft(std::optional<int> minutes)
{
    if (minutes == m_minutesLeft)
        return;
    m_minutesLeft = minutes;
    emit minutesLeftChanged(minutes);
}

} // namespace wavelark
