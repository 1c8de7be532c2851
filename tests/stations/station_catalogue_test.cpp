/*
 * Runs StationCatalogue over real entries in a temporary folder and compares the rows it lists
 * with the files it returns for them. A finder carries the folder's path and the mask and needs
 * both before the scan, which fills the catalogue. The tests expect names and files to be sorted
 * apart, so the row number is all that links them.
 */
#include "stations/find_file.h"
#include "stations/station_catalogue.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace wavelark;
using wavelark::test::TempFolder;

namespace {

const QByteArray Folder = "<folder>";

struct StationFixture
{
    const char* fileName;
    QByteArray content; // the file's bytes, or Folder for a folder of that name
};

// The constructor does the whole setup, so a test starts from a finished scan. The folder is
// declared first and so outlives the finder and the catalogue.
struct Catalogue
{
    TempFolder folder;
    TFindFile finder;
    StationCatalogue catalogue;

    explicit Catalogue(const std::vector<StationFixture>& stations)
    {
        for (const StationFixture& station : stations) {
            if (station.content == Folder)
                folder.makeFolder(QString::fromUtf8(station.fileName));
            else
                folder.write(QString::fromUtf8(station.fileName), station.content);
        }
        finder.setPath(folder.path());
        finder.setFileMask("*.station");
        catalogue.scan(finder);
    }

    // stationAt gives an encoded full path; cutting off the folder's path with its slash leaves
    // the bare file name that the tables can state.
    QString fileAt(int row) const
    {
        const std::optional<QByteArray> file = catalogue.stationAt(row);
        return file ? QFile::decodeName(*file).mid(folder.slashed().size())
                    : QStringLiteral("<none>");
    }
};

// The name ends at its first zero byte; quotes and blanks in it reach the file as they are.
QByteArray named(const char* name)
{
    return QByteArray("[Wavelark]\r\nName=") + name + "\r\nLowURL=http://l\r\nHighURL=http://h\r\n";
}

} // namespace

TEST(StationCatalogue, SelectionMapsRowToRowEvenWhenNamesAndFilesDisagree)
{
    struct Case
    {
        const char* title;
        std::vector<StationFixture> stations;
        QStringList names;
        QStringList filesByRow;
    };
    // In the second case row 0 shows Alpha, which stands in zzz.station, yet gives beta.station,
    // the first by file name. A missing Name, a folder and junk each list as an empty name, which
    // sorts first. The junk states its length of 9, since its zero byte would otherwise end it
    // after 4. In the last case plain byte order would put Gamma before beta and Älpha last.
    const std::vector<Case> cases = {
        {"matching names",
         {{"Beta.station", named("Beta")}, {"Alpha.station", named("Alpha")}},
         {"Alpha", "Beta"},
         {"Alpha.station", "Beta.station"}},
        {"file named otherwise",
         {{"zzz.station", named("Alpha")}, {"beta.station", named("Beta")}},
         {"Alpha", "Beta"},
         {"beta.station", "zzz.station"}},
        // A blank sorts before the full stop, so the files come in the other order.
        {"Jazz and Jazz FM",
         {{"Jazz.station", named("Jazz")}, {"Jazz FM.station", named("Jazz FM")}},
         {"Jazz", "Jazz FM"},
         {"Jazz FM.station", "Jazz.station"}},
        {"missing Name",
         {{"A.station", named("A")}, {"B.station", "[Wavelark]\r\nLowURL=x\r\n"}},
         {"", "A"},
         {"A.station", "B.station"}},
        {"folder and junk",
         {{"x.station", Folder}, {"y.station", QByteArray("\x01\x02\xff\xfe\x00junk", 9)}},
         {"", ""},
         {"x.station", "y.station"}},
        {"equal names",
         {{"One.station", named("Same")}, {"Two.station", named("Same")}},
         {"Same", "Same"},
         {"One.station", "Two.station"}},
        {"case and accents",
         {{"b.station", named("beta")},
          {"a.station", named("Älpha")},
          {"c.station", named("Gamma")}},
         {"Älpha", "beta", "Gamma"},
         {"a.station", "b.station", "c.station"}},
    };
    for (const Case& c : cases) {
        const Catalogue catalogue(c.stations);
        EXPECT_EQ(catalogue.catalogue.names(), c.names) << c.title;
        for (int row = 0; row < c.filesByRow.size(); ++row)
            EXPECT_EQ(catalogue.fileAt(row), c.filesByRow[row]) << c.title << " row " << row;
        // The rows just before the first and just after the last give no file, not the nearest
        // one.
        EXPECT_EQ(catalogue.fileAt(-1), "<none>") << c.title;
        EXPECT_EQ(catalogue.fileAt(int(c.filesByRow.size())), "<none>") << c.title;
    }
}

TEST(StationCatalogue, LongAndQuotedNamesReadByTheIniRules)
{
    const QByteArray longName(3000, 'n');
    const Catalogue catalogue({{"long.station", named(longName.constData())},
                               {"quoted.station", named("\"  Quoted  \"")},
                               {"latin.station", "[Wavelark]\r\nName=Caf\xe9 Radio\r\n"}});
    // The leading blank sorts first, then C, then n. Enclosing quotes go but the blanks inside
    // them stay, the lone byte e9, invalid as UTF-8, reads as é, and 2047 of the 3000 letters
    // remain.
    const QStringList names = catalogue.catalogue.names();
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names[0], "  Quoted  ");
    EXPECT_EQ(names[1], QString::fromUtf8("Café Radio"));
    EXPECT_EQ(names[2], QString(2047, 'n'));
}

TEST(StationCatalogue, EmptyOrMissingFolderGivesAnEmptyCatalogue)
{
    Catalogue catalogue({});
    EXPECT_TRUE(catalogue.catalogue.names().isEmpty());
    EXPECT_FALSE(catalogue.catalogue.stationAt(0));
}

TEST(StationCatalogue, TenThousandStationsSortOnce)
{
    TempFolder folder;
    // Written from the highest number down, so that creation order cannot pass for sorting. Five
    // digits with leading zeros make text order equal number order.
    for (int i = 9999; i >= 0; --i)
        folder.write(QString("s%1.station").arg(i, 5, 10, QChar('0')),
                     named(QString("Station %1").arg(i, 5, 10, QChar('0')).toUtf8().constData()));
    TFindFile finder;
    finder.setPath(folder.path());
    finder.setFileMask("*.station");
    StationCatalogue catalogue;
    catalogue.scan(finder);
    ASSERT_EQ(catalogue.names().size(), 10000);
    EXPECT_EQ(catalogue.names().first(), "Station 00000");
    EXPECT_EQ(catalogue.names().last(), "Station 09999");
    EXPECT_TRUE(catalogue.files().last().endsWith("s09999.station"));
}
