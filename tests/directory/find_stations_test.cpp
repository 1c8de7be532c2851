#include "directory/find_stations_dialog.h"
#include "platform/settings_store.h"
#include "radio/radio_core.h"
#include "settings/settings_values.h"
#include "tests/directory/directory_stand_in.h"
#include "tests/support/fake_player.h"
#include "tests/support/printers.h"
#include "tests/support/recording_boxes.h"
#include "tests/support/station_bytes.h"
#include "tests/support/temp_folder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace wavelark;
using namespace wavelark::test;

namespace {

// Shown while a search is under way; waitForAnswer() takes any other message for the answer.
const QString Searching = QStringLiteral("Searching…");

class FindStationsTest : public testing::Test
{
protected:
    // Started once, as each start launches a process. Its log therefore holds the clicks of
    // earlier tests too, and a test that expects a new click takes the count beforehand.
    static void SetUpTestSuite() { standIn = new DirectoryStandIn("http://stream.test"); }
    static void TearDownTestSuite() { delete std::exchange(standIn, nullptr); }

    FindStationsTest()
    {
        qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
        setServer(standIn->address());
        // The answer is read when the question is asked, so a test can change it between two
        // clicks on a button.
        dialog.setQuestion([this](const QString& text) {
            questions << text;
            return answer;
        });
        dialog.showFindStations();
    }

    // Also called in the middle of a test: the next search goes to the new address.
    void setServer(const QString& address)
    {
        SettingsAccess access(settings);
        access.openKey();
        access.writeString(SettingsValues::DirectoryServer, address);
    }

    // Finds a control by its object name, so renaming one in the dialog breaks the tests here.
    // EXPECT_NE is used because ASSERT_NE cannot stand in a function that returns a value.
    template <typename T> T& control(const char* name)
    {
        T* found = dialog.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    QTableWidget& results() { return control<QTableWidget>("Results"); }
    QString message() { return control<QLabel>("Message").text(); }
    // A cell outside the table has no item, so check the row count before asking for one.
    QString cell(int row, int column) { return results().item(row, column)->text(); }

    // Types into a field and waits for the answer.
    void typeAndEnter(const char* field, const QString& text)
    {
        // keyClicks adds to the text already there, hence the clear(). Return searches with what
        // the other fields hold as well, so filters can be filled in beforehand.
        auto& edit = control<QLineEdit>(field);
        edit.clear();
        QTest::keyClicks(&edit, text);
        QTest::keyClick(&edit, Qt::Key_Return);
        waitForAnswer();
    }
    void search(const QString& name) { typeAndEnter("Search", name); }
    void click(const char* button)
    {
        QTest::mouseClick(&control<QPushButton>(button), Qt::LeftButton);
    }
    // Relies on the message changing to Searching during the key press or click itself; if it
    // changed later, this wait would end at once on the old text.
    void waitForAnswer()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return message() != Searching; }, 20000));
    }
    void selectRow(int row) { results().selectRow(row); }

    // The clicks the directory's stand-in was told of for the station with this UUID.
    static qsizetype clicksOn(const char* uuid)
    {
        return standIn->pathsStartingWith(QString("/json/url/") + uuid).size();
    }
    // Waits for the number of clicks on the station to reach `count`; a bounded wait that a click
    // that is not to come passes as well.
    static bool clicksReach(const char* uuid, qsizetype count)
    {
        // The wait ends as soon as the count is reached, and the second check turns down a higher
        // one: two clicks where one is expected give false.
        return QTest::qWaitFor([uuid, count] { return clicksOn(uuid) >= count; }, 3000) &&
               clicksOn(uuid) == count;
    }

    static inline DirectoryStandIn* standIn = nullptr;
    // Station files are written to this folder. The settings and the cache have folders of their
    // own, so neither shows up among the stations.
    TempFolder folder;
    TempFolder config;
    TempFolder cache;
    SettingsLocation settings{config.filePath("Wavelark.conf")};
    FakePlayer player;
    RadioCore radio{folder.filePath("wavelark"), settings, player};
    RecordingBoxes boxes;
    FindStationsDialog dialog{radio, settings};
    QStringList questions;
    bool answer = false;
};

