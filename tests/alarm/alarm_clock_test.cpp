/*
 * Tests the alarm clock against a fake player, a folder of station files and settings, and two
 * clocks that move only when a test sets them. The fixture stores an alarm for 07:00; a test
 * adjusts settings and time, creates the clock with startAlarm, then advances time and looks at
 * the alarm's stage and at the player's address and volume. Because the alarm and the radio share
 * the player, the tests also cover what the user's own stop, tuning or volume change does to a
 * sounding alarm. The stage moves from Armed to Waking at the set time, to Ringing once the
 * station plays, or to Tone when it does not.
 */
#include "alarm/alarm_clock.h"
#include "alarm/alarm_settings.h"
#include "radio/radio_core.h"
#include "tests/support/fake_player.h"
#include "tests/support/printers.h"
#include "tests/support/program_folder.h"

#include <gtest/gtest.h>

using namespace wavelark;
using namespace wavelark::test;

namespace {

// 17 December 2026 is a Thursday.
QDateTime at(int day, int hour, int minute, int second = 0)
{
    // A fixed offset of 3600 seconds (UTC+1) keeps the results independent of the machine's time
    // zone and of daylight saving.
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute, second), Qt::OffsetFromUTC, 3600);
}

class AlarmClockTest : public testing::Test, protected ProgramFolder
{
public:
    // The radio member already exists when this body runs, so it has to rescan to see the two
    // stations. The alarm is not created here, which lets each test change settings and wallNow
    // first.
    AlarmClockTest()
    {
        addStation("Jazz.station", "Jazz");
        addStation("Rock.station", "Rock");
        radio.rescanStations();
        storeSetting("Alarm Time", "07:00");
        storeSetting("Alarm Days", "1234567");
        storeSetting("Alarm Station", "Jazz");
        storeSetting("Alarm Volume", "80");
        storeSetting("Alarm Enabled", "True");
    }

    AlarmClock& startAlarm()
    {
        alarm = std::make_unique<AlarmClock>(
            radio, settings, [this] { return wallNow; }, [this] { return steadyNow; });
        return *alarm;
    }
    // Time passes on both clocks, and the alarm looks.
    void pass(int seconds)
    {
        // One jump and one look: pass(10) from 06:59:50 lands on 07:00:00 exactly. The steady
        // clock counts milliseconds, hence the factor 1000.
        wallNow = wallNow.addSecs(seconds);
        steadyNow += seconds * 1000;
        alarm->update();
    }
    void soundAtSeven()
    {
        // Only the wall clock is set here. A failed ASSERT leaves this helper alone, and the
        // calling test runs on.
        wallNow = at(17, 6, 59, 50);
        startAlarm();
        pass(10);
        ASSERT_EQ(alarm->stage(), AlarmStage::Waking);
    }

    FakePlayer player;
    qint64 steadyNow = 1'000'000;
    QDateTime wallNow = at(17, 6, 0);
    // Declared after the player and the steady time it uses, and before the alarm, which refers to
    // it and so is destroyed first.
    RadioCore radio{executablePath(), settings, player, [this] { return steadyNow; }};
    std::unique_ptr<AlarmClock> alarm;
};

TEST_F(AlarmClockTest, StoredAlarmIsArmedAndSoundsItsStationRisingFromSilence)
{
    startAlarm();
    EXPECT_EQ(alarm->stage(), AlarmStage::Armed);
    EXPECT_EQ(alarm->armedTime(), QTime(7, 0));

    wallNow = at(17, 6, 59, 50);
    pass(10);
    EXPECT_EQ(alarm->stage(), AlarmStage::Waking);
    EXPECT_EQ(player.url(), "http://high/Jazz");
    EXPECT_EQ(player.volume(), 0);
    EXPECT_EQ(alarm->armedTime(), QTime(7, 0)) << "for the next day";

    pass(5); // connecting takes its time; the rise waits for the sound
    player.setState(PlayerState::Playing);
    EXPECT_EQ(alarm->stage(), AlarmStage::Ringing);
    // The rise is linear over 60 seconds from the moment of Playing: 80 * 30 / 60 = 40. Counted
    // from seven o'clock it would already be 35 seconds old and stand at 46.
    pass(30);
    EXPECT_EQ(player.volume(), 40);
    pass(30);
    EXPECT_EQ(player.volume(), 80);
    pass(60);
    EXPECT_EQ(player.volume(), 80);
    EXPECT_EQ(radio.volumePosition(), InitialVolumePosition) << "the bar stays";
    EXPECT_EQ(storedSetting("Volume"), "") << "and so does the stored volume";

    radio.stop();
    EXPECT_EQ(alarm->stage(), AlarmStage::Armed);
    EXPECT_EQ(player.volume(), InitialVolumePosition * 10) << "the next tune plays as usual";
}

