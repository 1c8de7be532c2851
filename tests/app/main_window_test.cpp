/*
 * Runs the main window, radio core and tray together on temporary folders, a recording player and
 * recorded message boxes, and judges each action by the player calls, stored settings, log file
 * and list rows it leaves. Station files and settings are mostly written first, because
 * createWindow() runs the start-up that reads them. Tests that need the channel manager, the
 * station finder or the history build a whole Program instead. The core's clock stands still until
 * a test moves it.
 */
#include "app/program.h"
#include "app/tray_presence.h"
#include "directory/find_stations_dialog.h"
#include "history/history_dialog.h"
#include "platform/handler_guard.h"
#include "stations/unewedit.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/list_rows.h"
#include "tests/support/mounted_folder.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSystemTrayIcon>
#include <QTest>

using namespace wavelark;
using namespace wavelark::test;

namespace {

QStringList rows(const QListView& list)
{
    return listedRows(*list.model());
}

// An idle log in the key order that start-up leaves. A log that stop() has to create puts the time
// last, so the two orders are compared separately.
const QByteArray BlankLogTimeFirst =
    "[Status]\r\nRadiostationTimeOnline=00:00\r\nRadiostationName=\r\nRadiostationURL=\r\n";

} // namespace

TEST_F(MainWindowTest, StartUpStoresThePathLoadsSettingsAndListsTheStations)
{
    addStation("Beta.station", "Beta");
    addStation("Alpha.station", "Alpha");
    // Lacks the .station ending, so it must not turn up among the rows.
    programFolder.write("readme.txt", "not a station");
    storeSetting("Stream Quality", "Low");
    storeSetting("MSN Song Informations", "true");

    TForm1& form = createWindow();

    EXPECT_EQ(storedSetting("Wavelark Path"), programFolder.filePath("wavelark"));
    EXPECT_EQ(form.radio().settingCopies().quality(), "Low");
    EXPECT_EQ(form.radio().settingCopies().messenger(), "true");
    EXPECT_EQ(form.AppVersionNumber, 10);
    EXPECT_EQ(form.AppVersionText, "1.0");
    EXPECT_EQ(form.windowTitle(), "Quillmoor - Wavelark 2006 v.1.0");
    EXPECT_EQ(MessageBoxes::title(), "Quillmoor - Wavelark 2006 v.1.0");
    EXPECT_EQ(form.radio().programFolder(), programFolder.slashed());
    EXPECT_EQ(rows(stationList()), (QStringList{"Alpha", "Beta"}));
    // With no row selected, loading the list cannot tune a station by itself.
    EXPECT_EQ(stationList().selectionModel()->selectedIndexes().size(), 0);
    EXPECT_EQ(programFolder.read("CurrentPlaying.log"), BlankLogTimeFirst);
    EXPECT_TRUE(player.calls().isEmpty()) << "no start-up channel, volume left at 5";
    EXPECT_TRUE(boxes.errors.isEmpty());
    EXPECT_EQ(form.size(), QSize(634, 452));
}

TEST_F(MainWindowTest, StoreThatCannotBeCreatedStartsAtVolumeZeroAndStillListsStations)
{
    // A file that bears the folder's name keeps the settings folder from being made, so the store
    // cannot be created.
    configFolder.write("Quillmoor", "a regular file where the folder should be");
    addStation("Jazz.station", "Jazz");
    TForm1& form = createWindow();
    EXPECT_EQ(form.findChild<QScrollBar*>("Vol")->value(), 0);
    // The bar leaves its usual 5 for 0, and that change reaches the player as a single call.
    EXPECT_EQ(player.calls(), QStringList{"setVolume 0"});
    EXPECT_EQ(rows(stationList()), QStringList{"Jazz"});
    EXPECT_TRUE(boxes.errors.isEmpty());
    EXPECT_FALSE(timer("Minimize").isActive());
}

TEST_F(MainWindowTest, ChannelCountFollowsTheList)
{
    struct Case
    {
        int stations;
        const char* caption;
    };
    // The cases cover the singular at exactly one, the plural at zero, and a thousand written
    // without a separator.
    const Case cases[] = {
        {0, "0 channels"}, {1, "1 channel"}, {2, "2 channels"}, {1000, "1000 channels"}};
    for (const Case& c : cases) {
        // A new folder each round keeps the stations of earlier rounds out of the count.
        TempFolder folder;
        for (int i = 0; i < c.stations; ++i)
            folder.write(QString("s%1.station").arg(i), stationBytes(QString::number(i), "", ""));
        createWindow(folder.path());
        EXPECT_EQ(window->findChild<QLabel*>("Channels")->text(), c.caption);
    }
}

