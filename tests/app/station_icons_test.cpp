#include "app/playing_station_icon.h"
#include "app/station_row_icons.h"
#include "directory/station_icons.h"
#include "stations/station_list.h"
#include "tests/app/main_window_fixture.h"
#include "tests/directory/directory_stand_in.h"
#include "tests/support/temp_folder.h"

#include <QPainter>
#include <QTcpServer>
#include <QTest>

using namespace wavelark;
using namespace wavelark::test;

namespace {

class StationIconsTest : public MainWindowTest
{
protected:
    StationIconsTest() { qputenv("XDG_CACHE_HOME", cache.path().toUtf8()); }
    ~StationIconsTest() override { qunsetenv("XDG_CACHE_HOME"); }

    void addStationWithIcon(const QString& name, const QString& icon) const
    {
        programFolder.write(name + ".station",
                            stationBytes(name, "http://low/" + name, "http://high/" + name) +
                                "Icon=" + icon.toUtf8() + "\r\n");
    }

    // Whether the row, as the list paints it, shows the picture at its left, on the list's
    // background.
    bool rowShows(int row, const QPixmap& picture) const
    {
        QListView& list = stationList();
        const QImage painted =
            list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect rect = list.visualRect(list.model()->index(row, 0));
        QImage expected(picture.size(), QImage::Format_RGB32);
        expected.fill(list.palette().color(QPalette::Base));
        QPainter(&expected).drawPixmap(0, 0, picture);
        // The row's rectangle is a little taller than the row: the picture is centred in it.
        for (int y = rect.top(); y + picture.height() - 1 <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.left() + 8; ++x) {
                if (painted.copy(QRect(QPoint(x, y), picture.size())) == expected)
                    return true;
            }
        }
        return false;
    }

    static QPixmap solid(QColor colour)
    {
        QPixmap pixmap(StationList::RowHeight, StationList::RowHeight);
        pixmap.fill(colour);
        return pixmap;
    }

    TempFolder cache;
};

const QColor StandInBlue(0x20, 0x80, 0xc0);

} // namespace

// A station's icon shows at the row height; a station without one, and one whose icon is no
// image or cannot be fetched, shows the plain radio, and nothing else tells of it.
TEST_F(StationIconsTest, RowsShowTheStationsIconOrThePlainRadio)
{
    DirectoryStandIn standIn;
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString deadAddress =
        QStringLiteral("http://127.0.0.1:%1/icon.png").arg(closed.serverPort());
    closed.close();
    addStationWithIcon("Alpha", standIn.address() + "/icons/64.png");
    addStation("Beta.station", "Beta");
    addStationWithIcon("Gamma", standIn.address() + "/icons/not-an-image.png");
    addStationWithIcon("Delta", deadAddress);

    TForm1& form = createWindow();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    EXPECT_TRUE(QTest::qWaitFor([&] { return rowShows(0, solid(StandInBlue)); }, 10000));
    const QPixmap plain = StationRowIcons::plainRadio(StationList::RowHeight);
    // Alpha, Beta, Delta, Gamma
    for (const int row : {1, 2, 3})
        EXPECT_TRUE(rowShows(row, plain)) << row;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !standIn.pathsStartingWith("/icons/not-an-image.png").isEmpty(); }, 10000));
    QTest::qWait(200);
    for (const int row : {1, 2, 3})
        EXPECT_TRUE(rowShows(row, plain)) << row;
    EXPECT_FALSE(rowShows(1, solid(StandInBlue)));
    EXPECT_TRUE(boxes.errors.isEmpty());
    EXPECT_TRUE(boxes.messages.isEmpty());

    // The icon was kept: a later run shows it without asking the server again.
    const qsizetype asked = standIn.pathsStartingWith("/icons/64.png").size();
    createWindow().show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return rowShows(0, solid(StandInBlue)); }, 10000));
    EXPECT_EQ(standIn.pathsStartingWith("/icons/64.png").size(), asked);
}

// The hint of an XEmbed icon, which Qt shows itself, holds the playing station's picture from
// the cache; a station without one, and a StatusNotifier panel, which takes plain text, get the
// name alone.
TEST_F(StationIconsTest, TrayHintHoldsThePlayingStationsIconWhereTheTrayShowsOne)
{
    DirectoryStandIn standIn;
    const QString address = standIn.address() + "/icons/16.png";
    addStationWithIcon("Alpha", address);
    addStation("Beta.station", "Beta");
    for (const TrayKind kind : {TrayKind::XEmbed, TrayKind::StatusNotifier}) {
        trayAtStart = kind;
        TForm1& form = createWindow();
        PlayingStationIcon playing(radio());
        QObject::connect(&playing, &PlayingStationIcon::changed, tray.get(),
                         &TrayPresence::setStationIcon);

        radio().tuneRow(0);
        const QString file = StationIcons::cachedFile(QUrl(address));
        ASSERT_TRUE(QTest::qWaitFor([&] { return playing.file() == file; }, 10000));
        EXPECT_EQ(QImage(file).pixelColor(0, 0), StandInBlue);
        if (kind == TrayKind::XEmbed)
            EXPECT_EQ(form.trayIcon().toolTip(),
                      "<img src=\"" + file +
                          "\" width=\"32\" height=\"32\"> Wavelark 2006 v.1.0 - Alpha");
        else
            EXPECT_EQ(form.trayIcon().toolTip(), "Wavelark 2006 v.1.0 - Alpha");

        radio().tuneRow(1);
        EXPECT_EQ(playing.file(), "");
        EXPECT_EQ(form.trayIcon().toolTip(), "Wavelark 2006 v.1.0 - Beta");
    }
}
