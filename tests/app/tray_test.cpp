#include "app/tray_presence.h"
#include "tests/app/main_window_fixture.h"

#include <QMenu>
#include <QScrollBar>
#include <QSystemTrayIcon>
#include <QTest>

using namespace wavelark;
using namespace wavelark::test;

namespace {

QStringList items(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? "-" : action->objectName() + " " + action->text());
    return texts;
}

QAction& item(const TForm1& form, const char* name)
{
    return *form.tray().menu().findChild<QAction*>(name);
}

class TrayTest : public MainWindowTest
{
protected:
    // A window shown on a desktop whose tray comes and goes as the test says.
    TForm1& showWindow()
    {
        TForm1& form = createWindow();
        form.tray().setTrayAvailability([this] { return trayAvailable; });
        form.move(40, 30);
        form.show();
        return form;
    }

    bool trayAvailable = true;
};

TEST_F(TrayTest, MenuHoldsItsItemsInOrder)
{
    TForm1& form = createWindow();
    const QMenu& menu = form.tray().menu();
    EXPECT_EQ(items(menu), (QStringList{"Restore &Open Window", "StartRadio &Start Radio",
                                        "StopRadio &Stop Radio", " &Volume", "-", "Exit &Exit"}));
    EXPECT_EQ(items(*menu.findChild<QMenu*>("VolumeMenu")),
              (QStringList{"Vol_100 &100", "Vol_75 &75", "Vol_50 &50", "Vol_25 &25", "Vol_0 &0"}));
    EXPECT_EQ(form.trayIcon().contextMenu(), &menu);
    EXPECT_EQ(form.trayIcon().toolTip(), "Wavelark 2006 v.1.0 ");
}

TEST_F(TrayTest, MenuDrivesTheRadio)
{
    addStation("Jazz.station", "Jazz");
    storeSetting("Startup Channel", "Jazz");
    TForm1& form = createWindow();
    EXPECT_EQ(form.trayIcon().toolTip(), "Wavelark 2006 v.1.0 - Jazz");
    player.clearCalls();

    item(form, "StopRadio").trigger();
    item(form, "StartRadio").trigger();
    item(form, "Vol_75").trigger();
    EXPECT_EQ(player.calls(), (QStringList{"stop", "play", "setVolume 75", "setVolume 70"}));
    EXPECT_EQ(form.findChild<QScrollBar*>("Vol")->value(), 7);
    EXPECT_TRUE(radio().isPlaying());
    EXPECT_EQ(form.trayIcon().toolTip(), "Wavelark 2006 v.1.0 - Jazz") << "the tray keeps the hint";
}

TEST_F(TrayTest, MinimizedWindowGoesToTheTrayAndComesBackInPlace)
{
    TForm1& form = showWindow();
    const QPoint place = form.pos();
    item(form, "Restore").trigger();
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.isMinimized()) << "Open Window on a shown window does nothing";

    form.showMinimized();
    QTest::qWait(20);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.tray().isInTray());

    emit form.trayIcon().activated(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(form.isVisible()) << "a single click does nothing";
    emit form.trayIcon().activated(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.isMinimized());
    EXPECT_EQ(form.pos(), place);
}

TEST_F(TrayTest, WithoutATrayTheWindowStaysOnTheTaskbar)
{
    trayAvailable = false;
    TForm1& form = showWindow();
    form.showMinimized();
    QTest::qWait(20);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.isMinimized());
    EXPECT_FALSE(form.tray().isInTray());
    item(form, "Restore").trigger();
    EXPECT_FALSE(form.isMinimized());
}

TEST_F(TrayTest, TrayThatGoesAwayGivesTheWindowBack)
{
    TForm1& form = showWindow();
    form.showMinimized();
    QTest::qWait(20);
    ASSERT_TRUE(form.tray().isInTray());
    trayAvailable = false;
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.isVisible(); }, 3000));
    EXPECT_TRUE(form.isMinimized());
    EXPECT_FALSE(form.tray().isInTray());
}

TEST_F(TrayTest, StartMinimizedGoesToTheTrayAfterASecond)
{
    storeSetting("Start Minimized", "True");
    TForm1& form = showWindow();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.tray().isInTray(); }, 3000));
    EXPECT_FALSE(form.isVisible());
}

TEST_F(TrayTest, ExitFromTheTrayResetsTheLogWithoutShowingTheWindow)
{
    addStation("Jazz.station", "Jazz");
    storeSetting("Startup Channel", "Jazz");
    TForm1& form = showWindow();
    radio().SaveStatusTimer();
    form.showMinimized();
    QTest::qWait(20);
    form.tray().ExitClick();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(
        programFolder.read("CurrentPlaying.log"),
        "[Status]\r\nRadiostationTimeOnline=00:00\r\nRadiostationName=\r\nRadiostationURL=\r\n");
}

} // namespace
