#include "history/title_history.h"
#include "playback/player_factory.h"
#include "radio/radio_core.h"
#include "tests/playback/sound_fixtures.h"
#include "tests/support/fake_player.h"
#include "tests/support/mounted_folder.h"
#include "tests/support/printers.h"
#include "tests/support/program_folder.h"
#include "tests/support/station_bytes.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace wavelark;
using namespace wavelark::test;

namespace {

constexpr int WaitMs = 20'000;

QStringList titles(const QList<HistoryEntry>& entries)
{
    QStringList found;
    for (const HistoryEntry& entry : entries)
        found << entry.title;
    return found;
}

// What a history tells, recorded as it comes.
struct Told
{
    explicit Told(TitleHistory& history)
    {
        QObject::connect(&history, &TitleHistory::changed, &context, [this] { ++changes; });
        QObject::connect(&history, &TitleHistory::problem, &context,
                         [this](const QString& message) { problems << message; });
    }
    // Waits until `count` titles have been written in all.
    bool waitForChanges(int count)
    {
        return QTest::qWaitFor([&] { return changes >= count; }, WaitMs);
    }

    QObject context;
    int changes = 0;
    QStringList problems;
};

// The answer to one search, once it has come; none when none came.
QList<HistoryEntry> searchNow(TitleHistory& history, const QString& typed)
{
    std::optional<QList<HistoryEntry>> answer;
    QObject context;
    QObject::connect(&history, &TitleHistory::found, &context,
                     [&answer](quint64, const QList<HistoryEntry>& entries) { answer = entries; });
    history.search(typed, 1000);
    EXPECT_TRUE(QTest::qWaitFor([&answer] { return answer.has_value(); }, WaitMs)) << "no answer";
    return answer.value_or(QList<HistoryEntry>{});
}

class TitleHistoryTest : public testing::Test, protected ProgramFolder
{
protected:
    QString file() const { return dataFolder.filePath(QStringLiteral("wavelark/history.sqlite")); }

    TempFolder dataFolder;
    FakePlayer player;
};

// A station that changes its title every second, played for real: its titles are kept with its
// name, and a new run finds them.
TEST_F(TitleHistoryTest, TitlesOfALocalStationReachTheHistoryAndSurviveARestart)
{
    if (!soundServerGiven())
        GTEST_SKIP() << "PULSE_SERVER is not set: run through scripts/with-sound-server.sh";
    NullSink sink;
    StreamServer server;
    const QString address = server.url(QStringLiteral("/titles.mp3"));
    programFolder.write("Titles.station", stationBytes("Titles On Air", address, address));
    const std::unique_ptr<MediaPlayer> realPlayer = makeMediaPlayer();
    RadioCore radio(executablePath(), settings, *realPlayer);
    radio.rescanStations();
    {
        TitleHistory history(radio, file());
        Told told(history);
        radio.tuneRow(0);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                QTest::qWait(200);
                return titles(searchNow(history, "")).contains("Second Title");
            },
            WaitMs));
        radio.stop();
        EXPECT_EQ(told.problems, QStringList{});
    }
    TitleHistory restarted(radio, file());
    const QList<HistoryEntry> second = searchNow(restarted, "second");
    ASSERT_FALSE(second.isEmpty());
    EXPECT_EQ(second[0].title, "Second Title");
    EXPECT_EQ(second[0].station, "Titles On Air");
    EXPECT_LE(second[0].started, QDateTime::currentDateTimeUtc());
    EXPECT_GE(second[0].started, QDateTime::currentDateTimeUtc().addSecs(-120));
    const QStringList all = titles(searchNow(restarted, ""));
    EXPECT_TRUE(all.contains("First Title")) << all.join(", ").toStdString();
    EXPECT_EQ(all.filter("Title").size(), all.size()) << "no empty title between stations";
    for (int i = 1; i < all.size(); ++i)
        EXPECT_NE(all[i], all[i - 1]) << "a repeat is dropped";
}

