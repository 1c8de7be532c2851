/*
 * Tests the sleep timer in two layers: the step function on a table of remaining times, and the
 * timer itself driving a radio core with a fake player. No real time passes: the radio and the
 * timer read the same `now` member, and at() moves it and calls check() by hand. What is heard is
 * read from the player, what the user chose from the radio and the stored settings; the fade may
 * change only the first.
 */
#include "sleep/sleep_timer.h"
#include "tests/support/fake_player.h"
#include "tests/support/printers.h"
#include "tests/support/program_folder.h"

#include <functional>
#include <gtest/gtest.h>

namespace wavelark {

// Found by GoogleTest beside the type.
void PrintTo(const SleepStep& step, std::ostream* out)
{
    *out << "{stage " << static_cast<int>(step.stage) << ", " << step.minutesLeft << " min, level "
         << (step.soundLevel ? std::to_string(*step.soundLevel) : "-") << ", next "
         << step.nextCheckMs << " ms}";
}

} // namespace wavelark

using namespace wavelark;
using namespace wavelark::test;

namespace {

TEST(SleepStep, ShowsMinutesRoundedUpFadesOverTheLastHalfMinuteAndEnds)
{
    using enum SleepStage;
    struct Case
    {
        qint64 remainingMs;
        int chosenVolume;
        SleepStep step;
    };
    // Minutes round up: 899'999 ms shows 15, and the next look is 899'999 - 840'000 = 59'999 ms
    // away, when 14 is due. With 60'000 left the fade at 30'000 comes before the next minute, so
    // the wait is 30'000. While fading, the level is volume * remaining / 30'000, also rounded up:
    // 50 ms at 80 gives 0.13 and so 1.
    const Case cases[] = {
        // Counting: the next look is when the minutes shown change, or the fade begins.
        {900'000, 80, {Counting, 15, std::nullopt, 60'000}},
        {899'999, 80, {Counting, 15, std::nullopt, 59'999}},
        {840'001, 80, {Counting, 15, std::nullopt, 1}},
        {840'000, 80, {Counting, 14, std::nullopt, 60'000}},
        {43'200'000, 80, {Counting, 720, std::nullopt, 60'000}},
        {60'000, 80, {Counting, 1, std::nullopt, 30'000}},
        {30'001, 80, {Counting, 1, std::nullopt, 1}},
        // Fading: from the chosen volume, without a jump, down to the last step above silence.
        {30'000, 80, {Fading, 1, 80, SleepFadeStepMs}},
        {15'000, 80, {Fading, 1, 40, SleepFadeStepMs}},
        {15'000, 100, {Fading, 1, 50, SleepFadeStepMs}},
        {15'000, 0, {Fading, 1, 0, SleepFadeStepMs}},
        {50, 80, {Fading, 1, 1, 50}},
        // The time is up, also for a look that came late.
        {0, 80, {Off, 0, std::nullopt, 0}},
        {-5'000, 80, {Off, 0, std::nullopt, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sleepStepAt(c.remainingMs, c.chosenVolume), c.step)
            << c.remainingMs << " ms at volume " << c.chosenVolume;
}

class SleepTimerTest : public testing::Test, protected ProgramFolder
{
protected:
    SleepTimerTest()
    {
        addStation("Jazz.station", "Jazz");
        addStation("Rock.station", "Rock");
        radio.rescanStations();
        radio.setVolumePosition(8);
        // The tests begin with Jazz playing at position 8, which is volume 80.
        radio.tuneRow(0);
        QObject::connect(&timer, &SleepTimer::minutesLeftChanged,
                         [this](std::optional<int> minutes) { shown << minutes; });
    }

    // Starts a timer of one minute and moves the clock to `elapsed` of it.
    void startOneMinute()
    {
        timer.start(1);
        // The clock is not set back between starts, so at() counts from this moment.
        started = now;
    }
    void at(qint64 elapsed)
    {
        now = started + elapsed;
        timer.check();
    }
    QByteArray log() const { return programFolder.read("CurrentPlaying.log"); }

    FakePlayer player;
    // Declared before the radio and the timer, whose clocks read it through `this`.
    qint64 now = 7'000'000;
    qint64 started = 0;
    RadioCore radio{executablePath(), settings, player, [this] { return now; }};
    SleepTimer timer{radio, [this] { return now; }};
    QList<std::optional<int>> shown;
};

TEST_F(SleepTimerTest, OneMinuteFadesOverTheLastHalfMinuteThenStopsAsTheStopButtonDoes)
{
    // The tune was made in the constructor, before this connection, so the value starts as Jazz
    // and can become empty only through the signal.
    std::optional<QString> announced = QString("Jazz");
    QObject::connect(&radio, &RadioCore::announcedStationChanged,
                     [&](const std::optional<QString>& name) { announced = name; });
    startOneMinute();
    struct Heard
    {
        qint64 elapsed;
        int volume;
    };
    // The level is 80 * remaining / 30'000, rounded up: 45'000 elapsed leaves 15'000 and gives 40,
    // 57'000 leaves 3'000 and gives 8, and 59'990 leaves 10 and gives 1, not silence.
    for (const Heard h :
         {Heard{0, 80}, {29'900, 80}, {30'000, 80}, {45'000, 40}, {57'000, 8}, {59'990, 1}}) {
        at(h.elapsed);
        EXPECT_EQ(player.volume(), h.volume) << h.elapsed;
        EXPECT_TRUE(radio.isPlaying()) << h.elapsed;
    }
    EXPECT_EQ(radio.volumePosition(), 8) << "the bar does not move";
    EXPECT_EQ(storedSetting("Volume"), "80") << "nor does the stored volume";

    // Drops the fade's own volume calls, so the list below holds just the end, in its order.
    player.clearCalls();
    at(60'000);
    EXPECT_EQ(player.calls(), (QStringList{"stop", "setVolume 80"}))
        << "stopped while silent, then the chosen volume is back for the next tune";
    EXPECT_EQ(log(), "[Status]\r\nRadiostationName=\r\nRadiostationURL=\r\n"
                     "RadiostationTimeOnline=00:00\r\n")
        << "the log is blanked, the name first, as by the Stop button";
    EXPECT_EQ(announced, std::nullopt);
    EXPECT_EQ(timer.stage(), SleepStage::Off);
    // Minute 1 is reported once although check() ran seven times: the signal follows changes of
    // the value.
    EXPECT_EQ(shown, (QList<std::optional<int>>{1, std::nullopt}));

    radio.tuneRow(1);
    EXPECT_EQ(player.volume(), 80);
    EXPECT_TRUE(radio.isPlaying());
}

TEST_F(SleepTimerTest, FadeGoesOnFromTheVolumeTheUserMovesToAndThroughATune)
{
    startOneMinute();
    at(40'000);
    // 20'000 of the 30'000 ms are left: 80 * 2 / 3 = 53.3, rounded up to 54.
    EXPECT_EQ(player.volume(), 54);
    radio.setVolumePosition(4);
    EXPECT_EQ(player.volume(), 40) << "the user's move is heard at once";
    at(40'100);
    // The fade now scales the new 40: 40 * 19'900 / 30'000 = 26.5, so 27.
    EXPECT_EQ(player.volume(), 27);
    radio.tuneRow(1);
    at(50'000);
    EXPECT_EQ(timer.stage(), SleepStage::Fading) << "another station keeps the timer";
    EXPECT_EQ(player.volume(), 14);
    at(60'000);
    EXPECT_FALSE(radio.isPlaying());
    EXPECT_EQ(player.volume(), 40);
    EXPECT_EQ(radio.volumePosition(), 4);
}

TEST_F(SleepTimerTest, OffStopAndANewStartEndTheFadeAndGiveTheSoundBack)
{
    struct Case
    {
        const char* name;
        std::function<void()> end;
        bool stops;
        std::optional<int> minutesAfter;
    };
    const Case cases[] = {
        {"Off", [this] { timer.turnOff(); }, false, std::nullopt},
        {"the Stop button", [this] { radio.stop(); }, true, std::nullopt},
        {"the tray's Stop Radio", [this] { radio.stopFromTray(); }, true, std::nullopt},
        {"a new start", [this] { timer.start(15); }, false, 15},
    };
    // The rows share one radio and one timer, so each tunes again first and turns the timer off at
    // its end.
    for (const Case& c : cases) {
        radio.tuneRow(0);
        startOneMinute();
        at(45'000);
        ASSERT_EQ(player.volume(), 40) << c.name;
        shown.clear();
        c.end();
        EXPECT_EQ(radio.heldSoundLevel(), std::nullopt) << c.name;
        EXPECT_EQ(player.volume(), 80) << c.name;
        EXPECT_EQ(timer.minutesLeft(), c.minutesAfter) << c.name;
        EXPECT_EQ(shown, QList<std::optional<int>>{c.minutesAfter}) << c.name;
        EXPECT_EQ(radio.isPlaying(), !c.stops) << c.name;
        player.clearCalls();
        // `started` still belongs to the one-minute start, so this is the moment the old timer
        // would have ended, 15 seconds after the new start.
        at(60'000);
        EXPECT_FALSE(player.calls().contains("stop")) << c.name << ": the old end stops nothing";
        EXPECT_EQ(player.volume(), 80) << c.name;
        timer.turnOff();
    }
}

} // namespace