TEST_F(AlarmClockTest, MoveOfTheVolumeEndsTheRiseAndAnotherTuneEndsTheAlarm)
{
    soundAtSeven();
    player.setState(PlayerState::Playing);
    pass(15);
    EXPECT_EQ(player.volume(), 20);

    radio.setVolumePosition(7);
    // Left running, the rise would stand at 80 * 45 / 60 = 60 by now; position 7 gives 70 instead.
    pass(30);
    EXPECT_EQ(player.volume(), 70);
    EXPECT_EQ(alarm->stage(), AlarmStage::Ringing);

    radio.tuneRow(1);
    pass(1);
    EXPECT_EQ(alarm->stage(), AlarmStage::Armed);
    // With the second before it, this is longer than the 20 seconds of silence after which a
    // waking alarm turns to the tone.
    pass(30);
    EXPECT_EQ(player.url(), "http://high/Rock") << "no tone over the user's station";
}

// The station file gone, a station that fails, one that stays silent: the tone rises instead.
struct ToneCase
{
    const char* name;
    const char* station;
    // Run just after seven has struck, to bring about the failure. It gets the fixture as well, so
    // that a case can let time pass.
    std::function<void(FakePlayer&, AlarmClockTest&)> fault;
};

// GoogleTest finds this by the argument's namespace and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const ToneCase& c, std::ostream* out)
{
    *out << c.name;
}

class AlarmToneTest : public AlarmClockTest, public testing::WithParamInterface<ToneCase>
{
};

TEST_P(AlarmToneTest, ToneSoundsWhenTheStationDoesNotAndStopEndsIt)
{
    // Replaces the fixture's Jazz before the clock is created; no file was added for "Gone", so
    // that case needs no further fault.
    storeSetting("Alarm Station", GetParam().station);
    wallNow = at(17, 6, 59, 50);
    startAlarm();
    pass(10);
    GetParam().fault(player, *this);
    EXPECT_EQ(alarm->stage(), AlarmStage::Tone);
    EXPECT_EQ(player.url(), ToneAddress);
    EXPECT_EQ(player.volume(), 0);

    player.setState(PlayerState::Playing);
    pass(30);
    EXPECT_EQ(player.volume(), 40);
    pass(60);
    EXPECT_EQ(player.volume(), 80);
    EXPECT_EQ(alarm->stage(), AlarmStage::Tone) << "until Stop";

    radio.stopFromTray();
    EXPECT_EQ(alarm->stage(), AlarmStage::Armed);
    EXPECT_EQ(player.volume(), InitialVolumePosition * 10);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, AlarmToneTest,
    testing::Values(ToneCase{"StationFileGone", "Gone", [](FakePlayer&, AlarmClockTest&) {}},
                    ToneCase{"StationFails", "Jazz",
                             [](FakePlayer& player, AlarmClockTest&) {
                                 player.setState(PlayerState::Failed);
                             }},
                    ToneCase{"StationSilentFor20s", "Jazz",
                             [](FakePlayer&, AlarmClockTest& test) {
                                 // The limit from both sides: still waking after 19 seconds
                                 // without Playing, the tone at 20.
                                 test.pass(19);
                                 ASSERT_EQ(test.alarm->stage(), AlarmStage::Waking);
                                 test.pass(1);
                             }}),
    [](const testing::TestParamInfo<ToneCase>& info) { return std::string(info.param.name); });

TEST_F(AlarmClockTest, FollowsResumesAndClockChanges)
{
    startAlarm();
    // Nine minutes and 59 seconds late still sounds, while 10 minutes and one second, tried below
    // for the next day, is skipped without disarming the day after.
    wallNow = at(17, 7, 9, 59); // a suspend from six to past seven
    alarm->update();
    EXPECT_EQ(alarm->stage(), AlarmStage::Waking);
    radio.stop();

    wallNow = at(17, 6, 59, 59); // the clock set back: seven does not sound twice
    alarm->update();
    wallNow = at(17, 7, 0);
    alarm->update();
    EXPECT_EQ(alarm->stage(), AlarmStage::Armed);

    wallNow = at(18, 7, 10, 1); // the next morning's, slept through
    alarm->update();
    EXPECT_EQ(alarm->stage(), AlarmStage::Armed);

    wallNow = at(19, 7, 0);
    alarm->update();
    EXPECT_EQ(alarm->stage(), AlarmStage::Waking);
}

TEST_F(AlarmClockTest, OnlyTrueEnablesAndTheSettingsReadBackAsStored)
{
    // The comparison is case-sensitive: the fixture's "True" arms the alarm, this spelling leaves
    // it off.
    storeSetting("Alarm Enabled", "true");
    startAlarm();
    EXPECT_EQ(alarm->stage(), AlarmStage::Off);
    EXPECT_EQ(alarm->armedTime(), std::nullopt);

    AlarmSettings stored;
    stored.time = QTime(6, 45);
    stored.days = parseAlarmDays("67");
    stored.station = "Rock";
    stored.volume = 30;
    stored.enabled = true;
    storeAlarmSettings(settings, stored);
    EXPECT_EQ(storedSetting("Alarm Time"), "06:45");
    EXPECT_EQ(storedSetting("Alarm Days"), "67");
    EXPECT_EQ(readAlarmSettings(settings), stored);
    // The running clock takes up the newly stored settings here, going from Off to armed for 06:45
    // without being created again.
    alarm->reload();
    EXPECT_EQ(alarm->armedTime(), QTime(6, 45));
}

} // namespace
