/*
 * Exercises the radio core without a window: operations go in, and signals, calls on a fake
 * player, stored settings and the log file are checked. RadioCoreTest builds one core on two
 * stations with a clock that the tests move by hand; time passes only when a test changes it and
 * then ticks the play clock. The RadioCoreStart tests build the core on folders of their own to
 * see what construction alone does. RadioCoreStartUpTest builds a new core for each start, while
 * the player and the settings carry over from one start to the next.
 */
#include "platform/settings_store.h"
#include "radio/radio_core.h"
#include "tests/support/fake_player.h"
#include "tests/support/mounted_folder.h"
#include "tests/support/printers.h"
#include "tests/support/program_folder.h"
#include "tests/support/station_bytes.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

using namespace wavelark;
using namespace wavelark::test;

namespace {

// A remote control as a later feature would be one: it follows the core's signals and drives
// the core's operations, and the core knows nothing of it.
class Listener : public QObject
{
public:
    // The radio is kept by reference and must outlive the listener. Passing this as the context of
    // each connection ends them when the listener is destroyed.
    explicit Listener(RadioCore& radio) : m_radio(radio)
    {
        // Builds one slot per signal. The inner lambda is generic, so the type of the signal's
        // value picks the matching text overload, and row 0 becomes the entry "row 0".
        const auto record = [this](const char* what) {
            return [this, what](const auto& value) {
                heard << QString("%1 %2").arg(what, text(value));
            };
        };
        connect(&radio, &RadioCore::selectedRowChanged, this, record("row"));
        connect(&radio, &RadioCore::stationChanged, this, record("station"));
        connect(&radio, &RadioCore::announcedStationChanged, this, record("announced"));
        connect(&radio, &RadioCore::statusChanged, this, record("status"));
        connect(&radio, &RadioCore::urlChanged, this, record("url"));
        connect(&radio, &RadioCore::volumeChanged, this, record("volume"));
        connect(&radio, &RadioCore::playerStateChanged, this, record("player"));
        connect(&radio, &RadioCore::timeTextChanged, this, record("time"));
    }

    // Goes round the fixture's two rows. With nothing selected the row is -1, so the first call
    // tunes row 0, the next row 1, then row 0 again.
    void next() { m_radio.tuneRow((m_radio.selectedRow() + 1) % 2); }
    void stop() { m_radio.stop(); }
    void louder() { m_radio.setVolumePosition(m_radio.volumePosition() + 1); }

    QStringList heard;

private:
    static QString text(const QString& value) { return value; }
    static QString text(int value) { return QString::number(value); }
    static QString text(PlayerState value)
    {
        return value == PlayerState::Connecting ? "connecting"
               : value == PlayerState::Stopped  ? "stopped"
                                                : "other";
    }
    // No station announced reads as a dash, which keeps it apart from a station whose name is
    // empty.
    static QString text(const std::optional<QString>& value) { return value.value_or("-"); }

    RadioCore& m_radio;
};

// The ProgramFolder base is constructed before the members, so its paths and settings are ready
// when the radio is built from them.
class RadioCoreTest : public testing::Test, protected ProgramFolder
{
protected:
    RadioCoreTest()
    {
        addStation("Jazz.station", "Jazz");
        addStation("Rock.station", "Rock");
        // The stations were added after the core had been constructed, so it has to look at the
        // folder again.
        radio.rescanStations();
    }

    QByteArray log() const { return programFolder.read("CurrentPlaying.log"); }
    // Stands for the identity of the log file: a write that replaces the file changes it. It is 0
    // if the file does not exist, as the struct starts zeroed.
    ino_t logInode() const
    {
        struct stat info = {};
        ::stat(programFolder.filePath("CurrentPlaying.log").toLocal8Bit().constData(), &info);
        return info.st_ino;
    }