TEST_F(MainWindowTest, ClickTunesTheMappedFileInTheStoredQuality)
{
    // Jazz FM.station sorts before Jazz.station, so the row "Jazz" opens Jazz FM's file.
    addStation("Jazz.station", "Jazz");
    // The space (0x20) sorts before the full stop (0x2E), which is what puts the longer file name
    // first.
    addStation("Jazz FM.station", "Jazz FM");
    storeSetting("Stream Quality", "Low");
    TForm1& form = createWindow();
    // The window is shown so that the list is laid out when clickRow() asks for a row's rectangle.
    form.show();

    clickRow(0);
    EXPECT_EQ(player.calls(), (QStringList{"setUrl http://low/Jazz FM", "play"}));
    EXPECT_EQ(form.radio().state().stationName, "Jazz FM");
    EXPECT_EQ(form.trayIcon().toolTip(), "Wavelark 2006 v.1.0 - Jazz FM");

    player.clearCalls();
    clickRow(0);
    EXPECT_EQ(player.calls(), (QStringList{"setUrl http://low/Jazz FM", "play"}))
        << "a click on the selected row tunes again";

    player.clearCalls();
    // Moving the selection by key must tune just as a click does, here from the first row to the
    // second.
    QTest::keyClick(&stationList(), Qt::Key_Down);
    EXPECT_EQ(player.calls(), (QStringList{"setUrl http://low/Jazz", "play"}));
}

TEST_F(MainWindowTest, QualityOtherThanExactLowPlaysTheHighAddress)
{
    addStation("Jazz.station", "Jazz");
    for (const char* quality : {"low", "LOW", "", "High"}) {
        storeSetting("Stream Quality", quality);
        storeSetting("Startup Channel", "Jazz");
        // The player outlives each window, so calls from the round before have to be cleared.
        player.clearCalls();
        createWindow();
        // value(0) gives an empty string when there was no call, so a missing call fails the check
        // and does not crash.
        EXPECT_EQ(player.calls().value(0), "setUrl http://high/Jazz") << quality;
    }
}

TEST_F(MainWindowTest, ClockTicksWriteTheLogAndStopResetsIt)
{
    addStation("Jazz.station", "Jazz");
    storeSetting("Startup Channel", "Jazz");
    TForm1& form = createWindow();
    // The clock has not moved since start-up, so this tick writes the station with a time of
    // 00:00.
    radio().playClock().tick();
    EXPECT_EQ(programFolder.read("CurrentPlaying.log"),
              "[Status]\r\nRadiostationTimeOnline=00:00\r\nRadiostationName=Jazz\r\n"
              "RadiostationURL=http://high/Jazz\r\n");
    // 60,000 ms come out as 01:00, so the log counts minutes and seconds.
    now += 60'000;
    radio().playClock().tick();
    EXPECT_TRUE(
        programFolder.read("CurrentPlaying.log").contains("RadiostationTimeOnline=01:00\r\n"));

    player.clearCalls();
    radio().stop();
    EXPECT_FALSE(timer("playClock").isActive());
    EXPECT_EQ(form.radio().playClock().timeOnlineMs(), 0);
    EXPECT_EQ(player.calls(), QStringList{"stop"});
    EXPECT_EQ(form.trayIcon().toolTip(), "Wavelark 2006 v.1.0");
    EXPECT_EQ(programFolder.read("CurrentPlaying.log"), BlankLogTimeFirst)
        << "the file keeps its key order";

    // With the file gone, stop() must create it anew, which shows the key order it uses when there
    // is none to keep.
    QFile::remove(programFolder.filePath("CurrentPlaying.log"));
    radio().stop();
    EXPECT_EQ(
        programFolder.read("CurrentPlaying.log"),
        "[Status]\r\nRadiostationName=\r\nRadiostationURL=\r\nRadiostationTimeOnline=00:00\r\n");
}

