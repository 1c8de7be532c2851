/*
 * Checks how the tray icon, its menu and the main window act on one another, by triggering menu
 * actions and emitting the icon's and menu's signals in place of real clicks. What a window takes
 * up when it is made, such as stations, stored settings, trayAtStart and watcherSilentAtStart, has
 * to be set before createWindow or showWindow. Later changes of the tray come through
 * trays->offer. Results are read from the tooltip, the stored settings, the recorded player calls
 * and the window's state, where hidden in the tray and minimized on the taskbar are different
 * things.
 */
#include "app/tray_presence.h"
#include "tests/app/main_window_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

using namespace wavelark;
using namespace wavelark::test;

namespace {

// Flattens one menu level to text, so that order, object names and captions are compared together.
// A separator becomes "-". An action without an object name keeps the joining blank, which is why
// the volume submenu's entry is expected as " &Volume".
QStringList items(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? "-" : action->objectName() + " " + action->text());
    return texts;
}

// findChild searches recursively, so this also reaches actions of the submenu such as Vol_75. The
// result is dereferenced unchecked: the name must be that of an existing action.
QAction& item(const TForm1& form, const char* name)
{
    return *form.tray().menu().findChild<QAction*>(name);
}

class TrayTest : public MainWindowTest
{
protected:
    TForm1& showWindow()
    {
        TForm1& form = createWindow();
        // Moved before it is shown, so the window opens at a known place away from the corner.
        form.move(40, 30);
        form.show();
        return form;
    }

    // Minimizes the window as the window manager does, and lets the state change arrive.
    static void minimize(QWidget& window)
    {
        window.showMinimized();
        // The wait runs the event loop; without it the window would not yet have handled the
        // change when the test looks at it.
        QTest::qWait(20);
    }
};

TEST_F(TrayTest, MenuHoldsItsItemsInOrder)
{
    TForm1& form = createWindow();
    const QMenu& menu = form.tray().menu();
    EXPECT_EQ(items(menu),
              (QStringList{"Restore &Open Window", "StartRadio &Start Radio",
                           "StopRadio &Stop Radio", " &Volume", "FindStations &Find Stations",
                           "History &History", "Record &Record", "Alarm &Alarm…",
                           "NotifyNewTitles &Notify on New Titles", "-", "Exit &Exit"}));
    // The submenu is found by its own object name, which its entry in the parent menu does not
    // carry.
    EXPECT_EQ(items(*menu.findChild<QMenu*>("VolumeMenu")),
              (QStringList{"Vol_100 &100", "Vol_75 &75", "Vol_50 &50", "Vol_25 &25", "Vol_0 &0"}));
    EXPECT_EQ(form.trayIcon().contextMenu(), &menu);
    // With no station tuned the hint ends in the blank after the version; a station adds "- " and
    // its name there.
    EXPECT_EQ(form.trayIcon().toolTip(), "Wavelark 2006 v.1.0 ");
}

TEST_F(TrayTest, MenuDrivesTheRadio)
{
    addStation("Jazz.station", "Jazz");
    storeSetting("Startup Channel", "Jazz");
    TForm1& form = createWindow();
    EXPECT_EQ(form.trayIcon().toolTip(), "Wavelark 2006 v.1.0 - Jazz");
    // Drops what the startup channel caused, so the list below holds just the calls made by the
    // three menu items.
    player.clearCalls();

    item(form, "StopRadio").trigger();
    item(form, "StartRadio").trigger();
    item(form, "Vol_75").trigger();
    // One volume item gives two calls: 75 is set first, then the scroll bar, which has steps of
    // ten, goes to 7 and sets 7 * 10 = 70.
    EXPECT_EQ(player.calls(), (QStringList{"stop", "play", "setVolume 75", "setVolume 70"}));
    EXPECT_EQ(form.findChild<QScrollBar*>("Vol")->value(), 7);
    EXPECT_TRUE(radio().isPlaying());
    EXPECT_EQ(form.trayIcon().toolTip(), "Wavelark 2006 v.1.0 - Jazz") << "the tray keeps the hint";
}

