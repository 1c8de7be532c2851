#pragma once

#include "app/tray_presence.h"
#include "app/uwavelark.h"
#include "platform/settings_store.h"
#include "radio/radio_core.h"
#include "tests/app/fake_tray_host.h"
#include "tests/support/fake_player.h"
#include "tests/support/printers.h"
#include "tests/support/recording_boxes.h"
#include "tests/support/station_bytes.h"
#include "tests/support/temp_folder.h"

#include <QListView>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace wavelark::test {

// A program folder with its executable's path, a settings location of its own, and a radio core
// with its main window created on them. The core's clock is `now`, which tests move.
class MainWindowTest : public testing::Test
{
protected:
    MainWindowTest();
    ~MainWindowTest() override;

    void addStation(const QString& fileName, const QString& name);
    void storeSetting(const QString& name, const QString& text);
    QString storedSetting(const QString& name) const;
    // In the test's program folder, or in `folder`.
    TForm1& createWindow(const QString& folder = {});
    RadioCore& radio() const { return *core; }
    QListView& stationList() const;
    // A timer of the window or of the core.
    QTimer& timer(const char* name) const;
    void clickRow(int row);

    TempFolder programFolder;
    TempFolder configFolder;
    SettingsLocation settings;
    FakePlayer player;
    RecordingBoxes boxes;
    qint64 now = 1'000'000;
    // The tray that a window finds when it is made; the desktop that tests then change.
    std::optional<TrayKind> trayAtStart = TrayKind::XEmbed;
    bool watcherSilentAtStart = false;
    FakeTrayHost* trays = nullptr;
    std::unique_ptr<RadioCore> core;
    std::unique_ptr<TrayPresence> tray;
    std::unique_ptr<TForm1> window;
};

} // namespace wavelark::test