TEST_F(MainWindowTest, TrayTransportRestartsTheLastStation)
{
    addStation("Jazz.station", "Jazz");
    storeSetting("Startup Channel", "Jazz");
    TForm1& form = createWindow();
    radio().stop();
    player.clearCalls();

    radio().resume();
    // A lone play without setUrl shows that the player still has the address from before the stop.
    EXPECT_EQ(player.calls(), QStringList{"play"});
    EXPECT_TRUE(timer("playClock").isActive());
    // Resuming does not put the station's name back in the tooltip, while the next tick does log
    // its address again.
    EXPECT_EQ(form.trayIcon().toolTip(), "Wavelark 2006 v.1.0");
    radio().playClock().tick();
    EXPECT_TRUE(
        programFolder.read("CurrentPlaying.log").contains("RadiostationURL=http://high/Jazz\r\n"));

    radio().stopFromTray();
    EXPECT_EQ(player.calls(), (QStringList{"play", "stop"}));
    EXPECT_FALSE(timer("playClock").isActive());
    EXPECT_EQ(programFolder.read("CurrentPlaying.log"), BlankLogTimeFirst);
}

TEST_F(MainWindowTest, StatusLineFollowsThePlayer)
{
    TForm1& form = createWindow();
    QLabel* status = form.findChild<QLabel*>("Status");
    EXPECT_EQ(status->text(), "Ready");
    player.setStatus("Buffering 40%");
    EXPECT_EQ(status->text(), "Buffering 40%");
    // An empty status falls back to the idle text, so the line is never left blank here.
    player.setStatus("");
    EXPECT_EQ(status->text(), "Ready");
}

TEST_F(MainWindowTest, VolumeBarAndPresets)
{
    TForm1& form = createWindow();
    QScrollBar* bar = form.findChild<QScrollBar*>("Vol");
    // Moves the bar away from its starting place first, so that the step to 4 is certain to be a
    // change that emits a signal.
    bar->setValue(3);
    player.clearCalls();
    bar->setValue(4);
    // One step of the bar is ten units of volume, so 4 becomes 40.
    EXPECT_EQ(player.calls(), QStringList{"setVolume 40"});
    EXPECT_EQ(storedSetting("Volume"), "40");

    struct Step
    {
        int preset;
        QStringList calls;
        const char* stored;
        int bar;
    };
    // A preset goes to the player unchanged, then the bar is set to its tens. For 75 the bar moves
    // to 7, and that move sends and stores 70. A repeated preset leaves the bar where it is, so no
    // second call follows and the stored value stays. The steps depend on each other's bar
    // position and must keep their order.
    const Step steps[] = {
        {75, {"setVolume 75", "setVolume 70"}, "70", 7},
        {75, {"setVolume 75"}, "70", 7},
        {25, {"setVolume 25", "setVolume 20"}, "20", 2},
        {0, {"setVolume 0", "setVolume 0"}, "0", 0},
        {100, {"setVolume 100", "setVolume 100"}, "100", 10},
        {50, {"setVolume 50", "setVolume 50"}, "50", 5},
        {50, {"setVolume 50"}, "50", 5},
    };
    for (const Step& step : steps) {
        player.clearCalls();
        radio().applyVolumePreset(step.preset);
        EXPECT_EQ(player.calls(), step.calls);
        EXPECT_EQ(storedSetting("Volume"), step.stored);
        EXPECT_EQ(bar->value(), step.bar);
    }
}

TEST_F(MainWindowTest, ListUpdateRescansAndReloadsWithoutTouchingPlayback)
{
    addStation("Jazz.station", "Jazz");
    storeSetting("Startup Channel", "Jazz");
    TForm1& form = createWindow();
    // The station and the quality change after start-up, so they can show only if the update reads
    // the folder and the settings again.
    addStation("Blues.station", "Blues");
    storeSetting("Stream Quality", "Low");
    player.clearCalls();

    timer("listUpdate").start();
    QTest::qWait(50);
    EXPECT_FALSE(timer("listUpdate").isActive()) << "one-shot";
    EXPECT_EQ(rows(stationList()), (QStringList{"Blues", "Jazz"}));
    EXPECT_EQ(form.radio().settingCopies().quality(), "Low");
    EXPECT_TRUE(player.calls().isEmpty());
    // The play clock must run on: the update replaces the rows while the station keeps playing.
    EXPECT_TRUE(timer("playClock").isActive());
}

