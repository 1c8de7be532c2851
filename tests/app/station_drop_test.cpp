/*
 * Drives drops and pastes on the main window through a whole Program and checks where each one
 * leads: a playlist to the import dialog, a stream address to the Channel Manager with its fields
 * filled in, and unusable text to an error message or to nothing. Dialogs are answered by handlers
 * set up before the drop or paste that opens them. Results are then waited for, since they may
 * come after the event has been handled.
 */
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
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace wavelark;
using namespace wavelark::test;

namespace {

QStringList rows(const QListView& list)
{
    // Reads the model rather than the painted view, so rows scrolled out of sight count too.
    return listedRows(*list.model());
}

// The whole program over the test's folders, so that the Channel Manager is wired to the
// main window.
class StationDropTest : public MainWindowTest
{
protected:
    StationDropTest()
        : program(ProgramContext{programFolder.filePath("wavelark"), settings,
                                 AutostartLocation{
                                     configFolder.filePath("autostart/quillmoor-wavelark.desktop")},
                                 configFolder.filePath("history.sqlite")},
                  player)
    {
        // The window must be on screen before it can become active and take the paste key.
        program.mainWindow().show();
    }

    TForm1& form() { return program.mainWindow(); }
    QListView& mainList() { return *form().findChild<QListView*>("Radiostations"); }

    // A drag over the window and, when it is accepted, the drop, as a file manager makes them.
    bool drop(QMimeData& data)
    {
        const QPoint at = mainList().geometry().center();
        // The events go straight to the window, so no real pointer or drag is needed.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form(), &enter);
        // A window that refuses the drag gets no drop, so the helper stops here and returns false.
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form(), &dropped);
        return dropped.isAccepted();
    }

    void paste(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        // The paste key is sent to the list, and shortcuts work only in the active window.
        form().activateWindow();
        // A failed ASSERT returns from paste() alone, and the calling test runs on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
        QTest::keyClick(&mainList(), Qt::Key_V, Qt::ControlModifier);
    }

    // The Channel Manager's fields as it shows them, then closed by its close box.
    void readNewStationForm(QStringList& fields)
    {
        // Call this before the drop or paste that opens the form. The list is captured by
        // reference, so it must outlive the handler; it receives the channel name, then the high
        // and the low address.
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
    // Each case pairs a way to fill the drag's data with whether the window should take it. The
    // .XSPF path is not written by the test, so it is judged by its name, in capitals too. Plain
    // text may have blanks around the address, but two addresses in one text are refused.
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
        // Only the drag's entry is sent, never the drop, so no import or dialog starts.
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
    // The handler runs while the confirmation is open. It waits for the table to fill, notes the
    // rows offered, and only then presses Import.
    whenShown<QDialog>([&](QDialog& confirm) {
        const auto* table = confirm.findChild<QTableView*>("Stations");
        ASSERT_TRUE(QTest::qWaitFor([table] { return table->model()->rowCount() > 0; }, 20000));
        listed = listedRows(*table->model());
        QTest::mouseClick(confirm.findChild<QPushButton*>("Import"), Qt::LeftButton);
    });
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(lists.filePath("export.m3u"))});
    ASSERT_TRUE(drop(data));
    // The import may end after the drop returns, so the list is polled until it holds the old
    // station and the two new ones.
    EXPECT_TRUE(QTest::qWaitFor([&] { return rows(mainList()).size() == 3; }));
    // The main list is in order of name, so Jazz stands between the two imported stations; the
    // confirmation offered only those two.
    EXPECT_EQ(rows(mainList()), (QStringList{"Blues", "Jazz", "Soul"}));
    EXPECT_EQ(listed, (QStringList{"Blues", "Soul"}));
    EXPECT_TRUE(boxes.errors.isEmpty());
}

// The name is made of the host and the last part of the path, joined by a hyphen:
// radio.example.net and live.mp3. The one address fills both the high and the low field.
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
    // The blank in front and the line break at the end are trimmed, so the fields match those of
    // the dropped address.
    paste(" https://radio.example.net/live.mp3\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }));
    EXPECT_EQ(shown, NewStationForm);
    EXPECT_TRUE(boxes.errors.isEmpty());
}

TEST_F(StationDropTest, PastedTextThatIsNoAddressDoesNothing)
{
    paste("just some words");
    // Nothing is expected to happen, so there is no condition to wait for; the pause gives a
    // wrongly opened dialog time to appear.
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(rows(mainList()).isEmpty());
}

// Text that is no address, or one the program cannot take, is refused with a word, at once:
// a text of megabytes is not parsed.
TEST_F(StationDropTest, PastedOrDroppedTextThatCannotBeAnAddressIsRefusedWithAMessage)
{
    const QString tooLong = "http://radio.example.net/" + QString(10'000'000, 'a');
    const QString lineBreaks = "Line breaks, tabs and other control characters are no part of an "
                               "address.";
    // These control characters stand inside the text, where trimming the ends does not remove
    // them. The zero character is added as a QChar because a plain string literal would end at it.
    const std::pair<QString, QString> cases[] = {
        {tooLong, "The text is too long for a stream address."},
        {"http://radio.example.net/live\nhttp://other.example.net/", lineBreaks},
        {"http://radio.example.net/li\tve", lineBreaks},
        {QString("http://radio.example.net/live") + QChar(0) + "x", lineBreaks},
        {"http://radio.example.net/live\x1b[31m", lineBreaks},
    };
    bool opened = false;
    // An open Channel Manager would hold up the test, so the timer looks for one every 10 ms,
    // notes it and closes it. The test can then go on and fail at its last line.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&opened] {
        if (auto* channelManager = qobject_cast<TNewEdit*>(QApplication::activeModalWidget())) {
            opened = true;
            channelManager->close();
        }
    });
    closer.start(10);
    for (const auto& [text, message] : cases) {
        // Cleared for each case, so that a message left from the one before cannot satisfy the
        // wait.
        boxes.errors.clear();
        paste(text);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.errors.isEmpty(); }, 5000));
        EXPECT_EQ(boxes.errors, QStringList{message}) << text.left(40).toStdString();
        QTest::qWait(50); // the error box closes before the next paste
    }
    QMimeData data;
    data.setText(tooLong);
    boxes.errors.clear();
    // The drop itself is accepted although the text is too long: the refusal comes as the same
    // message that a paste gets.
    EXPECT_TRUE(drop(data));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.errors.isEmpty(); }, 5000));
    EXPECT_EQ(boxes.errors, QStringList{cases[0].second});
    QTest::qWait(50);
    // One check covers all the pastes and the drop, as the flag is never reset.
    EXPECT_FALSE(opened);
}
