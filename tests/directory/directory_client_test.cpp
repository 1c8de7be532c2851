#include "directory/bounded_fetch.h"
#include "directory/dialog_placement.h"
#include "directory/directory_client.h"
#include "directory/station_from_directory.h"
#include "directory/station_icons.h"
#include "tests/directory/directory_stand_in.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"
#include "wavelark/version.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ranges>

using namespace wavelark;
using namespace wavelark::test;

namespace {

using Outcome = DirectoryClient::Outcome;

// name | country | tags | codec | bitrate | whether it has an id | address [| listed address]
QString summary(const DirectoryStation& station)
{
    QStringList fields{station.name,
                       station.country,
                       station.tags,
                       station.codec,
                       station.bitrate ? QString::number(*station.bitrate) : "-",
                       station.uuid.isEmpty() ? "no id" : "id",
                       station.url};
    if (!station.listedUrl.isEmpty())
        fields << "listed " + station.listedUrl;
    return fields.join(" | ");
}

// A local port where nothing listens.
QString closedServer()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
}

class DirectoryClientTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { standIn = new DirectoryStandIn("http://stream.test"); }
    static void TearDownTestSuite() { delete std::exchange(standIn, nullptr); }

    DirectoryClientTest() { client.setServer(standIn->address()); }

    // Searches and waits for the one answer.
    std::pair<Outcome, QList<DirectoryStation>> search(const SearchQuery& query)
    {
        QSignalSpy finished(&client, &DirectoryClient::searchFinished);
        client.search(query);
        EXPECT_TRUE(finished.wait(20000));
        EXPECT_EQ(finished.size(), 1);
        if (finished.isEmpty())
            return {Outcome::Unreachable, {}};
        return {finished[0][0].value<Outcome>(), finished[0][1].value<QList<DirectoryStation>>()};
    }

    static inline DirectoryStandIn* standIn = nullptr;
    DirectoryClient client;
};

struct AnswerCase
{
    const char* name;
    Outcome outcome;
    qsizetype count;
    QStringList first; // summaries of the first stations
};

class DirectoryAnswers : public DirectoryClientTest, public testing::WithParamInterface<AnswerCase>
{
};