    FakePlayer player;
    qint64 now = 5'000'000;
    // Declared after player and now, which it uses by reference and through the clock function, so
    // that it is built after them and destroyed before them.
    RadioCore radio{executablePath(), settings, player, [this] { return now; }};
};

TEST_F(RadioCoreTest, ListenerFollowsEveryChangeOnceAndDrivesTheRadio)
{
    Listener listener(radio);

    listener.next();
    // The full order of a first tune. Listeners may rely on the row and the station having been
    // signalled before the URL and the player's state.
    EXPECT_EQ(listener.heard, (QStringList{"row 0", "station Jazz", "announced Jazz",
                                           "url http://high/Jazz", "player connecting"}));
    listener.heard.clear();
    radio.tuneRow(0);
    EXPECT_EQ(listener.heard, QStringList{}) << "the same station again changes nothing";
    // The first tune made the calls setUrl and play, which mid(2) skips; what remains comes from
    // the second tune.
    EXPECT_EQ(player.calls().mid(2), (QStringList{"setUrl http://high/Jazz", "play"}))
        << "but does tune afresh";

    // Each change is made twice and heard once: the repeated status, and the second tick at 1'500
    // ms, where the text is still 00:01.
    player.setStatus("Playing");
    player.setStatus("Playing");
    now += 1'500;
    radio.playClock().tick();
    radio.playClock().tick();
    listener.next();
    // No player entry appears for the move to row 1, since that state did not change.
    EXPECT_EQ(listener.heard, (QStringList{"status Playing", "time 00:01", "row 1", "station Rock",
                                           "announced Rock", "url http://high/Rock"}));

    listener.heard.clear();
    listener.stop();
    listener.stop();
    // Stopping withdraws the announcement and sends no station signal. The second stop is silent.
    EXPECT_EQ(listener.heard, (QStringList{"announced -", "player stopped"}));

    listener.heard.clear();
    listener.louder();
    // One step of the bar is ten units of the player's volume, so moving from 5 to 6 gives 60.
    EXPECT_EQ(listener.heard, QStringList{"volume 6"});
    EXPECT_EQ(player.volume(), 60);
    // A repeated position, one past the end and the last valid one; together they add the single
    // entry "volume 10".
    radio.setVolumePosition(6);
    radio.setVolumePosition(11);
    radio.setVolumePosition(10);
    EXPECT_EQ(listener.heard, (QStringList{"volume 6", "volume 10"}));
}

TEST_F(RadioCoreTest, HeldSoundLevelLeavesTheBarAndTheStoredVolumeUntilTheUserMovesThem)
{
    // Position 8 is volume 80, the level that must survive the hold in the bar and in the store.
    radio.setVolumePosition(8);
    Listener listener(radio);

    radio.holdSoundLevel(30);
    radio.holdSoundLevel(130);
    EXPECT_EQ(player.volume(), 100) << "a level is clamped to the player's range";
    EXPECT_EQ(radio.volumePosition(), 8);
    EXPECT_EQ(storedSetting("Volume"), "80");
    EXPECT_EQ(listener.heard, QStringList{}) << "the bar does not move";

    // Ending the hold brings back the chosen volume, 80, not the level held before.
    radio.holdSoundLevel(std::nullopt);
    EXPECT_EQ(player.volume(), 80);

    radio.holdSoundLevel(10);
    radio.setVolumePosition(4);
    EXPECT_EQ(radio.heldSoundLevel(), std::nullopt) << "the user's move ends the hold";
    EXPECT_EQ(player.volume(), 40);
    radio.holdSoundLevel(10);
    // A preset is brought down to a whole step of the bar, 75 to 70, and ends the hold just as a
    // move of the bar does.
    radio.applyVolumePreset(75);
    EXPECT_EQ(radio.heldSoundLevel(), std::nullopt);
    EXPECT_EQ(radio.chosenVolume(), 70);
    EXPECT_EQ(player.volume(), 70);
}

TEST_F(RadioCoreTest, LogReadsWhatTheClockShowsAtEveryMoment)
{
    radio.tuneRow(0);
    // The moments below count from here, not from each other, so a case can be added or moved
    // without changing the rest.
    const qint64 tuned = now;
    struct Case
    {
        qint64 elapsed;
        const char* text;
    };
    // Pairs on both sides of each change: 999 ms is still 00:00 and 1'000 ms is 00:01; the hour
    // field comes at 3'600'000 ms. After 25 hours the text is the hour of the day, 01:00:00.
    const Case cases[] = {
        {10, "00:00"},           {999, "00:00"},
        {1'000, "00:01"},        {59'990, "00:59"},
        {60'000, "01:00"},       {3'599'990, "59:59"},
        {3'600'000, "01:00:00"}, {25 * 3'600'000LL, "01:00:00"},
    };
    for (const Case& c : cases) {
        now = tuned + c.elapsed;
        // The tick is what writes the log; changing now alone leaves the file as it was.
        radio.playClock().tick();
        EXPECT_EQ(log(), "[Status]\r\nRadiostationName=Jazz\r\nRadiostationURL=http://high/Jazz\r\n"
                         "RadiostationTimeOnline=" +
                             QByteArray(c.text) + "\r\n")
            << c.elapsed;
    }
}

TEST_F(RadioCoreTest, LogIsWrittenOnlyWhenItsContentChanges)
{
    radio.tuneRow(0);
    radio.playClock().tick();
    const ino_t written = logInode();
    // 990 ms still reads 00:00, so nothing is written. The 10 ms added below complete the second,
    // the text becomes 00:01 and the file is replaced.
    now += 990;
    radio.playClock().tick();
    EXPECT_EQ(logInode(), written) << "the same second: the file is left alone";
    now += 10;
    radio.playClock().tick();
    EXPECT_NE(logInode(), written);

    radio.blankLogForClose();
    EXPECT_TRUE(log().contains("RadiostationName=\r\n"));
    // The clock has not moved since the last write, so this tick shows that blanking also makes
    // the core treat its earlier content as no longer in the file.
    radio.playClock().tick();
    EXPECT_TRUE(log().contains("RadiostationName=Jazz\r\n"))
        << "a program that goes on after the close query fills the log again";
}

TEST_F(RadioCoreTest, AStationWithoutAFileIsTunedLikeAClickOnARow)
{
    // A row is selected before the listener exists, so that losing the selection is a change and
    // is heard as "row -1".
    radio.tuneRow(1);
    Listener listener(radio);
    // Empty until the signal comes, so the comparison below also proves that it was sent.
    std::optional<QString> told;
    QObject::connect(&radio, &RadioCore::messengerAnnouncement,
                     [&told](const std::optional<QString>& station) { told = station; });
    storeSetting("MSN Song Informations", "True");
    player.clearCalls();

    // The name holds markup on purpose: it must reach the signals, the messenger and the log
    // unchanged. Of the two URLs the high one is taken, as no quality has been stored yet.
    radio.tuneStation("Found <b>FM</b>", "http://low/found", "http://high/found");
    EXPECT_EQ(listener.heard, (QStringList{"row -1", "station Found <b>FM</b>",
                                           "announced Found <b>FM</b>", "url http://high/found"}));
    EXPECT_EQ(player.calls(), (QStringList{"setUrl http://high/found", "play"}));
    EXPECT_EQ(told, "Found <b>FM</b>");
    radio.playClock().tick();
    EXPECT_TRUE(log().startsWith("[Status]\r\nRadiostationName=Found <b>FM</b>\r\n"
                                 "RadiostationURL=http://high/found\r\n"));

    storeSetting("Stream Quality", "Low");
    // The core runs on through the change of the setting; after the reload the next tune takes the
    // low URL.
    radio.reloadQualitySetting();
    radio.tuneStation("Found FM", "http://low/found", "http://high/found");
    EXPECT_EQ(player.url(), "http://low/found");
}

TEST(RadioCoreStart, RemovesTemporariesOfWritesKilledInAnEarlierRun)
{
    TempFolder folder;
    folder.write("CurrentPlaying.log.Ab3xYz", "[Status]\r\nRadio");
    folder.write("Jazz.station", stationBytes("Jazz", "", ""));
    // Temporaries of station files count as strays under any number and in either letter case of
    // the extension.
    for (const char* name : {"Imported 0001.station.Ab12Cd", "Imported 0002.Station.x9Y8z7"})
        folder.write(name, "[Wavelark]\r\nNa");
    // A six-character ending alone is not enough: the name before it must be one of the program's
    // own.
    folder.write("notes.txt.Ab12Cd", "not ours");
    folder.makeFolder("config");
    folder.write("config/Wavelark.conf", "[General]\nVolume=50\n");
    folder.write("config/Wavelark.conf.Qw9rTy", "[General]\nVol");
    folder.write("config/Wavelark.conf.lock", "");
    FakePlayer player;
    // Construction alone does the cleaning; neither startUp nor a rescan is called here.
    RadioCore radio(folder.filePath("wavelark"),
                    SettingsLocation{folder.filePath("config/Wavelark.conf")}, player);
    EXPECT_FALSE(QFile::exists(folder.filePath("CurrentPlaying.log.Ab3xYz")));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              (QStringList{"Jazz.station", "notes.txt.Ab12Cd"}));
    // The lock file beside the settings stays; only the one with the six-character ending goes.
    EXPECT_EQ(QDir(folder.filePath("config")).entryList(QDir::Files),
              (QStringList{"Wavelark.conf", "Wavelark.conf.lock"}));
}

// A packaged program folder is root's: the radio reads its stations from the user's folder, which
// the first start fills with the packaged ones, and writes its log there.
TEST(RadioCoreStart, ProgramFolderNotTheUsersLeavesStationsAndLogInTheUsersFolder)
{
    TempFolder work;
    // Declared after the folder that holds its mount point, and so destroyed before it.
    MountedFolder program(work.filePath("program"));
    if (!program.isMounted())
        GTEST_SKIP() << "no tmpfs of our own (needs root): " << program.failure();
    QFile station(program.path() + "/Jazz.station");
    ASSERT_TRUE(station.open(QIODevice::WriteOnly));
    station.write(stationBytes("Jazz", "", "http://high/Jazz"));
    station.close();
    // The station has to be written first, since after this even root cannot create a file in the
    // program folder.
    ASSERT_TRUE(program.setReadOnly(true));
    // The variable belongs to the whole process, so it is put back right after the construction,
    // before any assertion can leave the test.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", work.filePath("data").toUtf8());
    FakePlayer player;
    RadioCore radio(program.path() + "/wavelark",
                    SettingsLocation{work.filePath("config/Wavelark.conf")}, player);
    qputenv("XDG_DATA_HOME", saved);
    EXPECT_EQ(radio.programFolder(), work.filePath("data/wavelark/"));
    radio.rescanStations();
    EXPECT_EQ(radio.stationNames(), QStringList{"Jazz"});
    // Tuning and one tick are enough to have the log written, here into the user's folder.
    radio.tuneRow(0);
    radio.playClock().tick();
    EXPECT_TRUE(work.read("data/wavelark/CurrentPlaying.log").contains("RadiostationName=Jazz"));
}

// The program's start-up, run by the core on a program folder of the test's own.
class RadioCoreStartUpTest : public testing::Test, protected ProgramFolder
{
protected:
    // Whether the window is to start minimized.
    bool startUp()
    {
        // The new core is built before the old one is released, so for a moment both exist on the
        // same player and settings.
        radio = std::make_unique<RadioCore>(executablePath(), settings, player);
        return radio->startUp();
    }

