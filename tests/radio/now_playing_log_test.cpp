/*
 * Checks the text of the play clock, the order and content of the log, the removal of leftover
 * temporaries, and that a log updated in place stays whole for readers and after kills. The early
 * tests call the functions directly; the later ones spawn the LOG_WRITER program, which rewrites
 * the log in a loop, and clean up, read or kill meanwhile. For the in-place tests the fixture
 * writes the log once, then closes its folder to new files and notes the file's inode. They start
 * the writer, read the log through plain system calls, and end by checking that the inode is still
 * the same.
 */
#include "platform/error.h"
#include "radio/now_playing_log.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace wavelark;
using wavelark::test::TempFolder;

TEST(PlayClock, TimeTexts)
{
    struct Case
    {
        qint32 timeOnline;
        const char* text;
    };
    // The hour field appears from one hour on and wraps with the day: 86'400'000 ms is a full day
    // and reads 00:00:00, 90'000'000 ms is 25 hours and reads 01:00:00. The largest qint32,
    // 2'147'483'647 ms, is 24 days and 20:31:23.647.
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
    // Elapsed time is cut down to whole steps of 10 ms, not rounded: 19 gives 10 and 59'999 gives
    // 59'990.
    EXPECT_EQ(timeOnlineAfter(0), 0);
    EXPECT_EQ(timeOnlineAfter(19), 10);
    EXPECT_EQ(timeOnlineAfter(59'999), 59'990);
    // 2,147,483,640 ms is 20:31:23.640 into the day; the text counts on across the wrap.
    const qint64 start = std::numeric_limits<qint32>::max() - 7;
    // A hundred samples 10 ms apart. The second one, 2'147'483'650, is already past the qint32
    // range, so a plain cast would turn negative there.
    QStringList texts;
    for (qint64 elapsed = start; elapsed < start + 1'000; elapsed += 10) {
        const qint32 time = timeOnlineAfter(elapsed);
        ASSERT_GE(time, 0);
        texts << formatTimeOnline(time);
    }
    EXPECT_EQ(texts.first(), "20:31:23");
    // The samples start at 23.640 s, so 36 steps later the clock is at 24.000 s. The last one, 99
    // steps on, is at 24.630 s and still shows the same second.
    EXPECT_EQ(texts[36], "20:31:24");
    EXPECT_EQ(texts.last(), "20:31:24");
    // Forty whole days added must leave the hour of the day as it was, though the sum is far
    // outside the 32-bit range.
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
    // The arguments come as name, URL, time, yet the keys stay in the order that the reset gave
    // the file, with the time first.
    log.write("Jazz FM", "http://jazz/stream", "01:00:00");
    EXPECT_EQ(folder.read("CurrentPlaying.log"),
              "[Status]\r\nRadiostationTimeOnline=01:00:00\r\nRadiostationName=Jazz FM\r\n"
              "RadiostationURL=http://jazz/stream\r\n");

    // A second folder, so that this reset starts without a file whose keys already have an order.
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
    // A regular file cannot be a parent folder, so the write fails for root as well, which
    // permissions alone would not achieve.
    folder.write("blocker", "a regular file where the program folder should be");
    const QString path = folder.filePath("blocker/CurrentPlaying.log");
    try {
        NowPlayingLog(path).write("Jazz", "http://jazz", "00:00");
        FAIL() << "the write was not refused";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "Unable to write to " + path);
    }
}

TEST(NowPlayingLog, StrayTemporariesOfItsWritesGoAndNothingElse)
{
    TempFolder folder;
    // A stray has the log's name, a dot and exactly six letters or digits.
    const QStringList strays{"CurrentPlaying.log.Ab12Cd", "CurrentPlaying.log.qwerty"};
    // Near misses: no ending, three characters, seven, one with a hyphen, and files whose name is
    // not the log's, even with a six-character ending.
    const QStringList kept{
        "CurrentPlaying.log",        "CurrentPlaying.log.bak", "CurrentPlaying.log.Ab12Cd7",
        "CurrentPlaying.log.Ab-2Cd", "Jazz.station",           "Jazz.station.Ab12Cd"};
    for (const QString& name : strays + kept)
        folder.write(name, "x");
    // The ending "Folder" has six letters and so fits the pattern; it is kept because it is a
    // folder.
    folder.makeFolder("CurrentPlaying.log.Folder");
    removeStrayLogTemporaries(folder.slashed());
    QStringList expected = kept + QStringList{"CurrentPlaying.log.Folder"};
    expected.sort();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
              expected);
}

// Another copy, starting while this one plays, removes what killed writes left, never the
// temporary of a write going on.
TEST(NowPlayingLog, RemovingStrayTemporariesLeavesARunningWriteAlone)
{
    TempFolder folder;
    const QByteArray path = QFile::encodeName(folder.filePath("CurrentPlaying.log"));
    // The argument list must end in a null pointer, and path must outlive the spawn call because
    // the list only points into it.
    char* const argv[] = {const_cast<char*>(LOG_WRITER), const_cast<char*>(path.constData()),
                          const_cast<char*>("2000"), nullptr};
    pid_t writer = 0;
    ASSERT_EQ(posix_spawn(&writer, LOG_WRITER, nullptr, nullptr, argv, environ), 0);
    int status = 0;
    // With WNOHANG waitpid returns 0 while the writer runs, so the cleanup repeats without a
    // pause. The call that finally returns the pid also fills in the status. A write that fails
    // makes the writer exit with 1.
    while (waitpid(writer, &status, WNOHANG) == 0)
        removeStrayLogTemporaries(folder.slashed());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a write failed";
}

