#pragma once

#include "app/tray_presence.h"
#include "app/uwavelark.h"
#include "radio/radio_core.h"
#include "tests/app/fake_tray_host.h"
#include "tests/support/fake_player.h"
#include "tests/support/printers.h"
#include "tests/support/program_folder.h"
#include "tests/support/recording_boxes.h"
#include "tests/support/station_bytes.h"

#include <QListView>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace wavelark::test {

// A radio core with its main window created on a program folder of the test's own. The core's
// clock is `now`, which tests move.
class MainWindowTest : public testing::Test, protected ProgramFolder
{
protected:
    ~MainWindowTest() override;

    // In the test's program folder, or in `folder`.
    TForm1& createWindow(const QString& folder = {});
    RadioCore& radio() const { return *core; }
    QListView& stationList() const;
    // A timer of the window or of the core.
    QTimer& timer(const char* name) const;
    void clickRow(int row);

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