    FakePlayer player;
    std::unique_ptr<RadioCore> radio;
};

} // namespace

TEST_F(RadioCoreStartUpTest, StoredVolumePlacesTheBar)
{
    struct Case
    {
        const char* stored;
        int bar;
        const char* playerCall;
        const char* storedAfter;
    };
    // The bar starts at 5. A stored volume that lands there (55 / 10 = 5) moves nothing, so
    // neither the player nor the stored text is touched. Any other whole number moves the bar, and
    // the rounded or clamped volume is stored: 75 becomes 70, 250 becomes 100, -20 becomes 0. Text
    // that is not a whole number leaves the bar at 5.
    const Case cases[] = {
        {"75", 7, "setVolume 70", "70"},
        {"55", 5, nullptr, "55"},
        {"50", 5, nullptr, "50"},
        {"100", 10, "setVolume 100", "100"},
        {"250", 10, "setVolume 100", "100"},
        {"-20", 0, "setVolume 0", "0"},
        {"-30", 0, "setVolume 0", "0"},
        {"", 5, nullptr, ""},
        {"loud", 5, nullptr, "loud"},
        {"7.5", 5, nullptr, "7.5"},
    };
    for (const Case& c : cases) {
        // The player outlives the cores, so the calls of the previous case have to go first.
        player.clearCalls();
        storeSetting("Volume", c.stored);
        startUp();
        EXPECT_EQ(radio->volumePosition(), c.bar) << c.stored;
        EXPECT_EQ(player.calls(), c.playerCall ? QStringList{c.playerCall} : QStringList())
            << c.stored;
        EXPECT_EQ(storedSetting("Volume"), c.storedAfter) << c.stored;
    }
}