TEST_F(TrayTest, HintShowsTheArmedAlarmBelowTheStationAndTheItemAsksForTheDialog)
{
    addStation("Jazz.station", "Jazz");
    storeSetting("Startup Channel", "Jazz");
    TForm1& form = createWindow();
    // Attached before showAlarm is called, so the count of 1 at the end also proves that showing
    // or clearing an alarm does not ask for the dialog.
    QSignalSpy asked(&form.tray(), &TrayPresence::alarmRequested);

    form.tray().showAlarm(QTime(7, 5));
    EXPECT_EQ(form.trayIcon().toolTip(), "Wavelark 2006 v.1.0 - Jazz\nAlarm 07:05");
    // An empty time takes the alarm line away together with its line break, leaving the station's
    // hint as it was.
    form.tray().showAlarm(std::nullopt);
    EXPECT_EQ(form.trayIcon().toolTip(), "Wavelark 2006 v.1.0 - Jazz");
    item(form, "Alarm").trigger();
    EXPECT_EQ(asked.count(), 1);
}

// The item shows the stored switch when it is made and each time the menu opens, and stores it.
TEST_F(TrayTest, NotifyItemFollowsTheStoredSwitch)
{
    storeSetting("Notify New Titles", "True");
    TForm1& form = createWindow();
    QAction& notify = item(form, "NotifyNewTitles");
    EXPECT_TRUE(notify.isCheckable());
    EXPECT_TRUE(notify.isChecked());

    // The comparison is case-sensitive: "true" counts as off. Starting from checked, the values
    // give off, on, off, so each round has to change the mark and a menu that did not read the
    // setting again would fail.
    for (const auto& [stored, checked] :
         {std::pair{"true", false}, std::pair{"True", true}, std::pair{"False", false}}) {
        storeSetting("Notify New Titles", stored);
        // Stands for opening the menu, without a popup that would wait for input.
        emit form.tray().menu().aboutToShow();
        EXPECT_EQ(notify.isChecked(), checked) << stored;
    }
    // The loop left "False" stored and the item unchecked, so the first trigger switches on and
    // the second off.
    notify.trigger();
    EXPECT_EQ(storedSetting("Notify New Titles"), "True");
    EXPECT_TRUE(notify.isChecked());
    notify.trigger();
    EXPECT_EQ(storedSetting("Notify New Titles"), "False");
    EXPECT_FALSE(notify.isChecked());
    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join(" ").toStdString();
}

TEST_F(TrayTest, MinimizedWindowGoesToTheTrayAndComesBackInPlace)
{
    TForm1& form = showWindow();
    // Taken after the window is shown, so it is the place actually given, whatever was asked for.
    const QPoint place = form.pos();
    item(form, "Restore").trigger();
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.isMinimized()) << "Open Window on a shown window does nothing";

    minimize(form);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.isInTray());

    emit form.trayIcon().activated(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.isMinimized());
    EXPECT_EQ(form.pos(), place);
}

// A StatusNotifier panel sends a click on the icon as Activate, which Qt reports as Trigger.
TEST_F(TrayTest, ClickOnTheIconOpensWhereThePanelSendsActivate)
{
    // The two kinds differ only in Trigger: it opens the window under StatusNotifier, while XEmbed
    // needs the double click. Middle click and Context open it under neither.
    const struct
    {
        TrayKind tray;
        QSystemTrayIcon::ActivationReason reason;
        bool opens;
    } cases[] = {
        {TrayKind::StatusNotifier, QSystemTrayIcon::Trigger, true},
        {TrayKind::StatusNotifier, QSystemTrayIcon::DoubleClick, true},
        {TrayKind::StatusNotifier, QSystemTrayIcon::MiddleClick, false},
        {TrayKind::StatusNotifier, QSystemTrayIcon::Context, false},
        {TrayKind::XEmbed, QSystemTrayIcon::Trigger, false},
        {TrayKind::XEmbed, QSystemTrayIcon::DoubleClick, true},
        {TrayKind::XEmbed, QSystemTrayIcon::MiddleClick, false},
        {TrayKind::XEmbed, QSystemTrayIcon::Context, false},
    };
    for (const auto& c : cases) {
        trayAtStart = c.tray;
        TForm1& form = showWindow();
        minimize(form);
        // A window minimized on the taskbar still counts as visible, so without this check the
        // rows that expect opening could pass though the icon did nothing.
        ASSERT_TRUE(form.isInTray());
        emit form.trayIcon().activated(c.reason);
        EXPECT_EQ(form.isVisible(), c.opens) << int(c.tray) << " " << c.reason;
    }
}