TEST_F(MainWindowTest, CloseResetsTheLogAndIsNeverRefused)
{
    addStation("Jazz.station", "Jazz");
    storeSetting("Startup Channel", "Jazz");
    TForm1& form = createWindow();
    form.show();
    // Puts a station into the log first, so that the reset by the close can be seen.
    radio().playClock().tick();
    // close() returns false when a window refuses its close event.
    EXPECT_TRUE(form.close());
    QTest::qWait(50); // no tick may follow the close
    EXPECT_EQ(
        programFolder.read("CurrentPlaying.log"),
        "[Status]\r\nRadiostationTimeOnline=00:00\r\nRadiostationName=\r\nRadiostationURL=\r\n");
}

// A data folder the user may not write in (a read-only or full disk), beside a system-wide
// install's program folder. The error boxes close at once, as a user answers them with OK.
TEST_F(MainWindowTest, UnwritableDataFolderReportsOncePerEpisodeAndTheWindowStaysUsable)
{
    // Root ignores permission bits, and mounting needs root, so a read-only mount is what makes
    // the writes fail.
    MountedFolder installed(programFolder.filePath("installed"));
    if (!installed.isMounted())
        GTEST_SKIP() << "mounting a tmpfs needs root";
    const QString data = installed.path() + "/data/wavelark";
    ASSERT_TRUE(QDir().mkpath(data));
    for (const QString& name : {QStringLiteral("Jazz"), QStringLiteral("Rock")}) {
        QFile station(data + '/' + name + ".station");
        ASSERT_TRUE(station.open(QIODevice::WriteOnly));
        station.write(stationBytes(name, "http://low/" + name, "http://high/" + name));
    }
    const QByteArray userData = qgetenv("XDG_DATA_HOME");
    // Points the user's data folder into the mount, so that the station files and the log both lie
    // on the part that becomes read-only.
    qputenv("XDG_DATA_HOME", QFile::encodeName(installed.path() + "/data"));
    // The guard restores the variable on every way out, including the early return of a failed
    // ASSERT, so later tests do not inherit it.
    const auto restoreUserData = qScopeGuard([&userData] { qputenv("XDG_DATA_HOME", userData); });
    storeSetting("Startup Channel", "Jazz");
    // This comes after the station files are written and before the window is made, so that the
    // very first log write already fails.
    ASSERT_TRUE(installed.setReadOnly(true));
    TForm1& form = createWindow(installed.path());
    form.show();
    const auto click = [&](const char* button) {
        QTest::mouseClick(form.findChild<QPushButton*>(button), Qt::LeftButton);
    };
    const auto tick = [&] {
        now += 1'000;
        runGuarded([&] { radio().playClock().tick(); });
        QTest::qWait(20);
    };
    // An ASSERT in a lambda returns from the lambda alone; the failure is recorded and the test
    // goes on.
    const auto setWritable = [&](bool writable) { ASSERT_TRUE(installed.setReadOnly(!writable)); };

    struct Step
    {
        const char* what;
        std::function<void()> action;
        // The total since the start of the test, not the number of boxes added by this step.
        int boxes;
        const char* lastCall; // null: not looked at
    };
    // Each step carries on from the state the one before left, so the order matters. The first
    // failure shows one box, and further ticks, Stop and another station add none. Only a
    // successful write ends the episode: the next failure makes the total 2, and after one more
    // success the failing Stop makes it 3.
    const Step steps[] = {
        {"start-up: the blank log fails, the start-up channel plays", [] {}, 1, "play"},
        {"the clock goes on failing",
         [&] {
             tick();
             tick();
             tick();
             EXPECT_TRUE(timer("playClock").isActive());
         },
         1, "play"},
        {"Stop", [&] { click("Button9"); }, 1, "stop"},
        {"another station",
         [&] {
             // Row 1 is Rock, since the rows are sorted by name; the successful write further down
             // looks for that name in the log.
             clickRow(1);
             tick();
         },
         1, "play"},
        {"a write goes through",
         [&] {
             setWritable(true);
             tick();
             QFile log(data + "/CurrentPlaying.log");
             EXPECT_TRUE(log.open(QIODevice::ReadOnly) &&
                         log.readAll().contains("RadiostationName=Rock\r\n"));
         },
         1, "play"},
        {"and fails again",
         [&] {
             setWritable(false);
             tick();
             tick();
         },
         2, "play"},
        {"a write goes through, then Stop is the first to fail",
         [&] {
             // The tick that succeeds closes the episode, so the failure that follows belongs to
             // Stop and must be reported again.
             setWritable(true);
             tick();
             setWritable(false);
             click("Button9");
         },
         3, "stop"},
        {"a station again",
         [&] {
             clickRow(0);
             tick();
             tick();
         },
         3, "play"},
        {"Exit", [&] { click("Button8"); }, 3, nullptr},
    };
    const QString failure = "Unable to write to " + data + "/CurrentPlaying.log.";
    for (const Step& step : steps) {
        step.action();
        QTest::qWait(50); // the clock's own ticks meanwhile
        EXPECT_EQ(boxes.errors.size(), step.boxes) << step.what;
        // When the count of this message equals the number of boxes, no other error has been
        // shown.
        EXPECT_EQ(boxes.errors.count(failure), boxes.errors.size()) << step.what;
        if (step.lastCall) {
            // On an empty list the index is -1, for which value() gives an empty string, so the
            // check fails without a crash.
            EXPECT_EQ(player.calls().value(player.calls().size() - 1), QString(step.lastCall))
                << step.what;
        }
    }
    // Exit has to close the window even though the log cannot be reset.
    EXPECT_FALSE(form.isVisible());
}

