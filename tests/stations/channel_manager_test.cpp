/*
 * Drives the Channel Manager dialog with mouse and key events on a temporary folder of station
 * files, then checks its list and fields, the files on disk and the collected error texts. A test
 * usually writes files, calls create() and acts on controls by object name. Commands that change
 * files rescan the folder, which empties fields and selection, so a row is clicked again before
 * the next command on it. Dialogs that block until closed are handled by code queued beforehand,
 * with whenShown or a zero timer, and the checks follow once the call returns.
 */
#include "platform/ini_file.h"
#include "stations/playlist_import.h"
#include "stations/station_file.h"
#include "stations/station_library.h"
#include "stations/unewedit.h"
#include "tests/support/list_rows.h"
#include "tests/support/printers.h"
#include "tests/support/recording_boxes.h"
#include "tests/support/station_bytes.h"
#include "tests/support/temp_folder.h"
#include "tests/support/when_shown.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <dirent.h>
#include <gtest/gtest.h>

using namespace wavelark;
using wavelark::test::listedRows;
using wavelark::test::RecordingBoxes;
using wavelark::test::stationBytes;
using wavelark::test::TempFolder;
using wavelark::test::whenShown;

namespace {

// A program folder holding the executable, and the dialog created on it and shown.
class ChannelManagerTest : public testing::Test
{
protected:
    ChannelManagerTest() = default;
    ~ChannelManagerTest() override { dialog.reset(); }

    void addStation(const QString& fileName, const QString& name)
    {
        // stationBytes takes the low address before the high one, while fields() and keys() give
        // High before Low.
        folder.write(fileName, stationBytes(name, "http://low/" + name, "http://high/" + name));
    }

    TNewEdit& create()
    {
        // The dialog reads the folder as it is made, so stations are written before this call; a
        // file added later is listed only after a command has rescanned.
        stations.emplace(StationLibrary::forExecutable(folder.filePath("wavelark")));
        dialog = std::make_unique<TNewEdit>(*stations);
        dialog->show();
        return *dialog;
    }

    template <typename Widget> Widget& control(const char* name) const
    {
        // Type and object name must both match, so a control renamed in the dialog has to be
        // renamed in these tests as well.
        auto* widget = dialog->findChild<Widget*>(QLatin1String(name));
        Q_ASSERT(widget);
        return *widget;
    }
    QListView& list() const { return control<QListView>("Radiostations"); }
    QString field(const char* name) const { return control<QLineEdit>(name).text(); }
    QStringList fields() const { return {field("Channel"), field("High"), field("Low")}; }

    void clickRow(int row)
    {
        // visualRect is in the viewport's coordinates, and the viewport, not the view itself,
        // takes the mouse events for the rows.
        const QRect rect = list().visualRect(list().model()->index(row, 0));
        QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, rect.center());
    }
    void click(const char* button)
    {
        QTest::mouseClick(&control<QPushButton>(button), Qt::LeftButton);
    }
    void type(const char* name, const QString& text)
    {
        QLineEdit& edit = control<QLineEdit>(name);
        // Selecting and deleting first makes the typing replace the old text; with an empty text
        // keyClicks sends nothing and the field stays cleared.
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
        QTest::keyClicks(&edit, text);
    }

    QStringList rows() const { return listedRows(*list().model()); }
    int selectedRow() const
    {
        const QModelIndexList selected = list().selectionModel()->selectedIndexes();
        return selected.isEmpty() ? -1 : selected.first().row();
    }
    QStringList stationFiles() const
    {
        // Folders and hidden entries are taken in too, so a folder named Broken.station counts and
        // a hidden leftover ending in .station would show. Sorting by name lets the result be
        // compared with a fixed list.
        return QDir(folder.path())
            .entryList({"*.station"}, QDir::AllEntries | QDir::Hidden, QDir::Name);
    }
    QStringList keys(const QString& fileName) const
    {
        // Read from disk and not from the dialog, in the same order as fields(): name, high, low.
        const QByteArray file = QFile::encodeName(folder.filePath(fileName));
        return {readStationKey(file, StationKeys::Name), readStationKey(file, StationKeys::HighUrl),
                readStationKey(file, StationKeys::LowUrl)};
    }
    // The import's list once the playlist has been read, as it shows while the user decides.
    static bool waitUntilListed(QDialog& confirm)
    {
        const auto* table = confirm.findChild<QTableView*>("Stations");
        // qWaitFor keeps handling events, so the rows read on the worker can arrive; it gives
        // false after 20 seconds.
        return QTest::qWaitFor([table] { return table->model()->rowCount() > 0; }, 20000);
    }
    // After every command that changes a file, the dialog has rescanned.
    void expectRescanned() const
    {
        EXPECT_EQ(fields(), QStringList({"", "", ""}));
        EXPECT_EQ(selectedRow(), -1);
    }