// The two ways a disk refuses titles, as root finds them too: each is told of once however many
// titles come meanwhile, the titles after it is mended are kept, and a full disk later on is a
// new episode, told again. The radio is not touched: it plays on.
TEST_F(TitleHistoryTest, FullDiskOrReadOnlyFolderPausesTheHistoryWithOneMessageAnEpisode)
{
    RadioCore radio(executablePath(), settings, player);
    const struct
    {
        const char* name;
        std::function<void(const MountedFolder&)> refuse;
        std::function<void(const MountedFolder&)> mend;
    } cases[] = {
        {"read-only folder", [](const MountedFolder& disk) { ASSERT_TRUE(disk.setReadOnly(true)); },
         [](const MountedFolder& disk) { ASSERT_TRUE(disk.setReadOnly(false)); }},
        {"full disk", [](const MountedFolder& disk) { disk.fill(); },
         [](const MountedFolder& disk) { QFile::remove(disk.path() + "/filler"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MountedFolder disk(dataFolder.filePath(c.name));
        if (!disk.isMounted())
            GTEST_SKIP() << "cannot mount a tmpfs: " << disk.failure();
        c.refuse(disk);
        const QString file = disk.path() + "/wavelark/history.sqlite";
        {
            TitleHistory history(radio, file);
            Told told(history);
            for (const char* title : {"Refused One", "Refused Two", "Refused Three"})
                history.record("FIP", title);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !told.problems.isEmpty(); }, WaitMs));
            c.mend(disk);
            history.record("FIP", "Kept One");
            // The refused titles may still be queued when the disk is mended, and then kept:
            // the search, queued after them all, says when "Kept One" is in before the disk
            // fills again.
            ASSERT_TRUE(titles(searchNow(history, "")).contains("Kept One"));
            const int written = told.changes;
            ASSERT_EQ(told.problems.size(), 1) << told.problems.join("\n").toStdString();
            EXPECT_TRUE(told.problems[0].contains(file)) << told.problems[0].toStdString();

            disk.fill();
            for (const char* title : {"Refused Four", "Refused Five"})
                history.record("FIP", title);
            ASSERT_TRUE(QTest::qWaitFor([&] { return told.problems.size() == 2; }, WaitMs));
            QFile::remove(disk.path() + "/filler");
            history.record("FIP", "Kept Two");
            ASSERT_TRUE(told.waitForChanges(written + 1));
            EXPECT_EQ(told.problems.size(), 2);
            // Closing the connection after a refused write may give space back (the write-ahead
            // log goes), so a later title of the same episode can be kept.
            const QStringList kept = titles(searchNow(history, ""));
            EXPECT_EQ(kept.value(0), "Kept Two");
            EXPECT_TRUE(kept.contains("Kept One"));
        }
    }
}

// Two copies of the program, each on its own connection and thread, write at the same time.
TEST_F(TitleHistoryTest, TwoCopiesWriteTheSameDatabaseAtOnceWithoutLosingATitle)
{
    RadioCore radio(executablePath(), settings, player);
    TitleHistory first(radio, file());
    TitleHistory second(radio, file());
    Told toldFirst(first);
    Told toldSecond(second);
    constexpr int Each = 150;
    for (int i = 0; i < Each; ++i) {
        first.record("One", QStringLiteral("First copy %1").arg(i));
        second.record("Two", QStringLiteral("Second copy %1").arg(i));
    }
    EXPECT_TRUE(toldFirst.waitForChanges(Each)) << toldFirst.problems.join("\n").toStdString();
    EXPECT_TRUE(toldSecond.waitForChanges(Each)) << toldSecond.problems.join("\n").toStdString();
    EXPECT_EQ(toldFirst.problems + toldSecond.problems, QStringList{});
    EXPECT_EQ(searchNow(first, "one").size(), Each);
    EXPECT_EQ(searchNow(second, "copy").size(), 2 * Each);
}

} // namespace