TEST_P(DirectoryAnswers, EveryFieldIsCheckedAndEveryFailureIsAnOutcome)
{
    const auto [outcome, stations] = search({GetParam().name, {}, {}, 0});
    EXPECT_EQ(outcome, GetParam().outcome);
    EXPECT_EQ(stations.size(), GetParam().count);
    QStringList summaries;
    for (const auto& station : stations.first(std::min(stations.size(), GetParam().first.size())))
        summaries << summary(station);
    EXPECT_EQ(summaries, GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DirectoryAnswers,
    testing::Values(
        AnswerCase{
            "tone",
            Outcome::Found,
            2,
            {"Tone Radio | France | test, tone | MP3 | 128 | id | http://stream.test/tone.mp3",
             "Tone Radio | The United Kingdom | test, tone | OGG | 64 | id | "
             "http://stream.test/tone.ogg"}},
        AnswerCase{"nothing", Outcome::NoneFound, 0, {}},
        // The framings and redirections of HTTP/1.1 that servers use.
        AnswerCase{"moved", Outcome::Found, 2, {}}, AnswerCase{"chunked", Outcome::Found, 2, {}},
        AnswerCase{"unsized", Outcome::Found, 2, {}},
        // A server that disregards the limit: the first page's worth is kept.
        AnswerCase{"many",
                   Outcome::Found,
                   DirectoryApi::PageSize,
                   {"Many 0 |  |  |  | 128 | id | http://stream.test/many/0"}},
        // Numbers that are not numbers are ignored, texts that are not texts are empty, an id
        // that is not a UUID is none; entries without a name or an address are left out.
        AnswerCase{"wrong types",
                   Outcome::Found,
                   3,
                   {"Numbers As Text |  |  |  | - | no id | http://stream.test/tone.mp3",
                    "Huge Bitrate | Germany | rock, pop | MP3 | - | no id | "
                    "http://stream.test/tone.mp3",
                    "Negative Bitrate | France | news | MP3 | - | id | "
                    "http://stream.test/tone.mp3"}},
        // Markup stays text; line breaks, control and format characters become blanks.
        AnswerCase{"markup",
                   Outcome::Found,
                   2,
                   {"<b>Bold</b> &amp; <img src=\"/dev/zero\"> | France | <i>jazz</i>, <a "
                    "href='x'>rock</a> | MP3 | 128 | id | http://stream.test/tone.mp3",
                    "Two Lines Evil | The United Kingdom | news | MP3 | 128 | id | "
                    "http://stream.test/tone.mp3"}},
        // Only network streams: no files, devices, sockets or scripts of this machine.
        AnswerCase{"local",
                   Outcome::Found,
                   1,
                   {"Good Station | USA | jazz | MP3 | 128 | id | http://stream.test/tone.mp3"}},
        // The resolved address first; the listed one kept where it is another stream address.
        AnswerCase{"fallback",
                   Outcome::Found,
                   4,
                   {"Resolved Missing | France | rock, pop | MP3 | 128 | id | "
                    "http://stream.test/missing.mp3 | listed http://stream.test/tone.mp3",
                    "Unresolved | The United Kingdom | news | MP3 | 128 | id | "
                    "http://stream.test/tone.mp3",
                    "Both Missing | USA | jazz | MP3 | 128 | id | http://stream.test/gone.mp3 | "
                    "listed http://stream.test/missing.mp3",
                    "Listed Local | Germany | rock, pop | MP3 | 128 | id | "
                    "http://stream.test/tone.mp3"}},
        AnswerCase{"broken", Outcome::Unreachable, 0, {}},
        AnswerCase{"garbled", Outcome::Unreachable, 0, {}},
        // Given up once the body passes the size bound.
        AnswerCase{"endless", Outcome::Unreachable, 0, {}}),
    [](const auto& info) { return QString(info.param.name).replace(' ', '_').toStdString(); });

TEST_F(DirectoryClientTest, TheRequestAsksForPopularWorkingStationsAndSaysWhoAsks)
{
    search({"R&B + Soul #1", "jazz", "DE", 200});
    const QJsonObject request = standIn->requests().last().toObject();
    EXPECT_EQ(request.value("path").toString(),
              "/json/stations/search?name=R%26B%20%2B%20Soul%20%231&tag=jazz&countrycode=DE"
              "&limit=100&offset=200&hidebroken=true&order=clickcount&reverse=true");
    EXPECT_EQ(request.value("agent").toString(), "Wavelark/" + ProgramVersion::Text);
}

TEST_F(DirectoryClientTest, PagesAndFiltersComeFromTheDirectory)
{
    const auto [outcome, third] = search({"station", {}, {}, 200});
    EXPECT_EQ(outcome, Outcome::Found);
    ASSERT_EQ(third.size(), 50);
    EXPECT_EQ(third.first().name, "Station 200");

    const auto [filtered, german] = search({"station", "jazz", "DE", 0});
    ASSERT_FALSE(german.isEmpty());
    for (const auto& station : german)
        EXPECT_EQ(station.country + " " + station.tags, "Germany jazz")
            << station.name.toStdString();
}

// The paths asked of the directory's stand-in after the first `before` requests, without queries.
QStringList pathsAfter(const DirectoryStandIn& standIn, qsizetype before)
{
    const QJsonArray requests = standIn.requests();
    QStringList paths;
    for (qsizetype i = before; i < requests.size(); ++i)
        paths << requests[i].toObject().value("path").toString().section('?', 0, 0);
    return paths;
}

struct LookupCase
{
    const char* name;
    const char* answer;  // the DNS stand-in's: srv, nxdomain, servfail
    QStringList records; // "up" is the directory's stand-in, "down" a closed port
    Outcome outcome;
    QStringList asked; // of the directory's stand-in
};

void PrintTo(const LookupCase& c, std::ostream* out)
{
    *out << c.name;
}

class MirrorLookup : public DirectoryClientTest, public testing::WithParamInterface<LookupCase>
{
};

// The mirrors come from the SRV records, in the client's order, a mirror that is down passing
// the search to the next; the list of servers is asked for only when the lookup fails, and the
// stand-in lists a mirror that is down first, then itself.
TEST_P(MirrorLookup, MirrorsAreFoundByDnsElseByTheirList)
{
    const quint16 down = QUrl(closedServer()).port();
    const quint16 up = QUrl(standIn->address()).port();
    QStringList records;
    for (const QString& record : GetParam().records)
        records << (record == "up"     ? QString("127.0.0.1:%1").arg(up)
                    : record == "down" ? QString("127.0.0.1:%1").arg(down)
                                       : record);
    DnsStandIn dns("_api._tcp.radio-browser.info", records, GetParam().answer);
    if (dns.address().isNull())
        GTEST_SKIP() << dns.unavailable().toStdString();
    DirectoryClient automatic;
    QStringList ordered;
    automatic.setMirrorSource({.nameserver = dns.address(), .listServer = standIn->address()},
                              [&ordered, down](QStringList servers) {
                                  // The one that is down first.
                                  std::ranges::stable_partition(servers, [down](const QString& s) {
                                      return QUrl(s).port() == down;
                                  });
                                  ordered << servers;
                                  return servers;
                              });
    const qsizetype before = standIn->requests().size();
    QSignalSpy finished(&automatic, &DirectoryClient::searchFinished);
    automatic.search({"tone", {}, {}, 0});
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_EQ(finished[0][0].value<Outcome>(), GetParam().outcome);
    EXPECT_EQ(pathsAfter(*standIn, before), GetParam().asked);
    // The resolver asks again after a server failure.
    QStringList asked = dns.asked();
    asked.removeDuplicates();
    EXPECT_EQ(asked, QStringList{"_api._tcp.radio-browser.info"});
    EXPECT_EQ(ordered.size(), GetParam().outcome == Outcome::Found ? 2 : 1)
        << ordered.join(' ').toStdString();
}

const QStringList Listed = {"/json/servers", "/json/stations/search"};

INSTANTIATE_TEST_SUITE_P(
    Cases, MirrorLookup,
    testing::Values(
        LookupCase{"records", "srv", {"up", "down"}, Outcome::Found, {"/json/stations/search"}},
        // Found by DNS, the mirrors are not listed as well.
        LookupCase{"records_all_down", "srv", {"down"}, Outcome::Unreachable, {}},
        LookupCase{"no_records", "srv", {}, Outcome::Found, Listed},
        LookupCase{
            "targets_not_host_names", "srv", {"a_b:80", "-a.test:80"}, Outcome::Found, Listed},
        LookupCase{"no_such_name", "nxdomain", {}, Outcome::Found, Listed},
        LookupCase{"server_failure", "servfail", {}, Outcome::Found, Listed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DirectoryClientTest, AGivenServerIsUsedAloneAndNothingElseIsAsked)
{
    DnsStandIn dns("_api._tcp.radio-browser.info",
                   {QString("127.0.0.1:%1").arg(QUrl(standIn->address()).port())}, "srv");
    const qsizetype before = standIn->requests().size();
    DirectoryClient given;
    given.setMirrorSource({.nameserver = dns.address(), .listServer = standIn->address()},
                          DirectoryClient::randomOrder());
    given.setServer(closedServer());
    QSignalSpy finished(&given, &DirectoryClient::searchFinished);
    given.search({"tone", {}, {}, 0});
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(finished[0][0].value<Outcome>(), Outcome::Unreachable);
    EXPECT_EQ(standIn->requests().size(), before);
    EXPECT_EQ(dns.asked(), QStringList{});
}

TEST_F(DirectoryClientTest, AClickIsToldToTheServerThatAnswered)
{
    const auto [outcome, stations] = search({"tone", {}, {}, 0});
    ASSERT_FALSE(stations.isEmpty());
    client.countClick(stations[0].uuid);
    const QString path = "/json/url/" + stations[0].uuid;
    QElapsedTimer waited;
    waited.start();
    while (standIn->pathsStartingWith(path).isEmpty() && waited.elapsed() < 10000)
        QTest::qWait(20);
    EXPECT_EQ(standIn->pathsStartingWith(path), QStringList{path});
}

TEST_F(DirectoryClientTest, ANewSearchCancelsTheOneUnderWay)
{
    QSignalSpy finished(&client, &DirectoryClient::searchFinished);
    client.search({"stall", {}, {}, 0});
    client.search({"stall", {}, {}, 0});
    client.cancel();
    client.search({"tone", {}, {}, 0});
    ASSERT_TRUE(finished.wait(20000));
    // The stalled ones would have ended only after their time was up.
    QTest::qWait(200);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0][0].value<Outcome>(), Outcome::Found);
    EXPECT_FALSE(client.isSearching());
}

// Twenty thousand header lines of a kilobyte each kept the network busy for a minute, and the
// searches after them failed.
// An owner that ends takes its fetches under way along, and they tell nobody: what they would
// tell may belong to the owner. (The end of a window's icons, their fetches connected, once
// called back into the icons half gone.)
TEST_F(DirectoryClientTest, AFetchWhoseOwnerEndsTellsNothing)
{
    auto owner = std::make_unique<QObject>();
    bool told = false;
    BoundedFetch::start(*owner, QUrl(standIn->address() + "/json/stations/search?name=stall"), {},
                        [&told](const auto&) { told = true; });
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return !standIn->pathsStartingWith("/json/stations/search").isEmpty(); }, 10000));
    owner.reset();
    QTest::qWait(50);
    EXPECT_FALSE(told);
}

