/*
 * Drives the history window through its own widgets and reads back the table, the clipboard, the
 * message label and the calls that reached a fake player. The fixture stores three titles and
 * waits for them before it shows the window, so the tests start from the same rows. Rows come in
 * asynchronously: a test has to wait for them with waitUntilShown before it selects, clicks or
 * copies.
 */
#include "history/history_dialog.h"
#include "history/title_history.h"
#include "radio/radio_core.h"
#include "tests/support/fake_player.h"
#include "tests/support/printers.h"
#include "tests/support/program_folder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace wavelark;
using namespace wavelark::test;

namespace {

// A wait ends as soon as its condition holds, so this limit costs time only in a failing test.
constexpr int WaitMs = 20'000;

class HistoryDialogTest : public testing::Test, protected ProgramFolder
{
protected:
    HistoryDialogTest()
    {
        // "Jazz" gets a station file and "Gone FM" below gets none; the Play test needs one of
        // each.
        addStation("Jazz.station", "Jazz");
        radio.rescanStations();
        // Connected before the first record, so no signal is missed and the count can reach 3.
        QObject::connect(&history, &TitleHistory::changed, &context, [this] { ++written; });
        // Oldest first.
        for (const auto& [station, title] : {std::pair{"Jazz", "Miles Davis - So What"},
                                             {"Gone FM", "Nina Simone - Feeling Good"},
                                             {"Jazz", "Chet Baker - Almost Blue"}})
            history.record(station, title);
        EXPECT_TRUE(QTest::qWaitFor([this] { return written == 3; }, WaitMs));
        // The lambda reads `answer` at the time of the question, so a test can change the reply
        // between two clicks.
        dialog.setQuestion([this](const QString& text) {
            questions << text;
            return answer;
        });
        dialog.showHistory();
    }

    QTableWidget& table() { return *dialog.findChild<QTableWidget*>("Titles"); }
    QLineEdit& search() { return *dialog.findChild<QLineEdit*>("Search"); }
    // Column 2 holds the titles and column 1 the stations. Each cell read must have an item, as
    // its pointer is used unchecked.
    QStringList shown(int column = 2)
    {
        QStringList texts;
        for (int row = 0; row < table().rowCount(); ++row)
            texts << table().item(row, column)->text();
        return texts;
    }
    // Compares the whole list with its order, so a surplus row keeps it waiting as much as a
    // lacking one.
    bool waitUntilShown(const QStringList& titles)
    {
        return QTest::qWaitFor([&] { return shown() == titles; }, WaitMs);
    }
    // The index names column 0 only; the Rows flag widens it to the full row.
    void selectRows(std::initializer_list<int> rows)
    {
        table().clearSelection();
        for (const int row : rows)
            table().selectionModel()->select(table().model()->index(row, 0),
                                             QItemSelectionModel::Select |
                                                 QItemSelectionModel::Rows);
    }

    // The order of these members matters: the radio takes the player, the history the radio, and
    // the dialog both. Destruction runs the other way, so the history is gone before its folder.
    FakePlayer player;
    RadioCore radio{executablePath(), settings, player};
    TempFolder dataFolder;
    TitleHistory history{radio, dataFolder.filePath("history.sqlite")};
    QObject context;
    int written = 0;
    HistoryDialog dialog{history, radio};
    QStringList questions;
    bool answer = false;
};

TEST_F(HistoryDialogTest, ShowsTheNewestFirstAndFiltersAsTheUserTypes)
{
    EXPECT_EQ(dialog.windowTitle(), "History");
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(search().accessibleName(), "Search");
    ASSERT_TRUE(waitUntilShown(
        {"Chet Baker - Almost Blue", "Nina Simone - Feeling Good", "Miles Davis - So What"}));
    EXPECT_EQ(shown(1), (QStringList{"Jazz", "Gone FM", "Jazz"}));
    EXPECT_FALSE(table().item(0, 0)->text().isEmpty());

    // Both words must match: "jazz" is the station of two rows, but only "Miles" has a word that
    // begins with "m".
    QTest::keyClicks(&search(), "jazz m");
    EXPECT_TRUE(waitUntilShown({"Miles Davis - So What"}));
    search().clear();
    // "iles" stands inside "Miles" and begins no word, so the table empties.
    QTest::keyClicks(&search(), "iles");
    EXPECT_TRUE(waitUntilShown({}));

    search().clear();
    history.record("Jazz", "Bill Evans - Peace Piece");
    EXPECT_TRUE(waitUntilShown({"Bill Evans - Peace Piece", "Chet Baker - Almost Blue",
                                "Nina Simone - Feeling Good", "Miles Davis - So What"}))
        << "a new title shows while the dialog is open";
}

TEST_F(HistoryDialogTest, CtrlCAndTheContextMenuCopyTheSelectedTitles)
{
    ASSERT_TRUE(waitUntilShown(
        {"Chet Baker - Almost Blue", "Nina Simone - Feeling Good", "Miles Davis - So What"}));
    QApplication::clipboard()->clear();
    // Selected from the bottom up, yet the copied lines follow the table: row 0, then row 2.
    selectRows({2, 0});
    table().setFocus();
    QTest::keyClick(&table(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Chet Baker - Almost Blue\nMiles Davis - So What");

    selectRows({1});
    // With ActionsContextMenu, Qt builds the menu from the widget's own actions, so triggering the
    // action does what choosing it in the menu does.
    const QList<QAction*> menu = table().actions();
    ASSERT_EQ(menu.size(), 1);
    EXPECT_EQ(table().contextMenuPolicy(), Qt::ActionsContextMenu);
    menu[0]->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "Nina Simone - Feeling Good");
}

TEST_F(HistoryDialogTest, PlayTunesARowWhoseStationHasAFileAndSaysSoOtherwise)
{
    ASSERT_TRUE(waitUntilShown(
        {"Chet Baker - Almost Blue", "Nina Simone - Feeling Good", "Miles Davis - So What"}));
    // Drops earlier calls, so the lists compared below hold only what this test causes.
    player.clearCalls();
    selectRows({1});
    QTest::mouseClick(dialog.findChild<QPushButton*>("Play"), Qt::LeftButton);
    EXPECT_EQ(player.calls(), QStringList{});
    EXPECT_EQ(dialog.findChild<QLabel*>("Message")->text(), "No station file is named \"Gone FM\"");

    // An item view takes mouse events on its viewport, and visualRect answers in the viewport's
    // coordinates.
    const QRect row = table().visualRect(table().model()->index(2, 2));
    QTest::mouseClick(table().viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(table().viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(player.calls(), (QStringList{"setUrl http://high/Jazz", "play"}));
    EXPECT_EQ(radio.state().stationName, "Jazz");
}

TEST_F(HistoryDialogTest, ClearAsksFirstAndEmptiesOnlyOnYes)
{
    ASSERT_TRUE(waitUntilShown(
        {"Chet Baker - Almost Blue", "Nina Simone - Feeling Good", "Miles Davis - So What"}));
    auto& clear = *dialog.findChild<QPushButton*>("Clear");
    QTest::mouseClick(&clear, Qt::LeftButton);
    EXPECT_EQ(questions.size(), 1);
    // Rows change asynchronously, so a clear made in spite of the "no" needs this time to show.
    QTest::qWait(200);
    EXPECT_EQ(shown().size(), 3);

    answer = true;
    QTest::mouseClick(&clear, Qt::LeftButton);
    EXPECT_EQ(questions.size(), 2);
    EXPECT_TRUE(waitUntilShown({}));
}

} // namespace