TEST_F(MainWindowTest, RefusedVolumeEndsTheChangeBeforeStoring)
{
    TForm1& form = createWindow();
    player.failNext(FakePlayer::Operation::SetVolume, "The player refused the volume");
    // 8 differs from the starting 5, so the bar emits a change and the player is asked.
    form.findChild<QScrollBar*>("Vol")->setValue(8);
    // The box ends the player's message with a full stop that the message itself lacks.
    EXPECT_EQ(boxes.errors, QStringList{"The player refused the volume."});
    // Nothing was stored beforehand, so an empty text shows that the refusal stopped the change
    // before the store was reached.
    EXPECT_EQ(storedSetting("Volume"), "");
}

TEST_F(MainWindowTest, MainListFollowsTheChannelManagerAfterOkOnly)
{
    addStation("Jazz.station", "Jazz");
    Program program(ProgramContext{programFolder.filePath("wavelark"), settings,
                                   AutostartLocation{configFolder.filePath(
                                       "autostart/quillmoor-wavelark.desktop")},
                                   configFolder.filePath("history.sqlite")},
                    player);
    window.reset();
    TNewEdit* channelManager = program.mainWindow().findChild<TNewEdit*>();
    ASSERT_NE(channelManager, nullptr);
    QListView* mainList = program.mainWindow().findChild<QListView*>("Radiostations");

    // The new station is called "Click Here!", which sorts ahead of Jazz in the last check.
    channelManager->addNewStation();
    channelManager->close();
    // Gives a list update time to run if one was wrongly requested; checked at once, the rows
    // would look right either way.
    QTest::qWait(50);
    EXPECT_EQ(rows(*mainList), QStringList{"Jazz"}) << "the close box asks for no list update";

    // The station added before the dialog was closed appears now, so closing had not discarded it.
    channelManager->acceptChanges();
    QTest::qWait(50);
    EXPECT_EQ(rows(*mainList), (QStringList{"Click Here!", "Jazz"}));
}

TEST_F(MainWindowTest, FindStationsOpensFromTheWindowAndTheTrayAndItsAddsShowAtOnce)
{
    Program program(ProgramContext{programFolder.filePath("wavelark"), settings,
                                   AutostartLocation{configFolder.filePath(
                                       "autostart/quillmoor-wavelark.desktop")},
                                   configFolder.filePath("history.sqlite")},
                    player);
    window.reset();
    TForm1& form = program.mainWindow();
    auto* findStations = form.findChild<FindStationsDialog*>();
    ASSERT_NE(findStations, nullptr);

    QTest::mouseClick(form.findChild<QPushButton*>("FindStations"), Qt::LeftButton);
    EXPECT_TRUE(findStations->isVisible());
    // The dialog must not be modal, so that the main window stays usable beside it.
    EXPECT_FALSE(findStations->isModal());
    // Closed first, so that being visible again can come only from the tray's action.
    findStations->close();
    form.tray().menu().findChild<QAction*>("FindStations")->trigger();
    EXPECT_TRUE(findStations->isVisible());

    // The file is put straight into the folder in place of an add from the dialog, and the update
    // is then requested by hand.
    addStation("Found.station", "Found");
    program.radio().requestListUpdate();
    const QListView& list = *form.findChild<QListView*>("Radiostations");
    // The rows do not have to be ready when the request returns, so they are polled for up to five
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([&list] { return rows(list) == QStringList{"Found"}; }, 5000));
}

