/*
 * Checks that one sleep timer can be worked from both the tray's menu and the station list's, and
 * that the window and the tray's tooltip follow it. The fixture builds the timer on a clock the
 * test moves by hand, then one menu object on the timer, and hands that menu to tray and window.
 * The tests trigger entries by object name and read the texts back, so a choice made in one place
 * must show in the other.
 */
#include "sleep/sleep_timer.h"
#include "sleep/sleep_timer_dialog.h"
#include "sleep/sleep_timer_menu.h"
#include "tests/app/main_window_fixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTest>

using namespace wavelark;
using namespace wavelark::test;

namespace {

// Object name and label are joined into one string per entry, so a single list comparison covers
// names, labels and order.
QStringList items(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << action->objectName() + " " + action->text();
    return texts;
}

// The main window and the tray with a sleep timer on the test's clock.
class SleepTimerWindowTest : public MainWindowTest
{
protected:
    SleepTimerWindowTest()
    {
        // The station and the setting must be in place before the window is created, as the
        // tooltips expected below name Jazz without the test tuning to it.
        addStation("Jazz.station", "Jazz");
        storeSetting("Startup Channel", "Jazz");
        createWindow();
        // The clock is read through the captured fixture at each call, so changing now moves the
        // timer's time.
        timer = std::make_unique<SleepTimer>(*core, [this] { return now; });
        menu = std::make_unique<SleepTimerMenu>(*timer);
        tray->followSleepTimer(*menu);
        window->followSleepTimer(*menu);
    }

    QMenu& trayMenu() const { return *tray->menu().findChild<QMenu*>("SleepTimerMenu"); }
    // The station list's context menu holds the sleep timer's menu alone.
    QMenu& listMenu() const
    {
        const QList<QAction*> actions = stationList().actions();
        EXPECT_EQ(actions.size(), 1);
        return *actions.at(0)->menu();
    }
    QString shownInWindow() const { return window->findChild<QLabel*>("SleepTimeLeft")->text(); }

    // Members are destroyed in reverse order, so the menu goes before the timer it was built on.
    std::unique_ptr<SleepTimer> timer;
    std::unique_ptr<SleepTimerMenu> menu;
};

TEST_F(SleepTimerWindowTest, TrayAndStationListOfferTheTimerAndShowTheTimeLeft)
{
    const QStringList offered{"SleepOff &Off",        "Sleep_15 &15 minutes",
                              "Sleep_30 &30 minutes", "Sleep_45 &45 minutes",
                              "Sleep_60 &60 minutes", "Sleep_90 &90 minutes",
                              "SleepCustom &Custom…"};
    EXPECT_EQ(items(trayMenu()), offered);
    EXPECT_EQ(items(listMenu()), offered);
    const QList<QAction*> trayItems = tray->menu().actions();
    // The submenu is found by its own action, so that the entry just before it can be checked.
    const auto below = std::find(trayItems.begin(), trayItems.end(), trayMenu().menuAction());
    ASSERT_NE(below, trayItems.end());
    EXPECT_EQ((*std::prev(below))->text(), "&Volume");
    EXPECT_EQ(trayMenu().title(), "Sleep &Timer");
    EXPECT_EQ(stationList().contextMenuPolicy(), Qt::ActionsContextMenu);

    trayMenu().findChild<QAction*>("Sleep_15")->trigger();
    EXPECT_EQ(shownInWindow(), "Sleep in 15 min");
    EXPECT_EQ(tray->icon()->toolTip(), "Wavelark 2006 v.1.0 - Jazz\nSleep in 15 min");
    // The clock counts milliseconds: 3 * 60'000 is three minutes, which leaves 12 of the 15.
    // Moving it tells nobody, so check() is called to bring the shown texts up to date.
    now += 3 * 60'000;
    timer->check();
    EXPECT_EQ(shownInWindow(), "Sleep in 12 min");
    EXPECT_EQ(tray->icon()->toolTip(), "Wavelark 2006 v.1.0 - Jazz\nSleep in 12 min");

    // The timer started from the tray is ended from the list's menu.
    listMenu().findChild<QAction*>("SleepOff")->trigger();
    EXPECT_EQ(shownInWindow(), "");
    EXPECT_EQ(tray->icon()->toolTip(), "Wavelark 2006 v.1.0 - Jazz");
    listMenu().findChild<QAction*>("Sleep_90")->trigger();
    EXPECT_EQ(shownInWindow(), "Sleep in 90 min");
    // Stopping also takes the station's name out of the tooltip, not just the time left.
    window->findChild<QPushButton*>("Button9")->click();
    EXPECT_EQ(shownInWindow(), "") << "Stop ends the timer";
    EXPECT_EQ(tray->icon()->toolTip(), "Wavelark 2006 v.1.0");
}

// One dialog for the tray and the window, driven by the keyboard.
TEST_F(SleepTimerWindowTest, CustomAsksForMinutesFromOneToTwelveHours)
{
    trayMenu().findChild<QAction*>("SleepCustom")->trigger();
    SleepTimerDialog* dialog = menu->dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    QTest::qWait(20);
    EXPECT_EQ(dialog->windowTitle(), "Sleep Timer");
    auto* minutes = dialog->findChild<QSpinBox*>("Minutes");
    EXPECT_EQ(minutes->accessibleName(), "Minutes");
    EXPECT_EQ(minutes->minimum(), 1);
    EXPECT_EQ(minutes->maximum(), 720);
    EXPECT_TRUE(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    EXPECT_TRUE(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel));
    // The keyboard must reach the minutes at once, without a click or Tab.
    EXPECT_EQ(QApplication::focusWidget(), minutes);

    // The typed 7 has to replace the value shown on opening; added to it, it would give another
    // number of minutes.
    QTest::keyClicks(minutes, "7");
    QTest::keyClick(minutes, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(shownInWindow(), "Sleep in 7 min");

    listMenu().findChild<QAction*>("SleepCustom")->trigger();
    // The same dialog object is used again, so the minutes pointer found earlier still holds.
    EXPECT_EQ(menu->dialog(), dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    QTest::qWait(20);
    // The keys arrive one at a time: 7 and 72 are in range, but the last 1 would make 721, so it
    // is refused and 72 stays.
    QTest::keyClicks(minutes, "721");
    EXPECT_EQ(minutes->value(), 72) << "no more than 720";
    // The 72 in the field is dropped, and the 7 minutes accepted before still run.
    QTest::keyClick(minutes, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(shownInWindow(), "Sleep in 7 min") << "Escape leaves the timer as it was";
}

} // namespace