TEST_F(FindStationsTest, SearchesPagesOfAHundredAndFilters)
{
    EXPECT_EQ(control<QLineEdit>("Search").accessibleName(), "Search");
    EXPECT_EQ(dialog.windowTitle(), "Find Stations");
    EXPECT_FALSE(dialog.isModal());

    // The name matches 250 stations, which come as pages of 100, 100 and 50.
    search("station");
    ASSERT_EQ(results().rowCount(), 100);
    EXPECT_EQ(cell(0, 0), "Station 000");
    EXPECT_EQ(QStringList({cell(0, 1), cell(0, 2), cell(0, 3), cell(0, 4)}),
              QStringList({"Germany", "jazz", "MP3", "128 kb/s"}));
    EXPECT_FALSE(control<QPushButton>("Play").isEnabled());
    click("More");
    waitForAnswer();
    ASSERT_EQ(results().rowCount(), 200);
    // The second page is added below the first, so row 100 is its first row.
    EXPECT_EQ(cell(100, 0), "Station 100");
    click("More");
    waitForAnswer();
    EXPECT_EQ(results().rowCount(), 250);
    // A page shorter than a hundred was the last.
    EXPECT_FALSE(control<QPushButton>("More").isEnabled());

    // setText only fills in the field; the Return in Country starts the search. The name "station"
    // is still there from above, so all three filters are sent.
    control<QLineEdit>("Genre").setText("jazz");
    typeAndEnter("Country", "de");
    // Without a row the loop below would check nothing and still pass.
    ASSERT_GT(results().rowCount(), 0);
    for (int row = 0; row < results().rowCount(); ++row)
        EXPECT_EQ(cell(row, 1) + " " + cell(row, 2), "Germany jazz") << row;
    // The country typed as "de" is sent as DE, and the filters go out in a single request.
    EXPECT_TRUE(
        standIn->pathsStartingWith("/json/stations/search?name=station&tag=jazz&countrycode=DE&")
            .size() == 1);
    EXPECT_EQ(boxes.errors, QStringList{});
}

TEST_F(FindStationsTest, TheCountReadsAsWrittenAndOnlyAFullPageHasANextOne)
{
    struct Case
    {
        const char* search;
        int rows;
        const char* message;
        bool more;
    };
    // One row takes the singular. The number is that of the rows shown and not of all matches:
    // "station" has 250 of them but reads 100 until More is pressed.
    for (const Case& c : {Case{"station 249", 1, "1 station, the most popular first", false},
                          Case{"tone", 2, "2 stations, the most popular first", false},
                          Case{"station", 100, "100 stations, the most popular first", true}}) {
        search(c.search);
        EXPECT_EQ(results().rowCount(), c.rows) << c.search;
        EXPECT_EQ(message(), c.message) << c.search;
        EXPECT_EQ(control<QPushButton>("More").isEnabled(), c.more) << c.search;
    }
}

TEST_F(FindStationsTest, FailuresArePlainMessagesInTheDialog)
{
    search("nothing");
    EXPECT_EQ(message(), "No stations found");
    search("garbled");
    EXPECT_EQ(message(), "The station directory cannot be reached");
    // Listening for a moment makes the system pick a free port; once closed, nothing answers there
    // and the connection is refused.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    setServer(QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
    closed.close();
    search("tone");
    EXPECT_EQ(message(), "The station directory cannot be reached");
    EXPECT_EQ(results().rowCount(), 0);
    // Failures of the directory stay in the dialog's message and open no error box.
    EXPECT_EQ(boxes.errors, QStringList{});
}

TEST_F(FindStationsTest, NamesAreShownAsTheTextTheyAre)
{
    search("markup");
    ASSERT_EQ(results().rowCount(), 2);
    // Tags and entity stay as they came: nothing is stripped, and &amp; is not turned into a
    // single character.
    EXPECT_EQ(cell(0, 0), "<b>Bold</b> &amp; <img src=\"/dev/zero\">");
    EXPECT_EQ(cell(1, 0), "Two Lines Evil");
}

// The first row of a search for "tone", as it appears in the click requests.
const char* const ToneRadio = "00000000-0000-0000-0000-000000002329";