TEST_F(MainWindowTest, HistoryOpensFromTheWindowAndTheTrayWithoutHoldingOffTheWindow)
{
    Program program(ProgramContext{programFolder.filePath("wavelark"), settings,
                                   AutostartLocation{configFolder.filePath(
                                       "autostart/quillmoor-wavelark.desktop")},
                                   configFolder.filePath("history.sqlite")},
                    player);
    window.reset();
    TForm1& form = program.mainWindow();
    // The dialog is already a child of the window before it is first opened, so the button and the
    // tray action can be checked on the same object.
    auto* history = form.findChild<HistoryDialog*>();
    ASSERT_NE(history, nullptr);

    QTest::mouseClick(form.findChild<QPushButton*>("History"), Qt::LeftButton);
    EXPECT_TRUE(history->isVisible());
    EXPECT_FALSE(history->isModal());
    EXPECT_EQ(history->windowTitle(), "History");
    // Closing it here makes the tray action prove itself, as the button has already shown the
    // dialog once.
    history->close();
    form.tray().menu().findChild<QAction*>("History")->trigger();
    EXPECT_TRUE(history->isVisible());
}

TEST_F(MainWindowTest, BadStationFilesAndGarbageSettingsStillStart)
{
    programFolder.write("huge.station", QByteArray(10 * 1024 * 1024, '\xfe'));
    // The length is given because the data begins with a zero byte, at which a plain C string
    // would end.
    programFolder.write("junk.station", QByteArray("\x00\x01[Wavelark\x00]\xff", 12));
    programFolder.write("long.station", "[Wavelark]\r\nName=" + QByteArray(3000, 'L') + "\r\n");
    // The literal is split because a hex escape takes in every hex digit after it, and the "a" of
    // "aise" is one. The byte 0xe7 is ç in Latin-1, which the last row must show.
    programFolder.write("latin.station", "[Wavelark]\r\nName=Radio Fran\xe7"
                                         "aise\r\n");
    programFolder.write(".hidden.station", stationBytes("Hidden", "", ""));
    // A folder with the station ending, to see that the scan copes with an entry it cannot read as
    // a file.
    programFolder.makeFolder("x.station");
    // The folder has to exist before the settings file can be opened for writing in it.
    configFolder.makeFolder("Quillmoor");
    QFile settingsFile(settings.fileName);
    ASSERT_TRUE(settingsFile.open(QIODevice::WriteOnly));
    settingsFile.write(QByteArray("\x00\x01\x02garbage\n[[[\n=\n", 16));
    // Closing flushes the bytes, so that start-up reads the whole of the garbage.
    settingsFile.close();

    createWindow();

    const QStringList shown = rows(stationList());
    // Five files and one folder give six rows. The huge file, the junk file and the folder
    // x.station yield no name, and their blank rows sort first.
    ASSERT_EQ(shown.size(), 6);
    EXPECT_EQ(shown.mid(0, 3), (QStringList{"", "", ""}));
    EXPECT_EQ(shown[3], "Hidden");
    // The name goes in with 3000 characters and is cut to 2047.
    EXPECT_EQ(shown[4], QString(2047, 'L'));
    EXPECT_EQ(shown[5], QString::fromUtf8("Radio Française"));
    EXPECT_TRUE(boxes.errors.isEmpty());
    // The path can still be stored, so the garbage does not make the settings unusable.
    EXPECT_EQ(storedSetting("Wavelark Path"), programFolder.filePath("wavelark"));
    EXPECT_EQ(programFolder.read("huge.station").size(), 10 * 1024 * 1024) << "nothing is lost";
}

