#include "radio/play_clock.h"

#include "platform/error.h"
#include "platform/handler_guard.h"
#include "radio/now_playing_log.h"

#include <QTimer>
#include <algorithm>
#include <chrono>

namespace wavelark {

MonotonicClock steadyClock()
{
    return [] {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    };
}

PlayClock::PlayClock(QString logPath, MonotonicClock clock, QObject* parent)
    : QObject(parent), m_logPath(std::move(logPath)), m_clock(std::move(clock)),
      m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("playClock"));
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, guarded([this] { tick(); }));
}

PlayClock::~PlayClock() = default;

void PlayClock::restart()
{
    m_timeOnlineMs = 0;
    m_start = m_clock();
    m_running = true;
    schedule(PlayClockStepMs);
}

void PlayClock::stop()
{
    m_timer->stop();
    m_running = false;
    m_timeOnlineMs = 0;
}

void PlayClock::setUrl(const QString& url)
{
    m_url = url;
    if (m_running)
        schedule(0);
}

void PlayClock::blankForClose()
{
    blankLog(false);
    if (m_running)
        schedule(PlayClockStepMs);
}

void PlayClock::schedule(qint64 delayMs)
{
    m_timer->start(static_cast<int>(delayMs));
}

// The log changes with the time text, once a second, and with the station or the address; the
// clock sleeps in between. A write whose failure is reported is tried again after one step; while
// the failure lasts, once a second.
void PlayClock::tick()
{
    updateTimeOnline();
    schedule(PlayClockStepMs);
    writeLogIfChanged();
    const qint64 elapsed = m_clock() - m_start;
    schedule(std::max(PlayClockStepMs, 1000 - elapsed % 1000));
}

void PlayClock::updateTimeOnline()
{
    m_timeOnlineMs = timeOnlineAfter(m_clock() - m_start);
    const QString text = formatTimeOnline(m_timeOnlineMs);
    if (text != std::exchange(m_timeText, text))
        emit timeTextChanged(text);
}

void PlayClock::writeLogIfChanged()
{
    const QStringList content{m_station, m_url, m_timeText};
    if (m_written == content)
        return;
    if (writeLog([&](const NowPlayingLog& log) { log.write(content[0], content[1], content[2]); }))
        m_written = content;
}

void PlayClock::blankLog(bool nameFirst)
{
    m_written.reset();
    writeLog([nameFirst](const NowPlayingLog& log) {
        log.reset(nameFirst ? NowPlayingLog::ResetOrder::NameFirst
                            : NowPlayingLog::ResetOrder::TimeFirst);
    });
}

// A log that cannot be written mostly stays so for a while: a program folder on a read-only file
// system, a full disk. The failure is reported once, and again only after a write has gone
// through in between; an error box after every tick would be back at once after each OK and keep
// the window out of reach.
bool PlayClock::writeLog(const std::function<void(const NowPlayingLog&)>& write)
{
    try {
        write(NowPlayingLog(m_logPath));
    } catch (const Error&) {
        if (std::exchange(m_failureReported, true))
            return false;
        throw;
    }
    m_failureReported = false;
    return true;
}

} // namespace wavelark
