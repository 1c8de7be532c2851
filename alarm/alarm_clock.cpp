#include "alarm/alarm_clock.h"

#include "alarm/alarm_settings.h"
#include "platform/clock_change.h"
#include "platform/error.h"
#include "platform/handler_guard.h"

#include <QLoggingCategory>
#include <algorithm>

namespace wavelark {

namespace {

Q_LOGGING_CATEGORY(lcAlarm, "wavelark.alarm", QtWarningMsg)

// While it sounds, the level takes a step of at most one in a hundred each half second of the
// rise's minute, and Stop or a new tune is looked at as often.
constexpr int SoundingStepMs = 250;
// A suspend stops the timers' own clock: a resume is seen at most this long after it, where the
// kernel does not tell of it as a jump of the clock. The settings file is looked at as often, so a
// change from another copy of the program is followed.
constexpr qint64 CoarseCheckMs = 30'000;

qint64 msOf(std::chrono::milliseconds duration)
{
    return duration.count();
}

} // namespace

WallClock systemWallClock()
{
    return [] { return QDateTime::currentDateTime(); };
}

AlarmClock::AlarmClock(RadioCore& radio, SettingsLocation settings, WallClock wallClock,
                       MonotonicClock clock, QObject* parent)
    : QObject(parent), m_radio(radio), m_settings(std::move(settings)),
      m_wallClock(std::move(wallClock)), m_clock(std::move(clock)),
      m_clockChange(new ClockChange(this))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, guarded([this] { update(); }));
    connect(m_clockChange, &ClockChange::changed, this, guarded([this] { update(); }));
    connect(&m_radio, &RadioCore::playerStateChanged, this,
            [this](PlayerState state) { runGuarded([this, state] { followPlayer(state); }); });
    update();
}

AlarmClock::~AlarmClock() = default;

std::optional<QTime> AlarmClock::armedTime() const
{
    return m_expected ? std::optional(m_alarm.time) : std::nullopt;
}

bool AlarmClock::isSounding() const
{
    return m_stage == AlarmStage::Waking || m_stage == AlarmStage::Ringing ||
           m_stage == AlarmStage::Tone;
}

void AlarmClock::reload()
{
    readSettings();
    checkWallClock();
    scheduleUpdate();
}

void AlarmClock::update()
{
    if (isSounding())
        followSound();
    else
        readSettings();
    checkWallClock();
    scheduleUpdate();
}

// An alarm that cannot be read is no alarm; the user sees it off in the tray hint, and no error
// box comes up every half minute.
void AlarmClock::readSettings()
{
    try {
        m_alarm = readAlarmSettings(m_settings);
    } catch (const Error& error) {
        qCWarning(lcAlarm) << "alarm settings unreadable:" << error.message();
        m_alarm = {};
    }
}

void AlarmClock::checkWallClock()
{
    const AlarmCheck check = checkAlarm(m_alarm, m_expected, m_wallClock(), m_lastSounded);
    const std::optional<QDateTime> passed = std::exchange(m_expected, check.next);
    if (check.sound) {
        m_lastSounded = passed;
        if (!isSounding())
            sound();
    } else if (!isSounding()) {
        enter(m_expected ? AlarmStage::Armed : AlarmStage::Off);
    }
    tellArmedTime();
}

// The sound starts from silence. The station is the one of that name in the list; where there
// is none, or its tune fails, the tone sounds at once.
void AlarmClock::sound()
{
    m_riseLevel = 0;
    m_radio.holdSoundLevel(0);
    const qsizetype row = m_radio.stationNames().indexOf(m_alarm.station);
    if (row < 0) {
        qCDebug(lcAlarm) << "station not in the list:" << m_alarm.station;
        tuneTone();
        return;
    }
    try {
        m_radio.tuneRow(static_cast<int>(row));
        m_ownUrl = m_radio.url();
        enter(AlarmStage::Waking);
    } catch (const Error& error) {
        qCDebug(lcAlarm) << "station failed to tune:" << error.message();
        tuneTone();
    }
}

// The tone rises as the station would have, unless the user has taken the volume over.
void AlarmClock::tuneTone()
{
    if (m_riseLevel) {
        m_riseLevel = 0;
        m_radio.holdSoundLevel(0);
    }
    m_ownUrl = ToneAddress;
    enter(AlarmStage::Tone);
    m_radio.tuneStation(tr("Alarm"), ToneAddress, ToneAddress);
}

// The rise counts from the sound's start, not from the alarm's moment: a station that takes its
// time to connect still starts from silence.
void AlarmClock::startRise()
{
    if (!m_riseStart)
        m_riseStart = m_clock();
}

void AlarmClock::followPlayer(PlayerState state)
{
    if (!isSounding())
        return;
    if (state == PlayerState::Stopped || state == PlayerState::Idle) {
        endSounding();
    } else if (state == PlayerState::Playing && m_radio.url() == m_ownUrl) {
        if (m_stage == AlarmStage::Waking)
            enter(AlarmStage::Ringing);
        startRise();
    } else if (state == PlayerState::Failed && m_stage == AlarmStage::Waking) {
        tuneTone();
    }
}

// Also run on the timer while it sounds: the core tells of no tune of another station as such,
// and the user's move of the volume shows as the hold gone.
void AlarmClock::followSound()
{
    if (m_radio.url() != m_ownUrl) {
        endSounding();
        return;
    }
    if (m_riseLevel && m_radio.heldSoundLevel() != m_riseLevel) {
        qCDebug(lcAlarm) << "the user took the volume over";
        m_riseLevel.reset();
    }
    const qint64 now = m_clock();
    if (m_stage == AlarmStage::Waking && now - m_stageStart >= msOf(StationSoundDeadline)) {
        qCDebug(lcAlarm) << "no station sound in time";
        tuneTone();
        return;
    }
    if (m_riseLevel && m_riseStart) {
        m_riseLevel = risingLevel(std::chrono::milliseconds(now - *m_riseStart), m_alarm.volume);
        m_radio.holdSoundLevel(*m_riseLevel);
    }
}

void AlarmClock::endSounding()
{
    if (m_riseLevel && m_radio.heldSoundLevel() == m_riseLevel)
        m_radio.holdSoundLevel(std::nullopt);
    m_riseLevel.reset();
    m_ownUrl.clear();
    enter(m_expected ? AlarmStage::Armed : AlarmStage::Off);
}

void AlarmClock::enter(AlarmStage stage)
{
    if (stage == m_stage)
        return;
    m_stageStart = m_clock();
    m_riseStart.reset();
    qCDebug(lcAlarm) << "stage" << static_cast<int>(m_stage) << "->" << static_cast<int>(stage);
    m_stage = stage;
    emit stageChanged(stage);
}

void AlarmClock::scheduleUpdate()
{
    qint64 delay = CoarseCheckMs;
    if (isSounding())
        delay = SoundingStepMs;
    else if (m_expected)
        delay = std::clamp<qint64>(m_wallClock().msecsTo(*m_expected), 0, CoarseCheckMs);
    m_timer.start(static_cast<int>(delay));
}

void AlarmClock::tellArmedTime()
{
    const std::optional<QTime> time = armedTime();
    if (time == m_toldTime)
        return;
    m_toldTime = time;
    emit armedTimeChanged(time);
}

} // namespace wavelark