TEST_F(RadioCoreStartUpTest, OnlyExactTrueStartsMinimized)
{
    for (const char* text : {"True", "true", "TRUE", "False", ""}) {
        storeSetting("Start Minimized", text);
        // Only this exact spelling counts; other letter cases read as false.
        EXPECT_EQ(startUp(), QByteArray(text) == "True") << text;
    }
}

TEST_F(RadioCoreStartUpTest, StartupChannelTunesEveryRowOfThatName)
{
    addStation("Same1.station", "Same");
    addStation("Same2.station", "Same");
    addStation("Other.station", "Other");
    storeSetting("Startup Channel", "Same");
    startUp();
    // Both rows named Same are tuned, one after the other, so the player is set twice. The files
    // sort as Other, Same1, Same2, and the later match, row 2, stays selected.
    EXPECT_EQ(player.calls(),
              (QStringList{"setUrl http://high/Same", "play", "setUrl http://high/Same", "play"}));
    EXPECT_EQ(radio->state().stationName, "Same");
    EXPECT_EQ(radio->selectedRow(), 2);
    EXPECT_TRUE(radio->playClock().isRunning());
}

TEST_F(RadioCoreStartUpTest, MissingStartupChannelTunesStationsWithoutAName)
{
    // This file has no name key, so its station's name is empty. A startup channel that was never
    // stored reads as empty too, and the two match.
    programFolder.write("A.station", "[Wavelark]\r\nHighURL=http://nameless\r\n");
    addStation("Named.station", "Named");
    startUp();
    EXPECT_EQ(player.calls(), (QStringList{"setUrl http://nameless", "play"}));
}
