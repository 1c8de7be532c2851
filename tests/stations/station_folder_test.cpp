/*
 * Exercises the writing side of stations on real folders: saving an edited station, creating a new
 * one, writing the optional icon key and deriving a name that fits a file. Each case builds a
 * fresh folder, makes one change through the station functions, then reads the file back and often
 * lists the folder too, so that stray, lost or replaced files show. Paths pass to those functions
 * as encoded bytes, and the folder's path ends in a slash.
 */
#include "stations/station_folder.h"
#include "tests/support/printers.h"
#include "tests/support/station_bytes.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace wavelark;
using wavelark::test::stationBytes;
using wavelark::test::TempFolder;

namespace {

// Hidden is needed because names such as ".station" and "...station" begin with a dot, and System
// because Qt otherwise leaves out links whose target is missing. Sorting by name makes the result
// comparable with a fixed list.
QStringList entries(const TempFolder& folder)
{
    return QDir(folder.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
}

// Leaves out the icon, which has a test of its own.
QStringList keys(const QByteArray& stationFile)
{
    const Station station = readStation(stationFile);
    return {station.name, station.lowUrl, station.highUrl};
}

// With ".station" added this makes 308 bytes, over the 255 that common Linux file systems allow
// for one name.
const QString TooLong(300, QLatin1Char('x'));

} // namespace

// Save names the file after the station inside the folder and never replaces what is there.
TEST(StationFolder, SaveWritesTheKeysThenRenamesOnlyInsideTheFolderWithoutReplacing)
{
    // Where the new name cannot be used, the keys are still written and the file keeps its old
    // name: saving as "Jazz" leaves Jazz.station alone, and Click Here!.station then holds
    // Name=Jazz. The returned path tells which of the two names the file ended up with.
    const struct
    {
        const char* title;
        QString name;
        const char* occupied; // an entry made under the new name first: "folder" or "link"
        QString savedFile;    // the file that holds the keys afterwards
        QStringList entries;  // the folder afterwards
    } cases[] = {
        {"new name", "Rock", "", "Rock.station", {"Jazz.station", "Rock.station", "sub"}},
        {"name of another station",
         "Jazz",
         "",
         "Click Here!.station",
         {"Click Here!.station", "Jazz.station", "sub"}},
        {"same name",
         "Click Here!",
         "",
         "Click Here!.station",
         {"Click Here!.station", "Jazz.station", "sub"}},
        {"empty name", "", "", ".station", {".station", "Jazz.station", "sub"}},
        {"dots stay in the folder", "..", "", "...station", {"...station", "Jazz.station", "sub"}},
        {"line breaks become blanks as in the Name key",
         "New\r\nWave",
         "",
         "New  Wave.station",
         {"Jazz.station", "New  Wave.station", "sub"}},
        {"slash",
         "sub/b",
         "",
         "Click Here!.station",
         {"Click Here!.station", "Jazz.station", "sub"}},
        {"backslash",
         "a\\b",
         "",
         "Click Here!.station",
         {"Click Here!.station", "Jazz.station", "sub"}},
        {"too long for a file name",
         TooLong,
         "",
         "Click Here!.station",
         {"Click Here!.station", "Jazz.station", "sub"}},
        {"a folder under the new name",
         "Rock",
         "folder",
         "Click Here!.station",
         {"Click Here!.station", "Jazz.station", "Rock.station", "sub"}},
        {"a dangling link under the new name",
         "Rock",
         "link",
         "Click Here!.station",
         {"Click Here!.station", "Jazz.station", "Rock.station", "sub"}},
    };
    for (const auto& row : cases) {
        TempFolder folder;
        folder.write("Click Here!.station", stationBytes("Click Here!", "http://", "http://"));
        folder.write("Jazz.station", stationBytes("Jazz", "http://low/Jazz", "http://high/Jazz"));
        folder.makeFolder("sub");
        if (QByteArray(row.occupied) == "folder")
            folder.makeFolder("Rock.station");
        // The target does not exist, so a check that follows links would take the name for free,
        // and a rename would then replace the link. Without the link the row would test nothing,
        // hence the assertion.
        if (QByteArray(row.occupied) == "link") {
            ASSERT_TRUE(QFile::link(folder.filePath("gone"), folder.filePath("Rock.station")));
        }
        const Station station{row.name, "http://low/new", "http://high/new"};

        const QByteArray saved = saveStation(
            QFile::encodeName(folder.filePath("Click Here!.station")), folder.slashed(), station);

        EXPECT_EQ(QFile::decodeName(saved), folder.slashed() + row.savedFile) << row.title;
        // Each break character becomes one blank, so "\r\n" gives two, both in the key and in the
        // file name. A slash stays in the key even though it rules out the rename.
        const QString written = QString(row.name).replace('\r', ' ').replace('\n', ' ');
        EXPECT_EQ(keys(saved), QStringList({written, "http://low/new", "http://high/new"}))
            << row.title;
        EXPECT_EQ(entries(folder), row.entries) << row.title;
        // The neighbour's content is compared as well, since the folder listing would not show
        // that it had been overwritten.
        EXPECT_EQ(keys(QFile::encodeName(folder.filePath("Jazz.station"))),
                  QStringList({"Jazz", "http://low/Jazz", "http://high/Jazz"}))
            << row.title;
        // The listing does not descend into folders, so a file made from "sub/b" would be seen
        // only here.
        EXPECT_TRUE(QDir(folder.filePath("sub")).isEmpty()) << row.title;
    }
}

// A station from elsewhere gets its file by the same rules, and only inside the folder.
TEST(StationFolder, CreateNamesTheFileAfterTheStationOrWritesNothing)
{
    TempFolder folder;
    const std::optional<QByteArray> created =
        createStation(folder.slashed(), {"Radio\nOne", "http://low", "http://high"});
    ASSERT_TRUE(created);
    EXPECT_EQ(QFile::decodeName(*created), folder.slashed() + "Radio One.station");
    EXPECT_EQ(keys(*created), QStringList({"Radio One", "http://low", "http://high"}));

    // Saving can fall back on the old file name, but a new station has none, so a name with a
    // slash gives no path and leaves no file behind.
    EXPECT_FALSE(createStation(folder.slashed(), {"AC/DC", "http://low", "http://high"}));
    EXPECT_EQ(entries(folder), QStringList({"Radio One.station"}));
}

// The icon's key comes after the three others and only where there is an icon: a file without
// one keeps the bytes other readers know.
TEST(StationFolder, IconKeyIsWrittenOnlyWhereThereIsOneOrWasOne)
{
    const QByteArray plain = stationBytes("Jazz", "http://low", "http://high");
    const QByteArray withIcon = plain + "Icon=http://icons/a.png\r\n";
    const struct
    {
        const char* title;
        QByteArray before;
        // No value leaves the file's icon as it is, an empty string clears it, and other text
        // replaces it. Clearing keeps the key with nothing after it, while an empty icon adds no
        // key to a file that had none.
        std::optional<QString> icon;
        QByteArray after;
        QString readBack;
    } cases[] = {
        {"no icon, none asked", plain, std::nullopt, plain, ""},
        {"no icon, an empty one", plain, QString(), plain, ""},
        {"no icon, one given", plain, "http://icons/b.png", plain + "Icon=http://icons/b.png\r\n",
         "http://icons/b.png"},
        {"an icon kept", withIcon, std::nullopt, withIcon, "http://icons/a.png"},
        {"an icon replaced", withIcon, "http://icons/b.png", plain + "Icon=http://icons/b.png\r\n",
         "http://icons/b.png"},
        {"an icon cleared", withIcon, QString(), plain + "Icon=\r\n", ""},
    };
    for (const auto& row : cases) {
        TempFolder folder;
        folder.write("Jazz.station", row.before);
        const QByteArray file = QFile::encodeName(folder.filePath("Jazz.station"));

        writeStation(file, {"Jazz", "http://low", "http://high", row.icon});

        // Opened without text mode, so that the line ends are compared byte for byte too.
        QFile written(QFile::decodeName(file));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << row.title;
        EXPECT_EQ(written.readAll(), row.after) << row.title;
        // A missing key reads back as an empty string, not as no value; an optional without a
        // value would not equal the expected text.
        EXPECT_EQ(readStation(file).icon, row.readBack) << row.title;
        EXPECT_EQ(keys(file), QStringList({"Jazz", "http://low", "http://high"})) << row.title;
    }
}

// Whatever text a station is named from, its file can be written and its Name key reads back as
// the name: one rule for the import, a pasted address and the directory's Add.
TEST(StationFolder, NameFromAnyTextFitsAFileAndReadsBack)
{
    const QString emoji = QString::fromUtf8("\xf0\x9f\x8e\xb5"); // four bytes, two code units
    const QString cjk = QString::fromUtf8("\xe6\xad\x8c");       // three bytes, one code unit
    const QString rtlOverride = QChar(0x202e);
    // The long cases show a limit of 240 bytes in UTF-8: 60 emoji of 4 or 80 characters of 3.
    // After an "x" only 59 emoji fit, 237 bytes, as a 60th would make 241 and is dropped whole. In
    // the last case the first 240 bytes are 238 letters within quotes, so quotes have to be
    // stripped after the cut as well.
    const struct
    {
        const char* title;
        QString text;
        QString name;
    } cases[] = {
        {"plain", "Jazz FM", "Jazz FM"},
        {"slashes", "AC/DC \\ Live", "AC-DC - Live"},
        {"right-to-left override", "Evil" + rtlOverride + "3pm.exe", "Evil 3pm.exe"},
        {"nested quotes", "  \" 'Quoted' \"  ", "Quoted"},
        {"100 emoji", emoji.repeated(100), emoji.repeated(60)},
        {"200 CJK characters", cjk.repeated(200), cjk.repeated(80)},
        {"cut between a character's halves", "x" + emoji.repeated(100), "x" + emoji.repeated(59)},
        {"a cut that leaves enclosing quotes", '"' + QString(238, 'x') + "\" " + QString(100, 'y'),
         QString(238, 'x')},
    };
    for (const auto& row : cases) {
        const QString name = stationNameFor(row.text);
        EXPECT_EQ(name, row.name) << row.title;
        TempFolder folder;
        const std::optional<QByteArray> created =
            createStation(folder.slashed(), {name, "http://low", "http://high"});
        ASSERT_TRUE(created) << row.title;
        // Reading drops enclosing quotes, so a name that still had them would come back changed.
        EXPECT_EQ(readStation(*created).name, name) << row.title;
    }
}

TEST(StationFolder, FittedNameMakesRoomForItsSuffix)
{
    // 300 letters take 600 bytes and are cut to 120, which is 240 bytes. The suffix takes 4 of
    // those, leaving 236 for 118 letters; a short name loses nothing.
    const QString name = stationNameFor(QString(300, QChar(0xe9))); // two bytes each
    EXPECT_EQ(name, QString(120, QChar(0xe9)));
    EXPECT_EQ(fittedStationName(name, " (2)"), QString(118, QChar(0xe9)) + " (2)");
    EXPECT_EQ(fittedStationName("Short", " (2)"), "Short (2)");
}
