#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QTimer;

namespace wavelark {

class NowPlayingLog;

// Milliseconds on a clock that never goes back; tests set their own.
using MonotonicClock = std::function<qint64()>;
MonotonicClock steadyClock();

// The play clock and the now-playing log it keeps for other programs: while it runs, the log
// names the station, its address and the time online, written whenever one of them changed. It
// sleeps between changes. Failures of its own steps go to the error box through the handler
// guard; a log that cannot be written is reported once until a write goes through again.
class PlayClock : public QObject
{
    Q_OBJECT

public:
    // The log is the file at logPath.
    PlayClock(QString logPath, MonotonicClock clock, QObject* parent = nullptr);
    ~PlayClock() override;

    // Counts from 0 again and runs; the log follows from the next step.
    void restart();
    // Stops counting; the time online is 0 again.
    void stop();
    bool isRunning() const { return m_running; }
    // Play clock in milliseconds, in steps of 10.
    qint32 timeOnlineMs() const { return m_timeOnlineMs; }

    // What the log names; a new address while the clock runs is written at once.
    void setStation(const QString& name) { m_station = name; }
    void setUrl(const QString& url);

    // Blanks the log, with the station's name first or with the time first. Throws Error where
    // the write fails, unless that failure was reported before.
    void blankLog(bool nameFirst);
    // The close query's blank log; a clock that goes on running fills it again.
    void blankForClose();

    // One step of the clock: the log is written when its content changed.
    void tick();

signals:
    void timeTextChanged(const QString& text);

private:
    void schedule(qint64 delayMs);
    void updateTimeOnline();
    void writeLogIfChanged();
    // Runs one write of the log; false when it failed and the failure was reported before.
    bool writeLog(const std::function<void(const NowPlayingLog&)>& write);

    QString m_logPath;
    MonotonicClock m_clock;
    QTimer* m_timer;
    bool m_running = false;
    qint64 m_start = 0;
    qint32 m_timeOnlineMs = 0;
    QString m_timeText;
    QString m_station;
    QString m_url;
    // What the log holds as far as this program wrote it; empty after a blank.
    std::optional<QStringList> m_written;
    // A failed write of the log was reported, and no write has gone through since.
    bool m_failureReported = false;
};

} // namespace wavelark
