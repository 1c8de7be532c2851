/*
 * Turns elapsed playing time into clock text and stores such text with a station's name and
 * address in a small ini file. timeOnlineAfter rounds the elapsed time down to a step and keeps it
 * within 32 bits, formatTimeOnline makes text from such a value, and write stores the text it is
 * given. reset puts blanks and a zero time under the same three keys.
 */
#include "radio/now_playing_log.h"

#include "platform/ini_file.h"
#include "platform/local_file.h"

#include <QFile>
#include <limits>

namespace wavelark {

namespace {

constexpr qint32 MillisecondsPerDay = 86'400'000;
constexpr qint32 MillisecondsPerHour = 3'600'000;

// Other programs read the log while it is replaced, so it goes through a temporary and a
// rename; but it is rewritten every second and worthless after a power cut, so it is not synced.
IniFile logFile(const QString& fileName)
{
    return IniFile(fileName, Durability::Unsynced);
}

QString twoDigits(qint32 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

void removeStrayLogTemporaries(const QString& appPath)
{
    removeStrayTemporaries(QFile::encodeName(appPath), QFile::encodeName(NowPlayingKeys::FileName));
}

QString formatTimeOnline(qint32 timeOnline)
{
    const qint32 hours = (timeOnline % MillisecondsPerDay) / MillisecondsPerHour;
    const qint32 minutes = (timeOnline / 60'000) % 60;
    const qint32 seconds = (timeOnline / 1'000) % 60;
    const QString minutesAndSeconds = twoDigits(minutes) + u':' + twoDigits(seconds);
    // Tests the whole time, not the hours, so exactly one day reads 00:00:00 and not 00:00.
    if (timeOnline < MillisecondsPerHour)
        return minutesAndSeconds;
    return twoDigits(hours) + u':' + minutesAndSeconds;
}

qint32 timeOnlineAfter(qint64 elapsedMs)
{
    constexpr qint64 limit = std::numeric_limits<qint32>::max();
    // 24 days, or 2,073,600,000 ms: the most whole days that fit in the limit.
    constexpr qint64 wholeDays = limit / MillisecondsPerDay * MillisecondsPerDay;
    qint64 time = elapsedMs / PlayClockStepMs * PlayClockStepMs;
    // The number of 24-day blocks to take off is rounded up, so one subtraction is enough:
    // 2,147,483,650 is 3 over the limit, loses one block and becomes 73,883,650, which reads
    // 20:31:23 just as before.
    if (time > limit)
        time -= (time - limit + wholeDays - 1) / wholeDays * wholeDays;
    return static_cast<qint32>(time);
}

void NowPlayingLog::reset(ResetOrder order) const
{
    const QString zero = QStringLiteral("00:00");
    IniFile::Entries entries;
    if (order == ResetOrder::NameFirst)
        entries = {{NowPlayingKeys::Name, {}},
                   {NowPlayingKeys::Url, {}},
                   {NowPlayingKeys::TimeOnline, zero}};
    else
        entries = {{NowPlayingKeys::TimeOnline, zero},
                   {NowPlayingKeys::Name, {}},
                   {NowPlayingKeys::Url, {}}};
    logFile(m_fileName).writeStrings(NowPlayingKeys::Section, entries);
}

void NowPlayingLog::write(const QString& name, const QString& url, const QString& timeText) const
{
    logFile(m_fileName)
        .writeStrings(NowPlayingKeys::Section, {{NowPlayingKeys::Name, name},
                                                {NowPlayingKeys::Url, url},
                                                {NowPlayingKeys::TimeOnline, timeText}});
}

} // namespace wavelark
