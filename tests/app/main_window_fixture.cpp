/*
 * Builds the core, tray and window that the tests work on, takes them down again, and reaches into
 * the window for its list and timers.
 */
#include "tests/app/main_window_fixture.h"

#include "app/tray_presence.h"

#include <QTest>

namespace wavelark::test {

MainWindowTest::~MainWindowTest()
{
    // The window and the tray hold references to the core, so they go before it.
    window.reset();
    tray.reset();
    core.reset();
}

TForm1& MainWindowTest::createWindow(const QString& folder)
{
    window.reset();
    tray.reset();
    const QString executable = (folder.isEmpty() ? programFolder.path() : folder) + "/wavelark";
    core = std::make_unique<RadioCore>(executable, settings, player, [this] { return now; });
    auto host = std::make_unique<FakeTrayHost>(trayAtStart, watcherSilentAtStart);
    // The host's address is taken before ownership moves to the tray; it is replaced each time a
    // window is created.
    trays = host.get();
    tray = std::make_unique<TrayPresence>(*core, settings, std::move(host));
    window = std::make_unique<TForm1>(*core, *tray);
    if (core->startUp())
        window->startMinimized();
    return *window;
}

QListView& MainWindowTest::stationList() const
{
    return *window->findChild<QListView*>("Radiostations");
}

QTimer& MainWindowTest::timer(const char* name) const
{
    // The window is searched first, so its timer wins over one of the same name in the core.
    QTimer* ofWindow = window->findChild<QTimer*>(name);
    return ofWindow ? *ofWindow : *core->findChild<QTimer*>(name);
}

void MainWindowTest::clickRow(int row)
{
    QListView& list = stationList();
    const QRect rect = list.visualRect(list.model()->index(row, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
}

} // namespace wavelark::test
