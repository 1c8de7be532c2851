/*
 * Pins down the clock text made from a millisecond count and the exact bytes of the status log
 * that carries such a text. Elapsed time goes through timeOnlineAfter, which rounds down to whole
 * 10 ms periods in a qint32, and then through formatTimeOnline. The log tests compare the whole
 * file in a temporary folder, so key order and line ends count as much as the values.
 */
#include "platform/error.h"
#include "playback/now_playing_log.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <limits>

using namespace wavelark;
using wavelark::test::TempFolder;

TEST(PlayClock, TimeTexts)
{
    struct Case
    {
        qint32 timeOnline;
        const char* text;
    };
    // The hour appears from 3'600'000 ms on and starts again at each full day: 90'000'000 ms is 25
    // hours and gives 01:00:00.
    const Case cases[] = {
        {0, "00:00"},
        {10, "00:00"},
        {59'990, "00:59"},
        {60'000, "01:00"},
        {3'599'990, "59:59"},
        {3'600'000, "01:00:00"},
        {86'399'990, "23:59:59"},
        {86'400'000, "00:00:00"},
        {90'000'000, "01:00:00"},
        {std::numeric_limits<qint32>::max(), "20:31:23"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatTimeOnline(c.timeOnline), c.text) << c.timeOnline;
}

TEST(PlayClock, CountsWholePeriodsAndRunsOnPastTheIntegerRange)
{
    EXPECT_EQ(timeOnlineAfter(0), 0);
    EXPECT_EQ(timeOnlineAfter(19), 10);
    EXPECT_EQ(timeOnlineAfter(59'999), 59'990);
    // 2,147,483,640 ms is 20:31:23.640 into the day; the text counts on across the wrap.
    const qint64 start = std::numeric_limits<qint32>::max() - 7;
    QStringList texts;
    // A hundred samples 10 ms apart; the second one, 2,147,483,650, no longer fits a qint32.
    for (qint64 elapsed = start; elapsed < start + 1'000; elapsed += 10) {
        const qint32 time = timeOnlineAfter(elapsed);
        ASSERT_GE(time, 0);
        texts << formatTimeOnline(time);
    }
    EXPECT_EQ(texts.first(), "20:31:23");
    // Sample 36 is 2,147,484,000 ms, the first one of the next second.
    EXPECT_EQ(texts[36], "20:31:24");
    EXPECT_EQ(texts.last(), "20:31:24");
    // LL keeps the product, 3,456,000,000, out of int arithmetic, where it would overflow.
    EXPECT_EQ(formatTimeOnline(timeOnlineAfter(start + 40LL * 86'400'000)), "20:31:23")
        << "weeks on, still the hour of the day";
}

TEST(NowPlayingLog, WritesKeysInTheirFirstOrderWithCrLf)
{
    TempFolder folder;
    const NowPlayingLog log(folder.filePath("CurrentPlaying.log"));
    log.reset(NowPlayingLog::ResetOrder::TimeFirst);
    EXPECT_EQ(
        folder.read("CurrentPlaying.log"),
        "[Status]\r\nRadiostationTimeOnline=00:00\r\nRadiostationName=\r\nRadiostationURL=\r\n");
    // The time stays on top because the reset put it there, whatever the order of the arguments.
    log.write("Jazz FM", "http://jazz/stream", "01:00:00");
    EXPECT_EQ(folder.read("CurrentPlaying.log"),
              "[Status]\r\nRadiostationTimeOnline=01:00:00\r\nRadiostationName=Jazz FM\r\n"
              "RadiostationURL=http://jazz/stream\r\n");

    // A second folder, so that no key order carries over from the first log.
    TempFolder other;
    const NowPlayingLog fresh(other.filePath("CurrentPlaying.log"));
    fresh.reset(NowPlayingLog::ResetOrder::NameFirst);
    EXPECT_EQ(
        other.read("CurrentPlaying.log"),
        "[Status]\r\nRadiostationName=\r\nRadiostationURL=\r\nRadiostationTimeOnline=00:00\r\n");
}

TEST(NowPlayingLog, RefusedWriteNamesTheFile)
{
    TempFolder folder;
    // No file can be created below a regular file, so the write fails even for root.
    folder.write("blocker", "a regular file where the program folder should be");
    const QString path = folder.filePath("blocker/CurrentPlaying.log");
    try {
        NowPlayingLog(path).write("Jazz", "http://jazz", "00:00");
        FAIL() << "the write was not refused";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "Unable to write to " + path);
    }
}