    TempFolder folder;
    RecordingBoxes boxes;
    std::optional<StationLibrary> stations;
    std::unique_ptr<TNewEdit> dialog;
};

} // namespace

TEST_F(ChannelManagerTest, ShowsTheFolderAtItsFixedPlaceAndSize)
{
    addStation("Jazz.station", "Jazz");
    addStation("Blues.station", "Blues");
    create();
    EXPECT_EQ(stations->folder(), folder.slashed());
    // The files were written in the other order, so this also shows that the list is sorted.
    EXPECT_EQ(rows(), QStringList({"Blues", "Jazz"}));
    EXPECT_EQ(dialog->windowTitle(), "Channel Manager");
    EXPECT_EQ(dialog->size(), QSize(619, 447));
    // Equal minimum and maximum sizes keep the user from resizing the window.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_EQ(dialog->pos(), QPoint(263, 133));
    EXPECT_FALSE(dialog->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(control<QLabel>("Image1").pixmap().isNull());
}

TEST_F(ChannelManagerTest, TabRunsFromTheListThroughFieldsAndButtons)
{
    create();
    list().setFocus();
    QStringList order{list().objectName()};
    // Seven steps after the list give eight names. Icon and Import are controls of the dialog too,
    // but may not come between these.
    for (int step = 0; step < 7; ++step) {
        QWidget* next = dialog->focusWidget()->nextInFocusChain();
        // The focus chain also holds widgets that Tab passes over, such as labels, so they are
        // stepped over here as well.
        while (!(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        order << next->objectName();
        next->setFocus();
    }
    EXPECT_EQ(order, QStringList({"Radiostations", "Channel", "High", "Low", "Button9", "Button1",
                                  "Button2", "Button3"}));
}

TEST_F(ChannelManagerTest, ClickAndKeyboardLoadTheSelectedStation)
{
    addStation("Blues.station", "Blues");
    addStation("Jazz.station", "Jazz");
    create();
    clickRow(1);
    EXPECT_EQ(fields(), QStringList({"Jazz", "http://high/Jazz", "http://low/Jazz"}));
    type("Channel", "edited");
    // Clicking the row that is already selected loads the station again and drops the typed text.
    clickRow(1);
    EXPECT_EQ(field("Channel"), "Jazz");
    QTest::keyClick(&list(), Qt::Key_Up);
    EXPECT_EQ(fields(), QStringList({"Blues", "http://high/Blues", "http://low/Blues"}));
}

TEST_F(ChannelManagerTest, NewResetsAnExistingClickHereFileToOneRow)
{
    // The dialog has no field for Genre: New has to reset the three keys it knows and leave this
    // one in the file.
    folder.write("Click Here!.station",
                 "[Wavelark]\r\nName=Old\r\nLowURL=http://a\r\nHighURL=http://b\r\nGenre=Pop\r\n");
    create();
    click("Button9");
    // One row: the existing file is used again, with no second one made beside it.
    EXPECT_EQ(rows(), QStringList({"Click Here!"}));
    EXPECT_EQ(keys("Click Here!.station"), QStringList({"Click Here!", "http://", "http://"}));
    EXPECT_EQ(IniFile(folder.filePath("Click Here!.station")).readString("Wavelark", "Genre", ""),
              "Pop");
    expectRescanned();
}

namespace {

struct SaveCase
{
    // Also becomes part of the test's name, where GoogleTest allows no spaces or punctuation and
    // wants each one different.
    const char* title;
    QString channel;
    QStringList files; // the folder afterwards
    QStringList rows;
    QString savedFile; // the file that holds the typed keys
};

void PrintTo(const SaveCase& saveCase, std::ostream* out)
{
    *out << saveCase.title;
}

class SaveNewStation : public ChannelManagerTest, public testing::WithParamInterface<SaveCase>
{
};

} // namespace

TEST_P(SaveNewStation, WritesTheKeysAndRenamesOnlyInsideTheFolderWithoutReplacing)
{
    addStation("Jazz.station", "Jazz");
    // An empty subfolder, to show at the end that the rename put nothing there.
    folder.makeFolder("sub");
    create();
    click("Button9");
    // The row is looked up by name and clicked, since New leaves nothing selected.
    clickRow(rows().indexOf("Click Here!"));
    EXPECT_EQ(fields(), QStringList({"Click Here!", "http://", "http://"}));
    type("Channel", GetParam().channel);
    type("High", "http://high/new");
    type("Low", "http://low/new");
    click("Button2");
    EXPECT_EQ(stationFiles(), GetParam().files);
    EXPECT_EQ(rows(), GetParam().rows);
    EXPECT_EQ(keys(GetParam().savedFile),
              QStringList({GetParam().channel, "http://high/new", "http://low/new"}));
    EXPECT_EQ(keys("Jazz.station"), QStringList({"Jazz", "http://high/Jazz", "http://low/Jazz"}));
    EXPECT_TRUE(QDir(folder.filePath("sub")).isEmpty());
    expectRescanned();
    EXPECT_TRUE(boxes.errors.isEmpty());
}

// With Rock the new file is renamed from Click Here!.station to Rock.station. With Jazz that file
// name is taken, so the keys are written but the file keeps its old name: two files, and two rows
// that both read Jazz.
INSTANTIATE_TEST_SUITE_P(ChannelManager, SaveNewStation,
                         testing::Values(SaveCase{"NewName",
                                                  "Rock",
                                                  {"Jazz.station", "Rock.station"},
                                                  {"Jazz", "Rock"},
                                                  "Rock.station"},
                                         SaveCase{"NameOfAnotherStation",
                                                  "Jazz",
                                                  {"Click Here!.station", "Jazz.station"},
                                                  {"Jazz", "Jazz"},
                                                  "Click Here!.station"}),
                         [](const testing::TestParamInfo<SaveCase>& info) {
                             return info.param.title;
                         });

TEST_F(ChannelManagerTest, SaveWithUnchangedFieldsNamesTheFileAfterItsName)
{
    addStation("zzz.station", "Alpha");
    create();
    // The file is named zzz but its Name key is Alpha; Save renames the file after the key even
    // though nothing was typed.
    clickRow(0);
    click("Button2");
    EXPECT_EQ(stationFiles(), QStringList({"Alpha.station"}));
    EXPECT_EQ(keys("Alpha.station"),
              QStringList({"Alpha", "http://high/Alpha", "http://low/Alpha"}));
}

// The icon's address is set, changed and cleared in its field; a station without one is saved
// as before, without the key, and the field sits below the specified ones, which keep their
// places.
TEST_F(ChannelManagerTest, IconAddressIsShownSavedAndCleared)
{
    addStation("Blues.station", "Blues");
    folder.write("Jazz.station", stationBytes("Jazz", "http://low/Jazz", "http://high/Jazz") +
                                     "Icon=http://icons/jazz.png\r\n");
    create();
    const QRect low = control<QLineEdit>("Low").geometry();
    EXPECT_EQ(low, QRect(176, 200, 425, 21));
    const QRect icon = control<QLineEdit>("Icon").geometry();
    // bottom() is the last pixel row inside the field, 200 + 21 - 1 = 220, so the icon field has
    // to start at 234 or further down.
    EXPECT_GT(icon.top(), low.bottom() + 13);
    EXPECT_LT(icon.bottom(), control<QPushButton>("Import").geometry().top());
    EXPECT_EQ(control<QLabel>("IconLabel").buddy(), &control<QLineEdit>("Icon"));

    clickRow(1);
    EXPECT_EQ(field("Icon"), "http://icons/jazz.png");
    type("Icon", "http://icons/other.png");
    click("Button2");
    // The rescan after Save empties this field as well, which expectRescanned() does not look at.
    EXPECT_EQ(field("Icon"), "");
    // The whole file is compared, so a change to another key or to a line ending would show too.
    EXPECT_EQ(folder.read("Jazz.station"),
              stationBytes("Jazz", "http://low/Jazz", "http://high/Jazz") +
                  "Icon=http://icons/other.png\r\n");
    clickRow(1);
    // Clearing the address keeps the key with an empty value. The Blues station below never had
    // the key and must not gain it.
    type("Icon", "");
    click("Button2");
    EXPECT_EQ(folder.read("Jazz.station"),
              stationBytes("Jazz", "http://low/Jazz", "http://high/Jazz") + "Icon=\r\n");

    clickRow(0);
    EXPECT_EQ(field("Icon"), "");
    click("Button2");
    EXPECT_EQ(folder.read("Blues.station"),
              stationBytes("Blues", "http://low/Blues", "http://high/Blues"));
}

// Unpacked from an archive made on Windows: name and text in Windows-1252.
TEST_F(ChannelManagerTest, StationWithAWindowsFileNameIsReadSavedAndDeletedUnderThatName)
{
    // The literal is split because a hex escape takes in all the hex digits that follow, and the a
    // of "aise" is one. The byte 0xE7 is ç in Windows-1252 but is not valid UTF-8 before an a, so
    // the path is kept as bytes.
    const QByteArray path = folder.writeNamed("Radio Fran\xe7"
                                              "aise.station",
                                              "[Wavelark]\r\nName=Radio Fran\xe7"
                                              "aise\r\nLowURL=http://low/rf\r\n"
                                              "HighURL=http://high/rf\r\n");
    // QDir cannot look at a name it cannot decode, so the folder is listed here by hand.
    const auto entries = [this] {
        int count = 0;
        DIR* dir = opendir(QFile::encodeName(folder.path()).constData());
        // Names that begin with a dot are not counted, which leaves out the entries for the folder
        // itself and its parent.
        while (const dirent* entry = readdir(dir))
            count += entry->d_name[0] != '.';
        closedir(dir);
        return count;
    };
    create();
    EXPECT_EQ(rows(), QStringList({"Radio Française"}));
    clickRow(0);
    EXPECT_EQ(fields(), QStringList({"Radio Française", "http://high/rf", "http://low/rf"}));

    type("High", "http://high/new");
    click("Button2");
    // Still one entry: Save wrote to the file under its own bytes and made no second one under a
    // converted name.
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(readStationKey(path, StationKeys::HighUrl), "http://high/new");
    EXPECT_EQ(readStationKey(path, StationKeys::Name), "Radio Française");
    EXPECT_EQ(rows(), QStringList({"Radio Française"}));

    // Save has cleared the selection, and Delete works on the selected row.
    clickRow(0);
    click("Button1");
    EXPECT_EQ(entries(), 0);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(boxes.errors.isEmpty());
}

TEST_F(ChannelManagerTest, SaveRecreatesAVanishedFileAndDeleteOfOneDoesNothing)
{
    addStation("Jazz.station", "Jazz");
    addStation("Soul.station", "Soul");
    create();
    // Removed behind the dialog's back: the list keeps both rows until the next rescan, so row 0
    // is still Jazz although it loads as empty.
    QFile::remove(folder.filePath("Jazz.station"));
    QFile::remove(folder.filePath("Soul.station"));
    clickRow(0);
    EXPECT_EQ(fields(), QStringList({"", "", ""}));
    type("Channel", "Blues");
    click("Button2");
    EXPECT_EQ(stationFiles(), QStringList({"Blues.station"}));
    // Only Channel was typed into the empty form, so the recreated file has empty addresses.
    EXPECT_EQ(keys("Blues.station"), QStringList({"Blues", "", ""}));
    EXPECT_EQ(rows(), QStringList({"Blues"}));

    addStation("Jazz.station", "Jazz");
    click("Button9");
    // New has rescanned and so picked up Jazz as well: the rows are now Blues, Click Here! and
    // Jazz.
    clickRow(1);
    QFile::remove(folder.filePath("Click Here!.station"));
    // Deleting a file that is already gone raises no error but still rescans, so its row
    // disappears.
    click("Button1");
    EXPECT_EQ(rows(), QStringList({"Blues", "Jazz"}));
    EXPECT_TRUE(boxes.errors.isEmpty());
}

TEST_F(ChannelManagerTest, RefusedWriteIsShownAndStopsTheCommand)
{
    addStation("Jazz.station", "Jazz");
    // A folder with a station's file name is listed, with an empty name, yet cannot be opened for
    // writing as a file, whatever rights the user running the tests has.
    folder.makeFolder("Broken.station");
    create();
    // The rows are used by number below, so a wrong list ends the test here.
    ASSERT_EQ(rows(), QStringList({"", "Jazz"}));
    clickRow(0);
    type("Channel", "Fixed");
    type("Low", "http://low/fixed");
    click("Button2");
    EXPECT_EQ(boxes.errors,
              QStringList({"Unable to write to " + folder.slashed() + "Broken.station."}));
    // The refusal comes before the rename and the rescan, so the typed text and the selection
    // remain, and no Fixed.station appears.
    EXPECT_EQ(fields(), QStringList({"Fixed", "", "http://low/fixed"}));
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_EQ(stationFiles(), QStringList({"Broken.station", "Jazz.station"}));
    EXPECT_TRUE(QFileInfo(folder.filePath("Broken.station")).isDir());
}

TEST_F(ChannelManagerTest, DeleteRemovesOnlyTheSelectedFile)
{
    addStation("Jazz.station", "Jazz");
    addStation("Soul.station", "Soul");
    folder.makeFolder("Broken.station");
    create();
    // Nothing is selected yet, so Delete has to leave all three rows.
    click("Button1");
    EXPECT_EQ(rows(), QStringList({"", "Jazz", "Soul"}));
    clickRow(2);
    click("Button1");
    EXPECT_EQ(stationFiles(), QStringList({"Broken.station", "Jazz.station"}));
    EXPECT_EQ(rows(), QStringList({"", "Jazz"}));
    expectRescanned();
    // Row 0 is the folder, which Delete leaves in place without an error.
    clickRow(0);
    click("Button1");
    EXPECT_EQ(stationFiles(), QStringList({"Broken.station", "Jazz.station"}));
    EXPECT_TRUE(boxes.errors.isEmpty());
}

TEST_F(ChannelManagerTest, OpeningClearsSelectionAndFieldsWithoutRescanningAndOkAsksForUpdate)
{
    addStation("Jazz.station", "Jazz");
    create();
    clickRow(0);
    type("Channel", "typed");
    dialog->hide();
    // Written while the dialog is hidden; its absence from the rows below shows that opening does
    // not rescan.
    addStation("Blues.station", "Blues");
    QSignalSpy updates(dialog.get(), &TNewEdit::listUpdateRequested);
    QStringList seen;
    // Starts at a value that the check below refuses, so only the lambda can make it pass.
    int selectedWhenShown = 0;
    // Queued first because showChannelManager() does not return until the dialog is closed; the
    // timer fires while that call is waiting, and the click on Button3 ends it.
    QTimer::singleShot(0, dialog.get(), [&] {
        seen = fields();
        selectedWhenShown = selectedRow();
        EXPECT_EQ(rows(), QStringList({"Jazz"}));
        click("Button3");
    });
    dialog->showChannelManager();
    EXPECT_EQ(seen, QStringList({"", "", ""}));
    EXPECT_EQ(selectedWhenShown, -1);
    EXPECT_EQ(updates.count(), 1);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(ChannelManagerTest, CloseBoxClosesWithoutUpdateWhileEnterAndEscapeDoNothing)
{
    addStation("Jazz.station", "Jazz");
    create();
    QSignalSpy updates(dialog.get(), &TNewEdit::listUpdateRequested);
    clickRow(0);
    type("Channel", "Typed");
    // A QDialog normally closes on Escape and presses its default button on Enter. Neither may
    // happen here, whether a field or a button has the focus: a New or a Save would show as a
    // changed set of files or as emptied fields.
    for (const char* focus : {"Channel", "Button9", "Button3"}) {
        control<QWidget>(focus).setFocus();
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
    }
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(stationFiles(), QStringList({"Jazz.station"}));
    EXPECT_EQ(field("Channel"), "Typed");
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(updates.count(), 0);
}

namespace {

// A playlist from elsewhere, imported through the button, the file dialog and the list.
struct ImportChoice
{
    const char* title;
    bool replace;
    bool confirm;
    QStringList rows; // the dialog's list afterwards
    QString jazzHigh; // the existing Jazz station's address afterwards
};

void PrintTo(const ImportChoice& choice, std::ostream* out)
{
    *out << choice.title;
}

class ImportThroughTheDialogs : public ChannelManagerTest,
                                public testing::WithParamInterface<ImportChoice>
{
protected:
    // The rows of the list of what will be written: name, address, note.
    static QStringList shownRows(const QTableView& table)
    {
        const QAbstractItemModel& model = *table.model();
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown << model.index(row, 0).data().toString() + '|' +
                         model.index(row, 1).data().toString() + '|' +
                         model.index(row, 2).data().toString();
        return shown;
    }

    // Kept apart from the station folder, so the playlists are not among the files the dialog
    // works on.
    TempFolder lists;
};

} // namespace

TEST_P(ImportThroughTheDialogs, ListsWhatWillBeWrittenAndAsksOnceAboutExistingFiles)
{
    addStation("Jazz.station", "Jazz");
    // Four entries with four outcomes: Jazz has a file already, the second has no title and is
    // named after its address, the udp one is left out, and Blues is simply new.
    lists.write("export.pls", "[playlist]\nFile1=http://a.example.net/jazz\nTitle1=Jazz\n"
                              "File2=http://b.example.net/live\nFile3=udp://0.0.0.0:5004\n"
                              "File4=http://c.example.net/x\nTitle4=Blues\n");
    create();
    QSignalSpy updates(dialog.get(), &TNewEdit::listUpdateRequested);
    QStringList shownBefore;
    QStringList shownAfterChoice;
    QString leftOut;
    bool addressesInFull = false;
    bool importEnabled = false;
    // Both handlers are set up before the click on Import, which returns only when the dialogs
    // have been closed.
    whenShown<QFileDialog>([&](QFileDialog& files) {
        files.selectFile(lists.filePath("export.pls"));
        // accept() is protected in QFileDialog but public in QDialog; as it is virtual, the call
        // through the base still reaches the file dialog's own version.
        static_cast<QDialog&>(files).accept(); // the file dialog checks the name first
    });
    whenShown<QDialog>([&](QDialog& confirm) {
        auto& table = *confirm.findChild<QTableView*>("Stations");
        ASSERT_TRUE(waitUntilListed(confirm));
        shownBefore = shownRows(table);
        addressesInFull = true;
        // An address counts as shown in full if its text is narrower than the address column; a
        // single row that is too wide turns the flag false for good.
        for (int row = 0; row < table.model()->rowCount(); ++row)
            addressesInFull &=
                table.fontMetrics().horizontalAdvance(
                    table.model()->index(row, 1).data().toString()) < table.columnWidth(1);
        leftOut = confirm.findChild<QLabel*>("LeftOut")->text();
        confirm.findChild<QCheckBox*>("ReplaceExisting")->setChecked(GetParam().replace);
        // Read a second time because the notes follow the box at once, before anything is written.
        shownAfterChoice = shownRows(table);
        importEnabled = confirm.findChild<QPushButton*>("Import")->isEnabled();
        if (GetParam().confirm)
            QTest::mouseClick(confirm.findChild<QPushButton*>("Import"), Qt::LeftButton);
        else
            confirm.reject();
    });
    click("Import");

    EXPECT_EQ(shownBefore, QStringList({"Jazz|http://a.example.net/jazz|exists: skipped",
                                        "b.example.net-live|http://b.example.net/live|",
                                        "Blues|http://c.example.net/x|"}));
    EXPECT_EQ(leftOut, "1 entry left out, not a stream address or a file");
    EXPECT_TRUE(addressesInFull);
    EXPECT_EQ(shownAfterChoice.first(),
              GetParam().replace ? "Jazz|http://a.example.net/jazz|replaces the file there"
                                 : "Jazz|http://a.example.net/jazz|exists: skipped");
    EXPECT_TRUE(importEnabled);
    EXPECT_EQ(rows(), GetParam().rows);
    // Index 1 of keys() is the high address, which the import replaces only if the box was ticked
    // and the list confirmed.
    EXPECT_EQ(keys("Jazz.station")[1], GetParam().jazzHigh);
    EXPECT_EQ(updates.count(), GetParam().confirm ? 1 : 0);
    expectRescanned();
    EXPECT_TRUE(boxes.errors.isEmpty());
}

// The expected order ignores case: by character code the capital B of Blues would come before the
// small b. The Cancel case ticks the box to replace and then leaves, so Jazz must keep its own
// address and no row may be added.
INSTANTIATE_TEST_SUITE_P(
    ChannelManager, ImportThroughTheDialogs,
    testing::Values(ImportChoice{"SkipExisting",
                                 false,
                                 true,
                                 {"b.example.net-live", "Blues", "Jazz"},
                                 "http://high/Jazz"},
                    ImportChoice{"ReplaceExisting",
                                 true,
                                 true,
                                 {"b.example.net-live", "Blues", "Jazz"},
                                 "http://a.example.net/jazz"},
                    ImportChoice{"Cancel", true, false, {"Jazz"}, "http://high/Jazz"}),
    [](const testing::TestParamInfo<ImportChoice>& info) { return info.param.title; });

TEST_F(ChannelManagerTest, ImportWithNothingNewToWriteOffersOnlyToReplace)
{
    addStation("Jazz.station", "Jazz");
    TempFolder lists;
    lists.write("one.m3u", "#EXTM3U\n#EXTINF:-1,Jazz\nhttp://a.example.net/jazz\n");
    create();
    std::vector<bool> enabled;
    whenShown<QDialog>([&](QDialog& confirm) {
        ASSERT_TRUE(waitUntilListed(confirm));
        auto* import = confirm.findChild<QPushButton*>("Import");
        // With the box unticked the only entry would be skipped, so there is nothing to import and
        // the button is off.
        enabled.push_back(import->isEnabled());
        confirm.findChild<QCheckBox*>("ReplaceExisting")->setChecked(true);
        enabled.push_back(import->isEnabled());
        confirm.reject();
    });
    // Goes straight to the list, without the file dialog that the button opens first.
    dialog->importPlaylist(lists.filePath("one.m3u"));
    EXPECT_EQ(enabled, std::vector<bool>({false, true}));
}

TEST_F(ChannelManagerTest, ImportOfAFileThatIsNoPlaylistShowsTheErrorAndNoList)
{
    TempFolder lists;
    lists.write("notes.m3u", "Remember to buy milk.\n");
    create();
    QSignalSpy updates(dialog.get(), &TNewEdit::listUpdateRequested);
    // Only the file dialog gets a handler, as the error has to come in place of the list.
    whenShown<QFileDialog>([&](QFileDialog& files) {
        files.selectFile(lists.filePath("notes.m3u"));
        static_cast<QDialog&>(files).accept(); // the file dialog checks the name first
    });
    click("Import");
    EXPECT_EQ(boxes.errors, QStringList{lists.filePath("notes.m3u") + " is not a playlist."});
    EXPECT_EQ(updates.count(), 0);
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(ChannelManagerTest, RefusedWriteDuringImportIsShownAndTheStationsBeforeItAreListed)
{
    // A folder in the place of B.station makes the second of three writes fail.
    folder.makeFolder("B.station");
    TempFolder lists;
    lists.write("abc.pls", "[playlist]\nFile1=http://a.example.net/\nTitle1=A\n"
                           "File2=http://b.example.net/\nTitle2=B\nFile3=http://c.example.net/\n"
                           "Title3=C\n");
    create();
    QSignalSpy updates(dialog.get(), &TNewEdit::listUpdateRequested);
    whenShown<QDialog>([&](QDialog& confirm) {
        ASSERT_TRUE(waitUntilListed(confirm));
        // B.station counts as existing, so without the tick it would be skipped and no write
        // refused.
        confirm.findChild<QCheckBox*>("ReplaceExisting")->setChecked(true);
        confirm.accept();
    });
    dialog->importPlaylist(lists.filePath("abc.pls"));
    EXPECT_EQ(boxes.errors, QStringList{"Unable to write to " + folder.slashed() + "B.station."});
    // A was written, B refused and C not tried. The empty name belongs to the B.station folder; it
    // stands before A, so the list is ordered by station name and not by file name.
    EXPECT_EQ(rows(), QStringList({"", "A"}));
    // The update is asked for although the import broke off, since A is new.
    EXPECT_EQ(updates.count(), 1);
}

TEST_F(ChannelManagerTest, NewStationFromAnAddressIsFilledInForTheUserToSave)
{
    addStation("Jazz.station", "Jazz");
    create();
    dialog->hide();
    QSignalSpy updates(dialog.get(), &TNewEdit::listUpdateRequested);
    QStringList shown;
    QString focused;
    QTimer::singleShot(0, dialog.get(), [&] {
        shown = fields();
        // Gives an empty name if nothing has the focus, so the check below fails instead of a null
        // pointer being used.
        focused = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
        type("Channel", "My Radio");
        click("Button2");
        click("Button3");
    });
    dialog->showNewStation(QUrl("http://radio.example.net:8000/live"));
    // The suggested name is made of host, port and path, with a hyphen for the slash, and the one
    // address goes into both High and Low.
    EXPECT_EQ(shown,
              QStringList({"radio.example.net:8000-live", "http://radio.example.net:8000/live",
                           "http://radio.example.net:8000/live"}));
    EXPECT_EQ(focused, "Channel");
    EXPECT_EQ(stationFiles(), QStringList({"Jazz.station", "My Radio.station"}));
    EXPECT_EQ(keys("My Radio.station"),
              QStringList({"My Radio", "http://radio.example.net:8000/live",
                           "http://radio.example.net:8000/live"}));
    // The one request comes from the OK button; Save by itself asks for none.
    EXPECT_EQ(updates.count(), 1);
}

// The playlist is read and written on a worker: the list shows how far the writing has come, and
// Cancel stops it with the stations written so far kept and listed.
TEST_F(ChannelManagerTest, BigImportShowsItsProgressAndCancelStopsIt)
{
    TempFolder lists;
    QByteArray pls = "[playlist]\n";
    // A list of MaxPlaylistEntries entries leaves time to cancel midway. arg() fills in all the %1
    // marks at once, so entry 7 gets File7, host s7, Title7 and Station 7.
    for (int i = 1; i <= MaxPlaylistEntries; ++i)
        pls +=
            QStringLiteral("File%1=http://s%1.example.net/\nTitle%1=Station %1\n").arg(i).toUtf8();
    lists.write("big.pls", pls);
    create();
    QSignalSpy updates(dialog.get(), &TNewEdit::listUpdateRequested);
    int progressWhenCancelled = -1;
    whenShown<QDialog>([&](QDialog& confirm) {
        ASSERT_TRUE(waitUntilListed(confirm));
        auto* progress = confirm.findChild<QProgressBar*>("Progress");
        if (!progress) {
            // Closed before the failure is reported, or importPlaylist() would go on waiting after
            // this handler has returned.
            confirm.reject();
            FAIL() << "no progress shown";
        }
        QTest::mouseClick(confirm.findChild<QPushButton*>("Import"), Qt::LeftButton);
        // The window answers while the stations are written.
        ASSERT_TRUE(QTest::qWaitFor([&] { return progress->value() > 0; }, 20000));
        // Taken before the click on Cancel, so it is a lower bound: the worker may write some more
        // stations before it stops.
        progressWhenCancelled = progress->value();
        QTest::mouseClick(
            confirm.findChild<QDialogButtonBox*>("Buttons")->button(QDialogButtonBox::Cancel),
            Qt::LeftButton);
    });
    dialog->importPlaylist(lists.filePath("big.pls"));

    EXPECT_GT(progressWhenCancelled, 0);
    const qsizetype written = stationFiles().size();
    // At least as many files as the bar had shown, and below that fewer than the playlist holds,
    // which shows that the cancel took effect.
    EXPECT_GE(written, progressWhenCancelled);
    EXPECT_LT(written, MaxPlaylistEntries);
    EXPECT_EQ(rows().size(), written);
    EXPECT_EQ(updates.count(), 1);
    EXPECT_TRUE(boxes.errors.isEmpty());
}

// An address from elsewhere fills in a station that is not written until the user saves it,
// and then under its own name: a station the user saved as "Click Here!" stays as it is.
TEST_F(ChannelManagerTest, NewStationFromAnAddressTouchesNoExistingFile)
{
    // The addresses differ from the ones New writes, so a reset of this file would show when its
    // bytes are compared.
    const QByteArray userStation =
        stationBytes("Click Here!", "http://mine/low", "http://mine/high") + "Genre=Jazz\r\n";
    const struct
    {
        const char* title;
        const char* name; // typed before Save; nothing: closed by its close box unsaved
        QStringList files;
        QStringList errors;
    } cases[] = {
        {"closed unsaved", nullptr, {"Click Here!.station", "Jazz.station"}, {}},
        {"saved", "My Radio", {"Click Here!.station", "Jazz.station", "My Radio.station"}, {}},
        {"saved under the name of another station",
         "Jazz",
         {"Click Here!.station", "Jazz.station"},
         {"A station named Jazz exists already."}},
        {"saved under a name no file can have",
         "AC/DC",
         {"Click Here!.station", "Jazz.station"},
         {"A station's name cannot hold a slash or a backslash: AC/DC."}},
    };
    // Each row starts from the same two files with a new dialog. My Radio.station is removed
    // because an earlier row saved it, and the errors are cleared because the boxes collect them.
    for (const auto& row : cases) {
        folder.write("Click Here!.station", userStation);
        addStation("Jazz.station", "Jazz");
        QFile::remove(folder.filePath("My Radio.station"));
        boxes.errors.clear();
        create();
        dialog->hide();
        QStringList afterSave;
        QTimer::singleShot(0, dialog.get(), [&] {
            if (row.name) {
                type("Channel", row.name);
                click("Button2");
                afterSave = fields();
            }
            // Ends showNewStation() in each row, whether something was saved, refused or never
            // typed.
            dialog->close();
        });
        dialog->showNewStation(QUrl("http://radio.example.net:8000/live"));
        EXPECT_EQ(stationFiles(), row.files) << row.title;
        EXPECT_EQ(folder.read("Click Here!.station"), userStation) << row.title;
        EXPECT_EQ(folder.read("Jazz.station"),
                  stationBytes("Jazz", "http://low/Jazz", "http://high/Jazz"))
            << row.title;
        // Jazz is refused here, whereas a station made with New kept its Click Here!.station file
        // and only took the name: a station from an address has no file of its own yet to fall
        // back on.
        EXPECT_EQ(boxes.errors, row.errors) << row.title;
        if (row.name && !row.errors.isEmpty()) {
            // The form keeps the station for the user to name anew.
            EXPECT_EQ(afterSave, QStringList({row.name, "http://radio.example.net:8000/live",
                                              "http://radio.example.net:8000/live"}))
                << row.title;
        }
    }
    // Opened again from its button, the form holds no new station: Save has nothing to write.
    QTimer::singleShot(0, dialog.get(), [&] {
        // The last row was closed with its refused station still in the form. Opening the dialog
        // the ordinary way drops it, so this Save has no file to write.
        click("Button2");
        dialog->close();
    });
    dialog->showChannelManager();
    EXPECT_EQ(stationFiles(), QStringList({"Click Here!.station", "Jazz.station"}));
}
