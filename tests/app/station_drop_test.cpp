#include "app/program.h"
#include "stations/unewedit.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/list_rows.h"
#include "tests/support/when_shown.h"

#include <QClipboard>
#include <QDialog>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace wavelark;
using namespace wavelark::test;

namespace {

QStringList rows(const QListView& list)
{
    return listedRows(*list.model());
}

// The whole program over the test's folders, so that the Channel Manager is wired to the
// main window.
class StationDropTest : public MainWindowTest
{
protected:
    StationDropTest()
        : program(ProgramContext{programFolder.filePath("wavelark"), settings,
                                 AutostartLocation{configFolder.filePath(
                                     "autostart/quillmoor-wavelark.desktop")}},
                  player)
    {
        program.mainWindow().show();
    }

    TForm1& form() { return program.mainWindow(); }
    QListView& mainList() { return *form().findChild<QListView*>("Radiostations"); }

    // A drag over the window and, when it is accepted, the drop, as a file manager makes them.
    bool drop(QMimeData& data)
    {
        const QPoint at = mainList().geometry().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form(), &dropped);
        return dropped.isAccepted();
    }

    void paste(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
        QTest::keyClick(&mainList(), Qt::Key_V, Qt::ControlModifier);
    }

    // The Channel Manager's fields as it shows them, then closed by its close box.
    void readNewStationForm(QStringList& fields)
    {
        whenShown<TNewEdit>([&fields](TNewEdit& channelManager) {
            for (const char* name : {"Channel", "High", "Low"})
                fields << channelManager.findChild<QLineEdit*>(name)->text();
            channelManager.close();
        });
    }

    Program program;
    TempFolder lists;
};

} // namespace

TEST_F(StationDropTest, OnlyPlaylistFilesAndStreamAddressesAreTaken)
{
    lists.write("stations.pls", "[playlist]\nFile1=http://a.example.net/\n");
    const std::pair<std::function<void(QMimeData&)>, bool> cases[] = {
        {[&](QMimeData& d) { d.setUrls({QUrl::fromLocalFile(lists.filePath("stations.pls"))}); },
         true},
        {[](QMimeData& d) { d.setUrls({QUrl::fromLocalFile("/music/list.XSPF")}); }, true},
        {[](QMimeData& d) { d.setUrls({QUrl("http://radio.example.net/live")}); }, true},
        {[](QMimeData& d) { d.setText("  https://radio.example.net/live.mp3\n"); }, true},
        {[](QMimeData& d) { d.setUrls({QUrl::fromLocalFile("/music/song.mp3")}); }, false},
        {[](QMimeData& d) { d.setUrls({QUrl("udp://0.0.0.0:5004")}); }, false},
        {[](QMimeData& d) { d.setText("Jazz Radio"); }, false},
        {[](QMimeData& d) { d.setText("http://a.example.net/ http://b.example.net/"); }, false},
    };
    int index = 0;
    for (const auto& [fill, taken] : cases) {
        QMimeData data;
        fill(data);
        const QPoint at = mainList().geometry().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form(), &enter);
        EXPECT_EQ(enter.isAccepted(), taken) << "case " << index++;
    }
}

TEST_F(StationDropTest, DroppedPlaylistIsImportedIntoTheMainList)
{
    addStation("Jazz.station", "Jazz");
    lists.write("export.m3u", "#EXTM3U\n#EXTINF:-1,Blues\nhttp://blues.example.net/\n"
                              "#EXTINF:-1,Soul\nhttp://soul.example.net/\n");
    QStringList listed;
    whenShown<QDialog>([&](QDialog& confirm) {
        const auto* table = confirm.findChild<QTableWidget*>("Stations");
        for (int row = 0; row < table->rowCount(); ++row)
            listed << table->item(row, 0)->text();
        QTest::mouseClick(confirm.findChild<QPushButton*>("Import"), Qt::LeftButton);
    });
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(lists.filePath("export.m3u"))});
    ASSERT_TRUE(drop(data));
    EXPECT_TRUE(QTest::qWaitFor([&] { return rows(mainList()).size() == 3; }));
    EXPECT_EQ(rows(mainList()), (QStringList{"Blues", "Jazz", "Soul"}));
    EXPECT_EQ(listed, (QStringList{"Blues", "Soul"}));
    EXPECT_TRUE(boxes.errors.isEmpty());
}

const QStringList NewStationForm{"radio.example.net-live.mp3", "https://radio.example.net/live.mp3",
                                 "https://radio.example.net/live.mp3"};

TEST_F(StationDropTest, DroppedAddressOpensTheChannelManagerFilledIn)
{
    QStringList shown;
    readNewStationForm(shown);
    QMimeData data;
    data.setUrls({QUrl("https://radio.example.net/live.mp3")});
    ASSERT_TRUE(drop(data));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }));
    EXPECT_EQ(shown, NewStationForm);
    EXPECT_TRUE(boxes.errors.isEmpty());
}

TEST_F(StationDropTest, PastedAddressOpensTheChannelManagerFilledIn)
{
    QStringList shown;
    readNewStationForm(shown);
    paste(" https://radio.example.net/live.mp3\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }));
    EXPECT_EQ(shown, NewStationForm);
    EXPECT_TRUE(boxes.errors.isEmpty());
}

TEST_F(StationDropTest, PastedTextThatIsNoAddressDoesNothing)
{
    paste("just some words");
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(rows(mainList()).isEmpty());
}