TEST_F(FindStationsTest, PlayTunesTheRadioAndCountsAClickOnceItPlays)
{
    search("tone");
    ASSERT_EQ(results().rowCount(), 2);
    const qsizetype clicks = clicksOn(ToneRadio);
    selectRow(0);
    click("Play");
    EXPECT_EQ(radio.state().stationName, "Tone Radio");
    EXPECT_EQ(radio.stationIcon(), standIn->address() + "/icons/16.png");
    EXPECT_EQ(player.calls(), (QStringList{"setUrl http://stream.test/tone.mp3", "play"}));
    // What plays comes from the directory, so no row of the radio's own list is selected.
    EXPECT_EQ(radio.selectedRow(), -1);
    // Not on the press, nor while it connects.
    player.setState(PlayerState::Buffering);
    // No click may come here, so this takes the full three seconds before it gives false.
    EXPECT_FALSE(clicksReach(ToneRadio, clicks + 1));
    player.setState(PlayerState::Playing);
    EXPECT_TRUE(clicksReach(ToneRadio, clicks + 1));

    // A double click plays too; the low quality is the same station at its lower bitrate.
    SettingsAccess access(settings);
    access.openKey();
    access.writeString(SettingsValues::StreamQuality, "Low");
    radio.reloadQualitySetting();
    // Mouse events of a table go to its viewport, so the position is taken in the viewport's
    // coordinates.
    const QRect row0 = results().visualRect(results().model()->index(0, 0));
    // A double click's first press is a click of its own.
    QTest::mouseClick(results().viewport(), Qt::LeftButton, {}, row0.center());
    QTest::mouseDClick(results().viewport(), Qt::LeftButton, {}, row0.center());
    EXPECT_EQ(player.url(), "http://stream.test/tone.ogg");
}

// The directory resolves no HLS address, and a resolved one may have moved.
TEST_F(FindStationsTest, PlayFallsBackToTheListedAddressAndCountsNothingThatFails)
{
    const char* const resolvedMissing = "00000000-0000-0000-0000-000000000001";
    const char* const bothMissing = "00000000-0000-0000-0000-000000000003";
    search("fallback");
    ASSERT_EQ(results().rowCount(), 4);
    const qsizetype clicks = clicksOn(resolvedMissing);
    selectRow(0);
    click("Play");
    // The first station's resolved address is missing.mp3 and its listed one tone.mp3. The fake
    // player loads nothing, so the failure has to be set by hand.
    EXPECT_EQ(player.url(), "http://stream.test/missing.mp3");
    player.setState(PlayerState::Failed);
    // The second address is tuned from the event loop and not within setState(), hence the wait.
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return player.url() == "http://stream.test/tone.mp3"; }, 5000));
    EXPECT_EQ(radio.state().stationName, "Resolved Missing");
    player.setState(PlayerState::Playing);
    EXPECT_TRUE(clicksReach(resolvedMissing, clicks + 1));

    // An empty resolved address: the listed one at once.
    selectRow(1);
    click("Play");
    EXPECT_EQ(player.url(), "http://stream.test/tone.mp3");

    // Both fail: no click.
    selectRow(2);
    click("Play");
    player.setState(PlayerState::Failed);
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return player.url() == "http://stream.test/missing.mp3"; }, 5000));
    player.setState(PlayerState::Failed);
    // Gives a third attempt time to show, as after the second failure there is no address left to
    // try.
    QTest::qWait(100);
    EXPECT_EQ(player.url(), "http://stream.test/missing.mp3");
    EXPECT_TRUE(clicksReach(bothMissing, 0));
    EXPECT_EQ(boxes.errors, QStringList{});
}

TEST_F(FindStationsTest, EnterOnAResultPlaysIt)
{
    search("tone");
    ASSERT_EQ(results().rowCount(), 2);
    // Return goes to the control that has the focus and plays the current row; row 1 is the one
    // with tone.ogg, which tells it apart from the first.
    results().setFocus();
    results().setCurrentCell(1, 0);
    QTest::keyClick(&results(), Qt::Key_Return);
    EXPECT_EQ(player.url(), "http://stream.test/tone.ogg");
}