TEST_F(DirectoryClientTest, AnAnswerWithEndlessHeadersFailsAndTheNextSearchIsAnswered)
{
    EXPECT_EQ(search({"headers", {}, {}, 0}).first, Outcome::Unreachable);
    EXPECT_EQ(search({"tone", {}, {}, 0}).first, Outcome::Found);
}

// The directory's mirrors speak HTTPS: a certificate the system does not trust is refused, one it
// trusts is taken.
TEST(DirectoryOverTls, OnlyATrustedCertificateIsAnswered)
{
    TempFolder keys;
    QProcess openssl;
    openssl.start("openssl",
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                   "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                   keys.filePath("key.pem"), "-out", keys.filePath("certificate.pem")});
    ASSERT_TRUE(openssl.waitForFinished(60000) && openssl.exitCode() == 0);
    DirectoryStandIn standIn("http://stream.test",
                             {keys.filePath("certificate.pem"), keys.filePath("key.pem")});
    ASSERT_TRUE(standIn.address().startsWith("https://"));
    const auto search = [&standIn] {
        DirectoryClient client;
        client.setServer(standIn.address());
        QSignalSpy finished(&client, &DirectoryClient::searchFinished);
        client.search({"tone", {}, {}, 0});
        EXPECT_TRUE(finished.wait(20000));
        return finished.isEmpty() ? Outcome::Unreachable : finished[0][0].value<Outcome>();
    };
    EXPECT_EQ(search(), Outcome::Unreachable);

    const QSslConfiguration system = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = system;
    trusting.addCaCertificates(keys.filePath("certificate.pem"));
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_EQ(search(), Outcome::Found);
    QSslConfiguration::setDefaultConfiguration(system);
}

// The bound the directory's requests promise; the only test that takes that long.
TEST_F(DirectoryClientTest, AServerThatNeverAnswersIsGivenUpAfterTenSeconds)
{
    QElapsedTimer waited;
    waited.start();
    const auto [outcome, stations] = search({"stall", {}, {}, 0});
    EXPECT_EQ(outcome, Outcome::Unreachable);
    EXPECT_GE(waited.elapsed(), 10000);
    EXPECT_LT(waited.elapsed(), 15000);
}

TEST(DirectoryServerList, OnlyHostNamesBecomeMirrors)
{
    const QByteArray answer = R"([{"name": "de1.api.radio-browser.info"}, {"name": "a.test/path?x"},
        {"name": 5}, {"name": "user@b.test"}, "c.test", {"name": "de1.api.radio-browser.info"},
        {"name": "fr1.api.radio-browser.info:8443"}, {"name": ""}])";
    EXPECT_EQ(parseServerList(answer, "https"),
              (QStringList{"https://de1.api.radio-browser.info",
                           "https://fr1.api.radio-browser.info:8443"}));
    EXPECT_EQ(parseServerList(R"({"name": "d.test"})", "https"), std::nullopt);
}

