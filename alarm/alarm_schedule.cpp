#include "alarm/alarm_schedule.h"

#include <QRegularExpression>
#include <algorithm>

namespace wavelark {

std::optional<QTime> parseAlarmTime(const QString& text)
{
    static const QRegularExpression format(QStringLiteral("^([01][0-9]|2[0-3]):([0-5][0-9])$"));
    const QRegularExpressionMatch match = format.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return QTime(match.captured(1).toInt(), match.captured(2).toInt());
}

QString alarmTimeText(const QTime& time)
{
    return time.toString(QStringLiteral("HH:mm"));
}

// Digits other than 1 to 7 and anything else are passed over.
std::array<bool, 8> parseAlarmDays(const QString& text)
{
    std::array<bool, 8> days{};
    for (const QChar c : text) {
        if (c >= QLatin1Char('1') && c <= QLatin1Char('7'))
            days[c.digitValue()] = true;
    }
    return days;
}

QString alarmDaysText(const std::array<bool, 8>& days)
{
    QString text;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        if (days[day])
            text += QString::number(day);
    }
    return text;
}

bool isArmed(const AlarmSettings& alarm)
{
    return alarm.enabled && alarm.time.isValid() &&
           std::any_of(alarm.days.begin() + 1, alarm.days.end(), [](bool day) { return day; });
}

// The moment keeps `now`'s zone or offset. A time that a change to summer time skips falls on
// the hour after, as Qt places it.
std::optional<QDateTime> nextAlarmMoment(const AlarmSettings& alarm, const QDateTime& now)
{
    if (!isArmed(alarm))
        return std::nullopt;
    for (int ahead = 0; ahead <= 7; ++ahead) {
        QDateTime moment = now;
        moment.setDate(now.date().addDays(ahead));
        moment.setTime(alarm.time);
        if (alarm.days[moment.date().dayOfWeek()] && moment > now)
            return moment;
    }
    return std::nullopt;
}

AlarmCheck checkAlarm(const AlarmSettings& alarm, const std::optional<QDateTime>& expected,
                      const QDateTime& now, const std::optional<QDateTime>& lastSounded)
{
    AlarmCheck check;
    if (expected && isArmed(alarm) && now >= *expected) {
        const qint64 lateMs = expected->msecsTo(now);
        check.sound =
            lateMs <= std::chrono::milliseconds(LateAlarmLimit).count() && expected != lastSounded;
    }
    check.next = nextAlarmMoment(alarm, now);
    // The clock set back over a moment that sounded brings that moment back: it sounds once.
    if (check.next && lastSounded && *check.next == *lastSounded)
        check.next = nextAlarmMoment(alarm, *lastSounded);
    return check;
}

int risingLevel(std::chrono::milliseconds elapsed, int volume)
{
    const qint64 riseMs = std::chrono::milliseconds(RiseTime).count();
    const qint64 ms = std::clamp<qint64>(elapsed.count(), 0, riseMs);
    return static_cast<int>(volume * ms / riseMs);
}

} // namespace wavelark
