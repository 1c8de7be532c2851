/*
 * Tests the playlist import in its two steps. planImport reads a list, or takes ready entries,
 * chooses a distinct name for each station, notes which station files exist already and counts the
 * entries it leaves out. writeImport then carries out that plan in a folder and returns how many
 * stations it wrote. The plan is a snapshot, so files must be in place before planning to count as
 * existing. Results are read back from temporary folders, by key or as whole files, and refusals
 * are checked by the full text of the thrown Error.
 */
#include "platform/error.h"
#include "stations/playlist_import.h"
#include "stations/station_file.h"
#include "tests/support/printers.h"
#include "tests/support/station_bytes.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace wavelark;
using wavelark::test::stationBytes;
using wavelark::test::TempFolder;

namespace {

// The low and high addresses differ and a Genre line follows, so a test can tell a file left alone
// from one that was updated or written anew.
const QByteArray OldStation =
    stationBytes("Old", "http://old/low", "http://old/high") + "Genre=Pop\r\n";

struct ImportCase
{
    // Becomes part of the GoogleTest name, so it has to be unique in the list and made of letters,
    // digits or underscores.
    const char* title;
    const char* fileName;
    QByteArray content;
    QStringList existing; // station files in the folder before, as OldStation
    bool replace;
    // Every station file afterwards by file name: "Name|HighURL", and "|LowURL" where that
    // differs; "<lists>" stands for the playlist's folder.
    QStringList expected;
    int leftOut = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ImportCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ImportCase& c, std::ostream* out)
{
    *out << c.title;
}

class PlaylistImportTest : public testing::TestWithParam<ImportCase>
{
protected:
    // Reads the folder back in the form of ImportCase::expected. The order is that of the file
    // names with their extension, and expected has to follow it: "Jazz (2).station" comes before
    // "Jazz.station" because a space sorts before a dot.
    QStringList stations() const
    {
        QStringList found;
        const QStringList files =
            QDir(program.path()).entryList({"*.station"}, QDir::Files | QDir::Hidden, QDir::Name);
        for (const QString& file : files) {
            const QByteArray path = QFile::encodeName(program.filePath(file));
            const QString name = readStationKey(path, StationKeys::Name);
            const QString high = readStationKey(path, StationKeys::HighUrl);
            const QString low = readStationKey(path, StationKeys::LowUrl);
            EXPECT_EQ(file, name + ".station") << "the file is named after its Name";
            found.append(name + '|' + high + (low == high || name == "Old" ? "" : '|' + low));
        }
        return found;
    }

    TempFolder program;
    TempFolder lists;
};

} // namespace