// The low quality is the lowest bitrate listed under the station's name; the listed addresses
// are tried when the resolved ones fail, and a file keeps the listed one as its low quality
// where it has no lower bitrate.
TEST(StationFromDirectory, ResolvedAndListedAddressesForPlayAndForTheFile)
{
    const auto entry = [](const char* name, std::optional<int> bitrate, const char* url,
                          const char* listedUrl) {
        DirectoryStation station;
        station.name = name;
        station.bitrate = bitrate;
        station.url = QString("http://s/") + url;
        station.listedUrl = *listedUrl ? QString("http://s/") + listedUrl : QString();
        return station;
    };
    const QList<DirectoryStation> listed = {
        entry("AC/DC Radio\\1", 128, "128", "128.pls"), entry("ac/dc radio\\1", 64, "64", "64.pls"),
        entry("AC/DC Radio\\1", 32, "32", ""), entry("AC/DC Radio\\1", {}, "none", "none.m3u8"),
        entry("Other", 8, "other", "")};
    // Each as "<low> <high>", without "http://s/".
    const auto pair = [](const Station& station) {
        return QString(station.lowUrl + " " + station.highUrl).remove("http://s/");
    };
    struct Case
    {
        int row;
        const char* resolved;
        const char* listed;
        const char* file;
    };
    for (const Case c : {Case{0, "32 128", "32 128.pls", "32 128"},
                         Case{1, "32 64", "32 64.pls", "32 64"}, Case{2, "32 32", "32 32", "32 32"},
                         Case{3, "none none", "none.m3u8 none.m3u8", "none.m3u8 none"},
                         Case{4, "other other", "other other", "other other"}}) {
        const DirectoryTune tune = tuneFromDirectory(listed[c.row], listed);
        EXPECT_EQ(pair(tune.resolved), c.resolved) << c.row;
        EXPECT_EQ(pair(tune.listed), c.listed) << c.row;
        EXPECT_EQ(pair(stationFromDirectory(listed[c.row], listed)), c.file) << c.row;
    }
    EXPECT_EQ(stationFromDirectory(listed[0], listed).name, "AC-DC Radio-1");
    EXPECT_EQ(tuneFromDirectory(listed[0], listed).listed.name, "AC-DC Radio-1");
}