TEST_F(TrayTest, WithoutATrayTheWindowStaysOnTheTaskbar)
{
    trayAtStart = std::nullopt;
    TForm1& form = showWindow();
    EXPECT_EQ(form.tray().icon(), nullptr);
    minimize(form);
    // isVisible stays true for a minimized window in Qt; only hiding it, as the tray does, makes
    // it false.
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.isMinimized());
    EXPECT_FALSE(form.isInTray());
    item(form, "Restore").trigger();
    EXPECT_FALSE(form.isMinimized());
}

TEST_F(TrayTest, TrayThatGoesAwayGivesTheWindowBack)
{
    TForm1& form = showWindow();
    minimize(form);
    ASSERT_TRUE(form.isInTray());
    // The tray is withdrawn while the window is hidden in it. The window returns minimized to the
    // taskbar rather than opening, and so stays within the user's reach.
    trays->offer(std::nullopt);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.isMinimized());
    EXPECT_FALSE(form.isInTray());
}

// The icon is made once a tray is there, and never while a StatusNotifier watcher keeps silent:
// Qt would wait for its answer. The window that waits minimized on the taskbar then goes into
// the tray.
TEST_F(TrayTest, TrayThatAppearsLaterTakesTheIconAndTheMinimizedWindow)
{
    // In the last row an XEmbed tray is there from the start, yet the silent watcher alone holds
    // the icon back until StatusNotifier is offered.
    const struct
    {
        std::optional<TrayKind> trayAtStart;
        bool watcherSilent;
        TrayKind trayLater;
    } cases[] = {
        {std::nullopt, false, TrayKind::StatusNotifier},
        {std::nullopt, false, TrayKind::XEmbed},
        {std::nullopt, true, TrayKind::StatusNotifier},
        {TrayKind::XEmbed, true, TrayKind::StatusNotifier},
    };
    for (const auto& c : cases) {
        trayAtStart = c.trayAtStart;
        watcherSilentAtStart = c.watcherSilent;
        TForm1& form = showWindow();
        EXPECT_EQ(form.tray().icon(), nullptr);
        minimize(form);
        EXPECT_TRUE(form.isVisible()) << "on the taskbar";

        // This one call has to do both: make the icon with its menu, and hide the window that was
        // minimized before there was an icon.
        trays->offer(c.trayLater);
        ASSERT_NE(form.tray().icon(), nullptr);
        EXPECT_TRUE(form.trayIcon().isVisible());
        EXPECT_EQ(form.trayIcon().contextMenu(), &form.tray().menu());
        EXPECT_FALSE(form.isVisible()) << "in the tray";
        EXPECT_TRUE(form.isInTray());
    }
}

// The window manager minimizes the dialog with its window; Open Window brings both back, the
// dialog in front, or nothing could be clicked.
TEST_F(TrayTest, OpenWindowBringsBackTheDialogThatIsOpen)
{
    TForm1& form = showWindow();
    QDialog dialog(&form);
    // A window-modal dialog blocks input to its parent, so restoring the window alone would leave
    // it unusable.
    dialog.setWindowModality(Qt::WindowModal);
    dialog.show();
    minimize(dialog);
    minimize(form);
    ASSERT_TRUE(form.isInTray());

    item(form, "Restore").trigger();
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.isMinimized());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.isMinimized());
    // Activation is granted by the window system some time after the request, so it is waited for
    // rather than checked at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }, 1000));
}

TEST_F(TrayTest, StartMinimizedGoesToTheTrayAfterASecond)
{
    storeSetting("Start Minimized", "True");
    TForm1& form = showWindow();
    // The window is shown normally at first and goes to the tray by itself; the wait of up to
    // three seconds leaves room for the delay of about one.
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.isInTray(); }, 3000));
    EXPECT_FALSE(form.isVisible());
}

TEST_F(TrayTest, ExitFromTheTrayResetsTheLogWithoutShowingTheWindow)
{
    addStation("Jazz.station", "Jazz");
    storeSetting("Startup Channel", "Jazz");
    TForm1& form = showWindow();
    // Advances the play clock by hand, so the test need not wait for real time to pass.
    radio().playClock().tick();
    minimize(form);
    form.tray().exitProgram();
    EXPECT_FALSE(form.isVisible());
    // Compared as a whole, CRLF line ends included: after the exit the time is back at 00:00 and
    // the name and address are empty, though Jazz was the startup channel.
    EXPECT_EQ(
        programFolder.read("CurrentPlaying.log"),
        "[Status]\r\nRadiostationTimeOnline=00:00\r\nRadiostationName=\r\nRadiostationURL=\r\n");
}

} // namespace