namespace {

// Must equal the URL that the writer program passes, as the shortest whole log is computed from
// it.
const QByteArray Url = "http://127.0.0.1/stream";

// Written over in place, the log may show a reader a mix of old and new bytes for a moment,
// but never less than the shorter of the two.
bool isWhole(const QByteArray& bytes)
{
    // The shorter of the writer's two names with a five-character time. The writer stays below one
    // hour (i % 3600 seconds), so its times have no hour field.
    const QByteArray shortest = "[Status]\r\nRadiostationTimeOnline=00:00\r\n"
                                "RadiostationName=Jazz\r\nRadiostationURL=" +
                                Url + "\r\n";
    return bytes.startsWith("[Status]\r\nRadiostationTimeOnline=") &&
           bytes.size() >= shortest.size();
}

// A program folder that refuses new files while the log in it is writable, so that the log
// is updated in place. Root may create files anywhere, so the writer then runs as nobody.
class LogInAClosedFolder : public testing::Test
{
protected:
    // The order matters: the log must exist before its folder is closed, and must be writable for
    // everybody because the writer gives up root. The time "--:--" is one that no clock text
    // equals, so the writer's first write is seen as a change.
    LogInAClosedFolder()
    {
        NowPlayingLog(logPath()).reset(NowPlayingLog::ResetOrder::TimeFirst);
        NowPlayingLog(logPath()).write("Jazz", Url, "--:--");
        ::chmod(local(logPath()).constData(), 0666);
        ::chmod(local(folder.path()).constData(), 0555);
        ::stat(local(logPath()).constData(), &m_before);
    }
    // Gives the owner write permission back before the folder member is destroyed, so that its
    // content can be deleted.
    ~LogInAClosedFolder() override { ::chmod(local(folder.path()).constData(), 0700); }

    static QByteArray local(const QString& path) { return QFile::encodeName(path); }
    QString logPath() const { return folder.filePath("CurrentPlaying.log"); }
    // Read to the end, as the file is at one moment. QFile::readAll would stop at the size it
    // looked up before reading, which a growing write may since have passed.
    QByteArray log() const
    {
        QByteArray bytes;
        const int fd = ::open(local(logPath()).constData(), O_RDONLY);
        char buffer[4096];
        // Ends at 0, the end of the file, or at -1 for an error. A failed open therefore gives
        // empty bytes, which isWhole rejects.
        for (ssize_t count; (count = ::read(fd, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, count);
        ::close(fd);
        return bytes;
    }

    // The caller must reap the returned process with waitpid. Given "0" writes, it runs until it
    // is killed.
    pid_t startWriter(const char* writes) const
    {
        const QByteArray path = local(logPath());
        char* const argv[] = {const_cast<char*>(LOG_WRITER), const_cast<char*>(path.constData()),
                              const_cast<char*>(writes), const_cast<char*>("--as-nobody"), nullptr};
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, LOG_WRITER, nullptr, nullptr, argv, environ), 0);
        return pid;
    }

    // The writes took the in-place way: same file, no temporaries beside it.
    void expectUpdatedInPlace() const
    {
        struct stat after
        {
        };
        ::stat(local(logPath()).constData(), &after);
        // Replacing the file by a new one would change the inode. Hidden files are listed too, so
        // that a temporary with a leading dot would show up.
        EXPECT_EQ(after.st_ino, m_before.st_ino);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"CurrentPlaying.log"});
    }

    TempFolder folder;

private:
    struct stat m_before
    {
    };
};

} // namespace

TEST_F(LogInAClosedFolder, AReaderNeverFindsItEmptyOrCut)
{
    const pid_t writer = startWriter("3000");
    int reads = 0;
    QByteArrayList broken;
    int status = 0;
    // Broken reads are collected rather than asserted, so that the loop goes on until the writer
    // is reaped and the message can tell how many reads failed.
    while (waitpid(writer, &status, WNOHANG) == 0) {
        const QByteArray bytes = log();
        ++reads;
        if (!isWhole(bytes))
            broken.append(bytes);
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(broken.isEmpty()) << broken.size() << " of " << reads
                                  << " reads broken, first: " << broken.value(0).toStdString();
    EXPECT_TRUE(isWhole(log()));
    expectUpdatedInPlace();
}

TEST_F(LogInAClosedFolder, AKillDuringWritesNeverLeavesItEmptyOrCut)
{
    // The fixed seed repeats the same delays in each run; where the kill falls within a write
    // still depends on scheduling.
    std::mt19937 random(20060101);
    for (int round = 0; round < 100; ++round) {
        const QByteArray before = log();
        const pid_t writer = startWriter("0");
        // Once the writer has begun, kill it at some moment within its next few writes.
        bool ended = false;
        // Waits for the first visible change, so that the kill does not hit a writer still
        // starting up. A writer that ends by itself also ends the loop, which would otherwise spin
        // forever.
        while (log() == before && !ended)
            ended = waitpid(writer, nullptr, WNOHANG) != 0;
        ASSERT_FALSE(ended) << "the writer failed";
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 2000)(random));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        // Read only after the writer is reaped, so these bytes are what the kill left for good.
        // They are also what the next round starts from.
        const QByteArray bytes = log();
        ASSERT_TRUE(isWhole(bytes)) << "round " << round << ": " << bytes.toStdString();
    }
    expectUpdatedInPlace();
}