// Names the directory gives in full, up to 200 characters, that take more bytes than a file name.
TEST(StationFromDirectory, NameTooLongForAFileNameIsCutAndAdded)
{
    for (const QString& name : {QString::fromUtf8("\xf0\x9f\x8e\xb5").repeated(100),
                                QString::fromUtf8("\xe6\xad\x8c").repeated(200)}) {
        TempFolder folder;
        DirectoryStation entry;
        entry.name = name;
        entry.url = "http://s/live";
        const Station station = stationFromDirectory(entry, {entry});
        EXPECT_TRUE(name.startsWith(station.name));
        EXPECT_TRUE(addStation(folder.slashed(), station, [](const QString&) { return false; }));
        EXPECT_EQ(QDir(folder.path()).entryList({"*.station"}),
                  QStringList{station.name + ".station"});
    }
}

struct IconCase
{
    const char* name;
    QByteArray path; // on the stand-in
    QSize size;      // empty: no icon
};

class StationIconTest : public DirectoryClientTest, public testing::WithParamInterface<IconCase>
{
};

TEST_P(StationIconTest, OnlyImagesOfBoundedSizeBecomeIconsAndTheyAreCached)
{
    TempFolder cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    const QUrl address(standIn->address() + GetParam().path);
    StationIcons icons;
    QSignalSpy ready(&icons, &StationIcons::iconReady);
    icons.request(address);
    if (GetParam().size.isEmpty()) {
        // Nothing comes; the stand-in answers all else within this.
        EXPECT_FALSE(ready.wait(2000));
        EXPECT_TRUE(QDir(cache.filePath("wavelark/icons")).isEmpty());
        return;
    }
    ASSERT_TRUE(ready.wait(10000));
    EXPECT_EQ(ready[0][1].value<QImage>().size(), GetParam().size);
    // The next comes from the cache, with no request.
    const qsizetype asked = standIn->pathsStartingWith(GetParam().path).size();
    StationIcons again;
    QSignalSpy readyAgain(&again, &StationIcons::iconReady);
    again.request(address);
    ASSERT_TRUE(readyAgain.wait(10000));
    ASSERT_EQ(readyAgain.size(), 1);
    EXPECT_EQ(readyAgain[0][1].value<QImage>().size(), GetParam().size);
    EXPECT_EQ(standIn->pathsStartingWith(GetParam().path).size(), asked);
}

