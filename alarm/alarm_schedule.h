#pragma once

#include <QDateTime>
#include <QString>
#include <QTime>
#include <array>
#include <chrono>
#include <optional>

namespace wavelark {

// The alarm as the user set it.
struct AlarmSettings
{
    QTime time;                 // of day, to the minute; invalid when none is stored
    std::array<bool, 8> days{}; // by Qt's day of the week, Monday = 1 … Sunday = 7; 0 unused
    QString station;            // a station's name in the list
    int volume = 50;            // 0..100, what the sound rises to
    bool enabled = false;

    bool operator==(const AlarmSettings&) const = default;
};

// A late alarm still sounds up to this long after its time (a resume, a clock set back a little);
// later, it is missed.
inline constexpr std::chrono::minutes LateAlarmLimit{10};
// The sound rises from silence to the alarm's volume over this long.
inline constexpr std::chrono::seconds RiseTime{60};
// A station that gives no sound by then gives way to the tone.
inline constexpr std::chrono::seconds StationSoundDeadline{20};

// The stored texts: "HH:MM" on the 24-hour clock, and the digits of the days ("12345").
std::optional<QTime> parseAlarmTime(const QString& text);
QString alarmTimeText(const QTime& time);
std::array<bool, 8> parseAlarmDays(const QString& text);
QString alarmDaysText(const std::array<bool, 8>& days);

// Whether the alarm waits for a moment: it is enabled, with a time and at least one day.
bool isArmed(const AlarmSettings& alarm);

// The first moment of the alarm strictly after `now`, on the wall clock of `now`'s zone or
// offset; none where it is not armed.
std::optional<QDateTime> nextAlarmMoment(const AlarmSettings& alarm, const QDateTime& now);

// What a look at the wall clock decides: whether to sound, and the moment to wait for next.
struct AlarmCheck
{
    bool sound = false;
    std::optional<QDateTime> next;

    bool operator==(const AlarmCheck&) const = default;
};

// `expected` is the moment waited for since the last look, `lastSounded` the moment that sounded
// last. A moment passed sounds if the clock is at most LateAlarmLimit past it and it has not
// sounded yet; the next moment is always found afresh from the clock, so a change of the time,
// the time zone or the settings since the last look is followed.
AlarmCheck checkAlarm(const AlarmSettings& alarm, const std::optional<QDateTime>& expected,
                      const QDateTime& now, const std::optional<QDateTime>& lastSounded);

// The level, 0..volume, after `elapsed` of the rise.
int risingLevel(std::chrono::milliseconds elapsed, int volume);

} // namespace wavelark