TEST_P(PlaylistImportTest, WritesOneStationFilePerEntry)
{
    const ImportCase& c = GetParam();
    // These files have to exist before planImport runs, as it decides then which stations are
    // marked as existing.
    for (const QString& file : c.existing)
        program.write(file, OldStation);
    lists.write(c.fileName, c.content);

    const ImportPlan plan = planImport(lists.filePath(c.fileName), program.slashed());
    EXPECT_EQ(plan.leftOut, c.leftOut);
    int existing = 0;
    for (const ImportedStation& station : plan.stations)
        existing += station.exists;
    EXPECT_EQ(existing, c.existing.size());
    const int written = writeImport(plan, program.slashed(), c.replace);

    // Without replacing, existing stations are skipped: in ExistingFileIsSkipped two are planned,
    // one exists and one is written. With replacing, all planned stations count as written.
    EXPECT_EQ(written, plan.stations.size() - (c.replace ? 0 : existing));
    QStringList expected = c.expected;
    // The temporary folder is known only at run time, so the cases carry a placeholder for its
    // file URL.
    expected.replaceInStrings("<lists>", QUrl::fromLocalFile(lists.path()).toString());
    EXPECT_EQ(stations(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, PlaylistImportTest,
    testing::Values(
        ImportCase{"PlsWithCrlfAndAMissingTitle",
                   "stations.pls",
                   "[playlist]\r\nNumberOfEntries=2\r\nFile1=http://jazz.example.net/live\r\n"
                   "Title1=Jazz FM\r\nFile2=http://talk.example.net:8000/talk.mp3\r\n",
                   {},
                   false,
                   {"Jazz FM|http://jazz.example.net/live",
                    "talk.example.net:8000-talk.mp3|http://talk.example.net:8000/talk.mp3"}},
        ImportCase{
            "M3uWithBomCrlfAndExtinf",
            "stations.m3u",
            "\xef\xbb\xbf#EXTM3U\r\n#EXTINF:-1,Radio Nord\r\nhttp://nord.example.net/a\r\n"
            "http://sued.example.net/\r\n",
            {},
            false,
            {"Radio Nord|http://nord.example.net/a", "sued.example.net|http://sued.example.net/"}},
        ImportCase{
            "M3u8Export",
            "stations.m3u8",
            "#EXTM3U\n#EXTINF:-1 group-title=\"A, B\",World\nhttps://world.example.net/hls\n",
            {},
            false,
            {"World|https://world.example.net/hls"}},
        ImportCase{"XspfWithEntitiesAndAMissingTitle",
                   "stations.xspf",
                   "<?xml version=\"1.0\"?><playlist version=\"1\" xmlns=\"http://xspf.org/ns/0/\">"
                   "<trackList><track><title>Rock &amp; Roll</title>"
                   "<location>http://rock.example.net/s</location></track>"
                   "<track><location>http://pop.example.net/p.ogg</location></track>"
                   "</trackList></playlist>",
                   {},
                   false,
                   {"Rock & Roll|http://rock.example.net/s",
                    "pop.example.net-p.ogg|http://pop.example.net/p.ogg"}},
        ImportCase{"AsxEntryWithFallbacksIsOneStation",
                   "stations.asx",
                   "<ASX version=\"3.0\"><ENTRY><TITLE>Smooth</TITLE>"
                   "<REF HREF=\"http://a.example.net/\"/><REF HREF=\"mms://b.example.net/\"/>"
                   "<REF HREF=\"http://c.example.net/\"/></ENTRY>"
                   "<ENTRY><TITLE>Udp first</TITLE><REF HREF=\"udp://0.0.0.0:5004\"/>"
                   "<REF HREF=\"http://d.example.net/\"/></ENTRY>"
                   "<ENTRY><TITLE>Single</TITLE><REF HREF=\"http://e.example.net/\"/></ENTRY>"
                   "</ASX>",
                   {},
                   false,
                   {"Single|http://e.example.net/",
                    "Smooth|http://a.example.net/|mms://b.example.net/",
                    "Udp first|http://d.example.net/"}},
        ImportCase{"RelativeEntriesAreFilesBesideTheListSocketsAndDevicesAreLeftOut",
                   "local.m3u",
                   "#EXTM3U\nmusic/jazz.mp3\nudp://0.0.0.0:5004\nv4l2:///dev/video0\n"
                   "http://ok.example.net/\n",
                   {},
                   false,
                   {"jazz.mp3|<lists>/music/jazz.mp3", "ok.example.net|http://ok.example.net/"},
                   2},
        ImportCase{
            "TitlesThatAFileNameCannotHoldAsTheyAre",
            "odd.pls",
            "[playlist]\nFile1=http://a.example.net/\nTitle1=AC/DC \\ Live\n"
            "File2=http://b.example.net/\nTitle2=  \"Quoted\"  \nFile3=http://c.example.net/\n"
            "Title3=Tab\there   and\x7fthere\nFile4=http://d.example.net/\nTitle4=\"\"\n",
            {},
            false,
            {"AC-DC - Live|http://a.example.net/", "Quoted|http://b.example.net/",
             "Tab here and there|http://c.example.net/", "d.example.net|http://d.example.net/"}},
        ImportCase{
            "DuplicateNamesInOneList",
            "dups.pls",
            "[playlist]\nFile1=http://1.example.net/\nTitle1=Jazz\nFile2=http://2.example.net/\n"
            "Title2=Jazz\nFile3=http://3.example.net/\nTitle3=Jazz\n",
            {},
            false,
            {"Jazz (2)|http://2.example.net/", "Jazz (3)|http://3.example.net/",
             "Jazz|http://1.example.net/"}},
        ImportCase{"WindowsTitleMakesATextFileName",
                   "windows.pls",
                   "[playlist]\r\nFile1=http://cafe.example.net/\r\nTitle1=Caf\xe9 Fran\xe7"
                   "ais\r\n",
                   {},
                   false,
                   {"Café Français|http://cafe.example.net/"}},
        ImportCase{
            "ExistingFileIsSkipped",
            "exists.pls",
            "[playlist]\nFile1=http://new.example.net/\nTitle1=Old\nFile2=http://b.example.net/\n"
            "Title2=Blues\n",
            {"Old.station"},
            false,
            {"Blues|http://b.example.net/", "Old|http://old/high"}},
        ImportCase{"ExistingFileIsReplacedWhenChosen",
                   "exists.pls",
                   "[playlist]\nFile1=http://new.example.net/\nTitle1=Old\n",
                   {"Old.station"},
                   true,
                   {"Old|http://new.example.net/"}}),
    [](const testing::TestParamInfo<ImportCase>& info) { return info.param.title; });

TEST(PlaylistImport, StationFileIsWrittenAsTheChannelManagerWritesIt)
{
    TempFolder program;
    // This overload takes ready entries, so the test does not depend on any playlist format.
    const ImportPlan plan = planImport(
        QList<PlaylistEntry>{{QUrl("http://a.example.net/live"), "Alpha"}}, program.slashed());
    writeImport(plan, program.slashed(), false);
    // An entry has a single address, and it fills both the low and the high key.
    EXPECT_EQ(program.read("Alpha.station"),
              stationBytes("Alpha", "http://a.example.net/live", "http://a.example.net/live"));
}

TEST(PlaylistImport, ReplacingKeepsTheFilesOtherLines)
{
    TempFolder program;
    program.write("Old.station", OldStation);
    const ImportPlan plan = planImport(
        QList<PlaylistEntry>{{QUrl("http://new.example.net/"), "Old"}}, program.slashed());
    writeImport(plan, program.slashed(), true);
    // Both addresses are overwritten, although they differed before, while the Genre line that the
    // import knows nothing about survives.
    EXPECT_EQ(program.read("Old.station"),
              stationBytes("Old", "http://new.example.net/", "http://new.example.net/") +
                  "Genre=Pop\r\n");
}

TEST(PlaylistImport, FileThatCameAfterThePlanIsNotReplaced)
{
    TempFolder program;
    const ImportPlan plan = planImport(
        QList<PlaylistEntry>{{QUrl("http://new.example.net/"), "Late"}}, program.slashed());
    // Written between the two steps, so the plan still holds the station as new. The consent to
    // replace covers only files the plan had marked as existing; this one is skipped without an
    // error, and the count stays 0.
    program.write("Late.station", OldStation);
    EXPECT_EQ(writeImport(plan, program.slashed(), true), 0);
    EXPECT_EQ(program.read("Late.station"), OldStation);
}

// A name is cut once, however long, and two equal ones stay apart; the file name and the
// temporary of a write fit 255 bytes.
TEST(PlaylistImport, LongTitlesAreCutToFitAFileNameAndStayDistinct)
{
    // A name may take 240 bytes of UTF-8, which is 120 times "é" or 240 times "a". The suffix "
    // (2)" needs four of them, so the second name is cut to 236 bytes first: 118 times "é" or 236
    // times "a". With ".station" the file name has 248 bytes, which leaves seven for the
    // temporary's own ending.
    const struct
    {
        QString title, first, second;
    } cases[] = {
        // Two bytes each.
        {QString(300, u'é'), QString(120, u'é'), QString(118, u'é') + " (2)"},
        {QString(300'000, u'a'), QString(240, u'a'), QString(236, u'a') + " (2)"},
    };
    for (const auto& [title, first, second] : cases) {
        // Traces the length, as the title itself would flood the output.
        SCOPED_TRACE(title.size());
        TempFolder program;
        const ImportPlan plan =
            planImport(QList<PlaylistEntry>{{QUrl("http://a.example.net/"), title},
                                            {QUrl("http://b.example.net/"), title}},
                       program.slashed());
        // Has to stop the test here, since the next lines index both stations.
        ASSERT_EQ(plan.stations.size(), 2);
        EXPECT_EQ(plan.stations[0].name, first);
        EXPECT_EQ(plan.stations[1].name, second);
        EXPECT_EQ(writeImport(plan, program.slashed(), false), 2);
        // Two files on disk show that the second write did not land on the first, which the
        // returned count alone would not.
        EXPECT_EQ(QDir(program.path()).entryList({"*.station"}).size(), 2);
    }
}

TEST(PlaylistImport, RefusedFilesAreErrors)
{
    TempFolder lists;
    lists.write("page.pls", "<html><body>Not found</body></html>");
    lists.write("empty.pls", "[playlist]\nNumberOfEntries=0\n");
    lists.write("devices.m3u", "#EXTM3U\nudp://0.0.0.0:5004\n");
    lists.write("sockets.m3u", "#EXTM3U\nudp://0.0.0.0:5004\nudp://0.0.0.0:5006\n");
    lists.makeFolder("folder.pls");
    QByteArray many = "#EXTM3U\n";
    // The bound is inclusive, so the list has one entry more than the limit.
    for (int i = 0; i <= MaxPlaylistEntries; ++i)
        many += "http://s" + QByteArray::number(i) + ".example.net/\n";
    lists.write("many.m3u", many);
    // The header line pushes the size past the limit by its eight bytes. The filler is one long
    // comment line, so the size is refused and not the number of entries.
    lists.write("huge.m3u", "#EXTM3U\n" + QByteArray(MaxPlaylistBytes, '#'));
    // "%1" stands for the full path as it was passed in. The two lists of udp addresses differ
    // only in their count, to check the singular and the plural wording.
    const std::pair<QString, QString> cases[] = {
        {"page.pls", "%1 is not a playlist"},
        {"empty.pls", "%1 holds no station"},
        {"devices.m3u", "%1 holds no station: 1 entry left out, not a stream address or a file"},
        {"sockets.m3u", "%1 holds no station: 2 entries left out, not stream addresses or files"},
        {"folder.pls", "Unable to read %1"},
        {"missing.pls", "Unable to read %1"},
        {"many.m3u", "%1 holds more than 10000 entries: too many to import"},
        {"huge.m3u", "%1 is larger than 4 MB: too large to import"},
    };
    for (const auto& [file, message] : cases) {
        try {
            planImport(lists.filePath(file), lists.slashed());
            // Reached only when planImport returns normally. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << file.toStdString();
        } catch (const Error& error) {
            EXPECT_EQ(error.message(), message.arg(lists.filePath(file)));
        }
    }
}

TEST(PlaylistImport, RefusedWriteStopsWithTheStationsBeforeItWritten)
{
    TempFolder program;
    // A folder under the station's file name makes the write of the second station fail.
    program.makeFolder("B.station");
    const ImportPlan plan = planImport(QList<PlaylistEntry>{{QUrl("http://a.example.net/"), "A"},
                                                            {QUrl("http://b.example.net/"), "B"},
                                                            {QUrl("http://c.example.net/"), "C"}},
                                       program.slashed());
    try {
        writeImport(plan, program.slashed(), true);
        ADD_FAILURE() << "the folder named like a station is no file to write";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "Unable to write to " + program.filePath("B.station"));
    }
    // The filter for files drops the folder B.station. A was finished before the error and stays;
    // C is absent because nothing after the failing station is written.
    EXPECT_EQ(QDir(program.path()).entryList({"*.station"}, QDir::Files), QStringList{"A.station"});
}

TEST(PlaylistImport, ThousandEntriesAreAllWritten)
{
    TempFolder program;
    TempFolder lists;
    QByteArray pls = "[playlist]\r\nNumberOfEntries=1000\r\n";
    // The first arg replaces all three "%1" with the entry's number, the second fills in the
    // title's number. Entries 7 and 507 are thus both titled "Station 7" but have different
    // addresses.
    for (int i = 1; i <= 1000; ++i)
        pls += QStringLiteral("File%1=http://s%1.example.net:8000/live\r\nTitle%1=Station %2\r\n")
                   .arg(i)
                   .arg(i % 500) // every name twice
                   .toUtf8();
    lists.write("big.pls", pls);

    QElapsedTimer clock;
    clock.start();
    const ImportPlan plan = planImport(lists.filePath("big.pls"), program.slashed());
    const int written = writeImport(plan, program.slashed(), false);
    // The time is recorded and printed but not checked, so a slow machine cannot fail the test.
    testing::Test::RecordProperty("milliseconds", int(clock.elapsed()));
    std::cout << "1000 stations imported in " << clock.elapsed() << " ms\n";

    EXPECT_EQ(written, 1000);
    const QStringList files = QDir(program.path()).entryList({"*.station"}, QDir::Files);
    EXPECT_EQ(files.size(), 1000);
    EXPECT_TRUE(files.contains("Station 7 (2).station"));
    // The number goes to the later of two equal titles, so "Station 7 (2)" must hold the address
    // of entry 507, not of entry 7.
    EXPECT_EQ(readStationKey(QFile::encodeName(program.filePath("Station 7 (2).station")),
                             StationKeys::HighUrl),
              "http://s507.example.net:8000/live");
}

// What the player could not play from a file, or must not be pointed at, makes no station.
TEST(PlaylistImport, OnlyRegularFilesAndNetworkStreamsAreImportedTheRestCounted)
{
    TempFolder program;
    TempFolder lists;
    lists.write("song.mp3", "ID3");
    lists.makeFolder("music");
    // A pipe exists in the folder like a file, but opening it to read would normally block until a
    // writer came.
    ASSERT_EQ(mkfifo(QFile::encodeName(lists.filePath("pipe")).constData(), 0600), 0);
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(lists.filePath("socket"));
    // sun_path is a short fixed array, and a long temporary path could overrun it in the copy
    // below. Demanding strictly less also leaves a zero byte at the end, as the address was
    // zeroed.
    ASSERT_LT(socketPath.size(), qsizetype(sizeof address.sun_path));
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    // Binding is what creates the socket's entry in the folder; nobody has to listen on it.
    ASSERT_EQ(bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    lists.write("mixed.m3u", "#EXTM3U\nsong.mp3\nmusic\npipe\nsocket\n/dev/null\n"
                             "http://ok.example.net/\n");

    const ImportPlan plan = planImport(lists.filePath("mixed.m3u"), program.slashed());
    close(sock);
    QStringList names;
    for (const ImportedStation& station : plan.stations)
        names << station.name;
    EXPECT_EQ(names, (QStringList{"song.mp3", "ok.example.net"}));
    // The folder, the pipe, the socket and the device. The song is found through its relative
    // name, beside the list.
    EXPECT_EQ(plan.leftOut, 4);
}

// Ten thousand equal titles are as many distinct names, each "Title (n)" once; a title that
// looks like a numbered one keeps its name and the numbering goes round it.
TEST(PlaylistImport, EqualTitlesOfABigListGetDistinctNumberedNames)
{
    TempFolder program;
    QList<PlaylistEntry> entries;
    // One short of the limit, so that the entry inserted below makes the list exactly as long as
    // allowed.
    for (int i = 0; i < MaxPlaylistEntries - 1; ++i)
        entries.append({QUrl(QStringLiteral("http://s%1.example.net/").arg(i)), "Jazz"});
    // Placed second, so the plain titles after it meet a name that is already taken when their
    // numbering gets to 3.
    entries.insert(1, {QUrl("http://numbered.example.net/"), "Jazz (3)"});
    const ImportPlan plan = planImport(entries, program.slashed());
    ASSERT_EQ(plan.stations.size(), MaxPlaylistEntries);
    EXPECT_EQ(plan.stations[0].name, "Jazz");
    EXPECT_EQ(plan.stations[1].name, "Jazz (3)");
    EXPECT_EQ(plan.stations[2].name, "Jazz (2)");
    // The third "Jazz" would be number 3, but that name is taken, so it moves on to 4. From here
    // on the number equals the position in the list counted from one, which is why the last
    // station carries MaxPlaylistEntries.
    EXPECT_EQ(plan.stations[3].name, "Jazz (4)");
    EXPECT_EQ(plan.stations.back().name, QStringLiteral("Jazz (%1)").arg(MaxPlaylistEntries));
    QSet<QString> names;
    for (const ImportedStation& station : plan.stations)
        names.insert(station.name);
    // The set merges equal names, so equal sizes prove that no name was given twice.
    EXPECT_EQ(names.size(), plan.stations.size());
}