INSTANTIATE_TEST_SUITE_P(Cases, StationIconTest,
                         testing::Values(IconCase{"small", "/icons/16.png", {16, 16}},
                                         IconCase{"scaled_down", "/icons/64.png", {32, 32}},
                                         IconCase{"ico", "/icons/16.ico", {16, 16}},
                                         IconCase{"ico_scaled_down", "/icons/48.ico", {32, 32}},
                                         IconCase{"claims_huge", "/icons/claims-huge.png", {}},
                                         IconCase{"not_an_image", "/icons/not-an-image.png", {}},
                                         IconCase{"missing", "/icons/none", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Frame rectangles: the main window of 640 x 480 with a title bar of 30, Stop inside it.
QRect windowAt(int left, int top)
{
    return {left, top, 640, 510};
}
QRect stopOf(const QRect& window)
{
    return {window.left() + 16, window.top() + 30 + 396, 129, 33};
}

TEST(DialogPlacement, BesideTheWindowWhereTheScreenAllowsElseStopStaysInView)
{
    struct Case
    {
        const char* name;
        QRect screen;
        QRect window;
        QRect placed;
    };
    const QSize size(720, 510);
    const QSize minimum(480, 340);
    const Case cases[] = {
        {"right", {0, 0, 2560, 1400}, windowAt(960, 445), {1608, 445, 720, 510}},
        {"left", {0, 0, 1920, 1040}, windowAt(1200, 100), {472, 100, 720, 510}},
        {"right, smaller", {0, 0, 1920, 1040}, windowAt(640, 265), {1288, 265, 632, 510}},
        {"right of Stop", {0, 0, 1024, 740}, windowAt(192, 115), {345, 115, 679, 510}},
        {"below Stop", {0, 0, 800, 1200}, windowAt(80, 0), {80, 467, 720, 510}},
        {"on a second screen", {1920, 0, 1280, 1024}, windowAt(1920, 0), {2568, 0, 632, 510}},
        {"a small screen", {0, 0, 640, 480}, windowAt(0, 0), {153, 0, 487, 480}},
        // Nowhere to keep Stop in view: all of the dialog on the screen comes first.
        {"a screen too small", {0, 0, 400, 300}, windowAt(0, 0), {0, 0, 400, 300}},
    };
    for (const Case& c : cases) {
        const QRect placed = placeBeside(c.window, stopOf(c.window), size, minimum, c.screen);
        EXPECT_EQ(placed, c.placed) << c.name;
        EXPECT_TRUE(c.screen.contains(placed)) << c.name;
        if (c.screen.width() > 400) {
            EXPECT_FALSE(placed.intersects(stopOf(c.window))) << c.name;
        }
    }
}

} // namespace