// The station keeps its icon's address; one without an icon is written as before (below).
TEST_F(FindStationsTest, AddWritesAStationFileThatTheListShows)
{
    search("tone");
    const qsizetype clicks = clicksOn(ToneRadio);
    selectRow(0);
    click("Add");
    const QString icon = standIn->address() + "/icons/16.png";
    // The low quality address comes first, then the station's own. Row 0 is tone.mp3, and its low
    // quality is tone.ogg, the same station at the lower bitrate.
    EXPECT_EQ(
        folder.read("Tone Radio.station"),
        stationBytes("Tone Radio", "http://stream.test/tone.ogg", "http://stream.test/tone.mp3") +
            "Icon=" + icon.toUtf8() + "\r\n");
    // The radio takes up the new file a little later, not during the click.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return radio.stationNames() == QStringList{"Tone Radio"}; }, 5000));
    EXPECT_EQ(radio.stationIcons(), QStringList{icon});
    EXPECT_EQ(questions, QStringList{});
    EXPECT_EQ(message(), "\"Tone Radio\" is now in the station list");
    // Nothing played.
    EXPECT_TRUE(clicksReach(ToneRadio, clicks));

    // Listed at no lower bitrate, a station keeps the listed address as its low quality.
    search("fallback");
    selectRow(0);
    click("Add");
    EXPECT_EQ(folder.read("Resolved Missing.station"),
              stationBytes("Resolved Missing", "http://stream.test/tone.mp3",
                           "http://stream.test/missing.mp3"));
}

TEST_F(FindStationsTest, AnotherStationsFileIsReplacedOnlyWhenTheUserSaysSo)
{
    const QByteArray mine = stationBytes("Tone Radio", "http://mine/low", "http://mine/high");
    folder.write("Tone Radio.station", mine);
    // This timer running is the sign that the radio was asked to read its list again.
    const QTimer& listUpdate = *radio.findChild<QTimer*>("listUpdate");
    search("tone");
    // Row 1 is the lower bitrate itself, so both addresses in the file written below are tone.ogg.
    selectRow(1);
    click("Add");
    EXPECT_EQ(questions,
              QStringList{"The station file \"Tone Radio.station\" exists already. Replace it?"});
    // Refusing leaves the file as it was, byte for byte, and the list is not read again.
    EXPECT_EQ(folder.read("Tone Radio.station"), mine);
    EXPECT_FALSE(listUpdate.isActive());

    answer = true;
    click("Add");
    EXPECT_EQ(
        folder.read("Tone Radio.station"),
        stationBytes("Tone Radio", "http://stream.test/tone.ogg", "http://stream.test/tone.ogg"));
    EXPECT_TRUE(listUpdate.isActive());
}

// A name of 200 characters once widened the dialog beyond the screen, for good.
TEST_F(FindStationsTest, LongTextsLeaveTheDialogsSizeAlone)
{
    const QSize size = dialog.size();
    search("long");
    ASSERT_EQ(results().rowCount(), 1);
    const QString name = cell(0, 0);
    ASSERT_EQ(name.size(), 200);
    selectRow(0);
    click("Add");
    // Layout changes are carried out from the event loop, so a dialog that grows would do so only
    // during this wait.
    QTest::qWait(50);
    EXPECT_EQ(dialog.size(), size);
    // The size can look right while the minimum has grown, and that would widen the dialog at a
    // later layout.
    EXPECT_LE(dialog.minimumSizeHint().width(), size.width());
    // Cut short in the dialog, whole in its tooltip.
    EXPECT_TRUE(message().contains(u'…')) << message().toStdString();
    const QString whole = control<QLabel>("Message").toolTip();
    EXPECT_TRUE(whole.contains(name.left(100)) && whole.contains("is now in the station list"))
        << whole.toStdString();
    // Showing the dialog again must not bring a new size either, with the long texts still in it.
    dialog.close();
    dialog.showFindStations();
    EXPECT_EQ(dialog.size(), size);
}

TEST_F(FindStationsTest, ANewSearchOrClosingStopsTheOneUnderWay)
{
    auto& field = control<QLineEdit>("Search");
    // Typed by hand and not through search(), which would wait for an answer while this test needs
    // the search still running.
    QTest::keyClicks(&field, "stall");
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(message(), Searching);
    search("tone");
    // The rows are those of the second search, so the first one neither held it up nor replaced
    // its result.
    EXPECT_EQ(results().rowCount(), 2);

    field.clear();
    QTest::keyClicks(&field, "stall");
    QTest::keyClick(&field, Qt::Key_Return);
    dialog.close();
    // Closing ends the search at once and clears the message, so Searching does not greet the user
    // the next time.
    EXPECT_FALSE(dialog.client().isSearching());
    EXPECT_EQ(message(), "");
}

TEST_F(FindStationsTest, IconsShowBesideTheNames)
{
    search("tone");
    // The icon is fetched after the rows are shown, so it has to be waited for.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !results().item(0, 0)->icon().isNull(); }, 10000));
    // The second station has no icon, and the first one's must not appear in its row.
    EXPECT_TRUE(results().item(1, 0)->icon().isNull());
}

} // namespace