TEST_F(MainWindowTest, ControlsSitWhereTheUserExpectsThem)
{
    TForm1& form = createWindow();
    struct Control
    {
        const char* name;
        QRect geometry;
        const char* text;
    };
    const Control controls[] = {
        {"Button5", {16, 72, 129, 33}, "Channel Manager"},
        {"Button6", {16, 120, 129, 33}, "Options"},
        {"Button12", {16, 168, 129, 33}, "Check for updates"},
        {"Button7", {16, 216, 129, 33}, "About"},
        {"Button8", {16, 264, 129, 33}, "Exit"},
        {"FindStations", {16, 312, 129, 33}, "Find Stations"},
        {"History", {488, 320, 129, 33}, "History"},
        {"Button9", {16, 396, 129, 33}, "Stop"},
        {"Record", {160, 396, 129, 33}, "Record"},
        {"Radiostations", {160, 72, 457, 225}, nullptr},
        {"Vol", {416, 411, 200, 17}, nullptr},
        {"Image1", {0, 0, 952, 57}, nullptr},
        {"Image2", {584, 12, 32, 32}, nullptr},
        {"Label2", {16, 16, 240, 27}, "Wavelark 2006 v. 1.0"},
    };
    for (const Control& c : controls) {
        // Looking for a plain QWidget lets one table hold buttons, labels, the list and the scroll
        // bar.
        const QWidget* widget = form.findChild<QWidget*>(c.name);
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
        if (c.text) {
            // The text is read as a property because buttons and labels share no base class that
            // offers text().
            EXPECT_EQ(widget->property("text").toString(), c.text) << c.name;
        }
    }
    EXPECT_EQ(form.findChild<QLabel*>("Status")->text(), "Ready");
    EXPECT_EQ(form.findChild<QWidget*>("Radiostations")->toolTip(),
              "Double click at a radiostation to enter the station");
    // Equal minimum and maximum sizes mean that the user cannot resize the window, so the fixed
    // positions above stay valid.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());

    QStringList focusOrder;
    QWidget* widget = form.findChild<QWidget*>("Button5");
    // The focus chain is a ring with no end to test for, so the walk stops after the eleven
    // controls expected.
    for (int i = 0; i < 11; ++i, widget = widget->nextInFocusChain()) {
        // Labels and other widgets that take no focus are in the chain too, and the Tab key passes
        // over them.
        while (widget->focusPolicy() == Qt::NoFocus)
            widget = widget->nextInFocusChain();
        focusOrder << widget->objectName();
    }
    EXPECT_EQ(focusOrder,
              (QStringList{"Button5", "Button6", "Button12", "Button7", "Button8", "FindStations",
                           "Button9", "Radiostations", "Vol", "History", "Record"}));
}

TEST_F(MainWindowTest, StoredValueThatIsNotTextShowsItsErrorAndStartUpGoesOn)
{
    const char* names[] = {"Volume", "Stream Quality", "MSN Song Informations", "Start Minimized",
                           "Startup Channel"};
    // Three forms that QSettings does not read back as a string: a bare comma makes a list, and
    // the two prefixes make a byte array and a serialised value.
    const QByteArray notText[] = {"70, 80", "@ByteArray(abc)",
                                  "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0\\x5)"};
    for (const char* name : names) {
        for (const QByteArray& value : notText) {
            // The fixture is shared by all fifteen rounds, five names with three values each, so
            // errors of the last round must go.
            boxes.errors.clear();
            addStation("Jazz.station", "Jazz");
            configFolder.makeFolder("Quillmoor");
            QFile settingsFile(settings.fileName);
            // Truncating removes the previous bad value and whatever start-up stored, so each
            // round holds a single faulty setting.
            ASSERT_TRUE(settingsFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // In an INI file QSettings keeps keys without a group under [General] and writes a
            // space in a key as %20.
            settingsFile.write("[General]\n" + QByteArray(name).replace(' ', "%20") + '=' + value +
                               '\n');
            settingsFile.close();

            TForm1& form = createWindow();

            const std::string where = QStringLiteral("%1=%2").arg(name, value).toStdString();
            // Exactly one box is expected, naming the faulty setting; the checks after it show
            // that the rest of start-up still took place.
            EXPECT_EQ(boxes.errors,
                      QStringList{QStringLiteral("Invalid data type for '%1'").arg(name)})
                << where;
            EXPECT_EQ(form.radio().programFolder(), programFolder.slashed()) << where;
            EXPECT_EQ(rows(stationList()), QStringList{"Jazz"}) << where;
            EXPECT_EQ(form.windowTitle(), "Quillmoor - Wavelark 2006 v.1.0") << where;
            EXPECT_TRUE(QFile::exists(programFolder.filePath("CurrentPlaying.log"))) << where;
            // A bare file name means the working directory, where the log would land if the
            // program folder were not yet known when it is written.
            EXPECT_FALSE(QFile::exists("CurrentPlaying.log")) << where << ": written elsewhere";
            QCoreApplication::processEvents(); // the user closes the box
        }
    }
}
