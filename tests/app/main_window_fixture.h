#pragma once

#include "app/uwavelark.h"
#include "platform/settings_store.h"
#include "platform/ui/message_boxes.h"
#include "tests/app/recording_player.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

#include <QListView>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace wavelark::test {

// Answers every box at once, unless told to keep it open for a while (as a user would).
class RecordingBoxes final : public MessageBoxes
{
public:
    void showError(const QString& text, std::function<void()> closed) override
    {
        errors << text;
        ++open;
        maxOpen = std::max(maxOpen, open);
        QTimer::singleShot(keepOpenMs, [this, closed = std::move(closed)] {
            --open;
            closed();
        });
    }
    void showMessage(const QString& text) override { messages << text; }

    QStringList errors;
    QStringList messages;
    int keepOpenMs = 0;
    int open = 0;
    int maxOpen = 0;
};

QByteArray stationBytes(const QString& name, const QString& low, const QString& high);

// A program folder with its executable's path, a settings location of its own, and a main
// window created on them.
class MainWindowTest : public testing::Test
{
protected:
    MainWindowTest();
    ~MainWindowTest() override;

    void addStation(const QString& fileName, const QString& name);
    void storeSetting(const QString& name, const QString& text);
    QString storedSetting(const QString& name) const;
    TForm1& createWindow();
    QListView& stationList() const;
    QTimer& timer(const char* name) const;
    void clickRow(int row);

    TempFolder programFolder;
    TempFolder configFolder;
    SettingsLocation settings;
    RecordingPlayer player;
    RecordingBoxes boxes;
    std::unique_ptr<TForm1> window;
};

} // namespace wavelark::test
