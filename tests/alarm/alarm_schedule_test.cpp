/*
 * Checks the alarm's rules as plain functions, with the current time passed in, so no case waits
 * or depends on the machine's clock. A table of cases runs checkAlarm() on one weekday alarm at
 * seven and compares whether it sounds and which moment comes next. Two smaller tests cover the
 * stored text of times and days, and the level that rises after the alarm starts.
 */
#include "alarm/alarm_schedule.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

// gtest finds PrintTo by argument-dependent lookup, so this overload has to stand in the namespace
// of QDateTime, which Qt can be built to change.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QDateTime& moment, std::ostream* out)
{
    *out << moment.toString(Qt::ISODate).toStdString();
}
QT_END_NAMESPACE

using namespace wavelark;
using namespace std::chrono_literals;

namespace {

constexpr int Cet = 3600;

// 17 December 2026 is a Thursday.
QDateTime at(int day, const char* time, int offset = Cet)
{
    // A fixed offset from UTC keeps the cases independent of the zone and daylight saving rules of
    // the machine that runs them.
    return QDateTime(QDate(2026, 12, day), QTime::fromString(time, "HH:mm:ss"), Qt::OffsetFromUTC,
                     offset);
}

AlarmSettings weekdaysAtSeven()
{
    AlarmSettings alarm;
    alarm.time = QTime(7, 0);
    alarm.days = parseAlarmDays("12345");
    alarm.enabled = true;
    return alarm;
}

struct CheckCase
{
    const char* name;
    // The moment that was being waited for; empty when nothing has been armed yet.
    std::optional<QDateTime> expected;
    QDateTime now;
    std::optional<QDateTime> lastSounded;
    AlarmCheck check;
    bool enabled = true;
};

void PrintTo(const CheckCase& c, std::ostream* out)
{
    *out << c.name;
}

class CheckAlarmTest : public testing::TestWithParam<CheckCase>
{
};

TEST_P(CheckAlarmTest, DecidesWhetherToSoundAndWhatComesNext)
{
    const CheckCase& c = GetParam();
    AlarmSettings alarm = weekdaysAtSeven();
    alarm.enabled = c.enabled;
    const AlarmCheck check = checkAlarm(alarm, c.expected, c.now, c.lastSounded);
    EXPECT_EQ(check.sound, c.check.sound);
    // QDateTime compares instants, so 07:00 at UTC and 07:00 at UTC+1 differ by an hour.
    // TimeZoneChanged would therefore fail if the old moment were kept.
    EXPECT_EQ(check.next, c.check.next);
}

// The resume cases sit on both sides of ten minutes: 07:09:59 is 599 seconds late and still
// sounds, 07:10:01 is 601 seconds late and is passed over. In each of them the next moment moves
// on to the 18th. The 18th is a Friday, so the alarm after it falls on Monday the 21st.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckAlarmTest,
    testing::Values(
        CheckCase{
            "Armed", std::nullopt, at(17, "06:59:00"), std::nullopt, {false, at(17, "07:00:00")}},
        CheckCase{"AtTheMoment",
                  at(17, "07:00:00"),
                  at(17, "07:00:00"),
                  std::nullopt,
                  {true, at(18, "07:00:00")}},
        CheckCase{"FridaySkipsTheWeekend",
                  at(18, "07:00:00"),
                  at(18, "07:00:01"),
                  std::nullopt,
                  {true, at(21, "07:00:00")}},
        CheckCase{"ResumeWithinTenMinutes",
                  at(17, "07:00:00"),
                  at(17, "07:09:59"),
                  std::nullopt,
                  {true, at(18, "07:00:00")}},
        CheckCase{"ResumeLater",
                  at(17, "07:00:00"),
                  at(17, "07:10:01"),
                  std::nullopt,
                  {false, at(18, "07:00:00")}},
        CheckCase{"ClockSetAnHourAhead",
                  at(17, "07:00:00"),
                  at(17, "07:50:00"),
                  std::nullopt,
                  {false, at(18, "07:00:00")}},
        CheckCase{"ClockSetBackBeforeTheMoment",
                  at(18, "07:00:00"),
                  at(17, "06:30:00"),
                  std::nullopt,
                  {false, at(17, "07:00:00")}},
        CheckCase{"ClockSetBackOverAMomentThatSounded",
                  at(18, "07:00:00"),
                  at(17, "06:30:00"),
                  at(17, "07:00:00"),
                  {false, at(18, "07:00:00")}},
        CheckCase{"SoundedAlready",
                  at(17, "07:00:00"),
                  at(17, "07:01:00"),
                  at(17, "07:00:00"),
                  {false, at(18, "07:00:00")}},
        // At 06:30 the zone goes from UTC+1 to UTC: seven on the new wall clock is an hour
        // later than the moment waited for.
        CheckCase{"TimeZoneChanged",
                  at(17, "07:00:00"),
                  at(17, "05:30:00", 0),
                  std::nullopt,
                  {false, at(17, "07:00:00", 0)}},
        CheckCase{"Disabled",
                  at(17, "07:00:00"),
                  at(17, "07:00:00"),
                  std::nullopt,
                  {false, std::nullopt},
                  false}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST(AlarmTextTest, TimeAndDaysReadAsStoredAndNothingElse)
{
    EXPECT_EQ(parseAlarmTime("07:05"), QTime(7, 5));
    EXPECT_EQ(parseAlarmTime("23:59"), QTime(23, 59));
    // Each text breaks one rule: two-digit hours, the range of hours, the range of minutes, no
    // seconds, no leading space, not empty.
    for (const char* text : {"7:05", "24:00", "07:60", "07:05:00", " 07:05", ""})
        EXPECT_EQ(parseAlarmTime(text), std::nullopt) << text;
    EXPECT_EQ(alarmTimeText(QTime(7, 5)), "07:05");
    // The x, the 9 and the space are dropped, and the remaining 7, 1 and 3 come back in ascending
    // order.
    EXPECT_EQ(alarmDaysText(parseAlarmDays("7x19 3")), "137");
    EXPECT_EQ(alarmDaysText(parseAlarmDays("")), "");
}

TEST(RisingLevelTest, RisesEvenlyOverAMinuteThenHolds)
{
    EXPECT_EQ(risingLevel(-1s, 80), 0);
    EXPECT_EQ(risingLevel(0s, 80), 0);
    // Half of the minute gives half of the target: 80 * 30 / 60 = 40.
    EXPECT_EQ(risingLevel(30s, 80), 40);
    EXPECT_EQ(risingLevel(60s, 80), 80);
    EXPECT_EQ(risingLevel(10min, 80), 80);
}

} // namespace
