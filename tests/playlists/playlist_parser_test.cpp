/*
 * Checks the playlist parser against sample files shaped like those that servers and players
 * produce, and checks the address rules that go with it. Each file is parsed twice, for bare
 * addresses and for entries with titles and fallbacks, and both results are compared with one
 * expected list written in a compact text form. The remaining tests build their input in place: a
 * huge malformed list, the start of an audio file, and tables of addresses with the expected
 * answer.
 */
#include "playlists/playlist_parser.h"
#include "playlists/stream_address.h"

#include <QFile>
#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace wavelark {
namespace {

// Throws on a missing file instead of returning nothing, because empty content would reach the
// parser and fail with a misleading result.
QByteArray dataFile(const char* name)
{
    QFile file(QStringLiteral(WAVELARK_SOURCE_DIR "/tests/playlists/data/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("missing test file ") + name);
    return file.readAll();
}

// An entry as "address" or "address|title"; an entry's fallback addresses follow its address,
// each after a '+'.
struct PlaylistCase
{
    // Also the source of the test's name, so it has to be unique in the table even after
    // punctuation is replaced.
    const char* file;
    // Where such a file comes from; printed with a failed comparison to show which kind of list
    // broke.
    const char* origin;
    std::optional<QStringList> entries; // nothing: not a playlist
};

// GoogleTest finds this by argument lookup and uses it to show the parameter; without it a failure
// would show the struct's raw bytes.
void PrintTo(const PlaylistCase& c, std::ostream* os)
{
    *os << c.file;
}

// Relative entries are resolved against this address. Its /radio/ folder matters: classic.ogg is
// expected inside it and jazz.mp3 outside it, under /streams/.
const QUrl Base(QStringLiteral("http://lists.example.org/radio/station.pls"));

class PlaylistParserTest : public testing::TestWithParam<PlaylistCase>
{
};

// The player takes the addresses only, the station import the titles too.
TEST_P(PlaylistParserTest, FindsEntriesInOrderWithTheirTitles)
{
    const QByteArray content = dataFile(GetParam().file);
    const auto urls = parsePlaylist(content, Base);
    const auto entries = parsePlaylistEntries(content, Base);
    // Both parsers must agree on whether the content is a playlist at all. These are assertions
    // because the optionals are dereferenced further down.
    ASSERT_EQ(urls.has_value(), GetParam().entries.has_value()) << GetParam().origin;
    ASSERT_EQ(entries.has_value(), GetParam().entries.has_value()) << GetParam().origin;
    // Neither has a value here, as the case expects, so there is nothing left to compare.
    if (!urls)
        return;
    QStringList addresses;
    for (const QUrl& url : *urls)
        addresses.append(url.toString());
    QStringList titled;
    for (const PlaylistEntry& entry : *entries) {
        // Rebuilds the table's notation from a parsed entry: address a with fallback b and title T
        // becomes "a+b|T", and an entry without a title has no '|'.
        QString shown = entry.address.toString();
        for (const QUrl& fallback : entry.fallbacks)
            shown += '+' + fallback.toString();
        titled.append(entry.title.isEmpty() ? shown : shown + '|' + entry.title);
    }
    EXPECT_EQ(titled, *GetParam().entries) << GetParam().origin;
    QStringList expectedAddresses;
    // Cuts the title off first, so a '+' in a title does no harm, then splits the rest: "a+b|T"
    // gives a and b. The plain parser is thus expected to list fallbacks as addresses of their
    // own, right after the one they stand in for. An address in the table must contain neither '+'
    // nor '|'.
    for (const QString& entry : *GetParam().entries)
        expectedAddresses += entry.section('|', 0, 0).split('+');
    EXPECT_EQ(addresses, expectedAddresses) << GetParam().origin;
}

// An empty list and nullopt are different answers: empty.pls is a playlist without entries, while
// an error page, plain text or an HLS master list is no playlist. The HLS case shows that content
// decides, whatever the file's extension says.
INSTANTIATE_TEST_SUITE_P(
    RealWorldShapes, PlaylistParserTest,
    testing::Values(
        PlaylistCase{"shoutcast-listen.pls",
                     "SHOUTCAST directory listen.pls: CRLF, lower-case numberofentries",
                     QStringList{"http://radio.example.net:8000/|(#1 - 12/500) Example FM",
                                 "http://radio2.example.net:8010/|(#2 - 3/500) Example FM"}},
        PlaylistCase{"out-of-order.pls", "hand-edited station list: keys in any case and order",
                     QStringList{"http://lists.example.org/radio/live/high.mp3",
                                 "http://backup.example.net/live"}},
        PlaylistCase{"empty.pls", "station directory entry whose servers are all gone",
                     QStringList{}},
        PlaylistCase{"icecast-stream.m3u", "Icecast's mount.m3u: one bare address",
                     QStringList{"http://icecast.example.net:8000/radio.ogg"}},
        PlaylistCase{"extended-bom-crlf.m3u", "Windows playlist editor: BOM, CRLF, #EXTINF",
                     QStringList{"http://stream.example.net/128.mp3|Example Radio 128k",
                                 "http://stream.example.net/64.aac|Example Radio 64k"}},
        PlaylistCase{"relative.m3u", "media player's saved list: paths relative to the list",
                     QStringList{"http://lists.example.org/streams/jazz.mp3",
                                 "http://lists.example.org/radio/classic.ogg"}},
        PlaylistCase{"windows-media.asx", "Windows Media station link: not well-formed XML",
                     QStringList{"http://wm.example.net/live?id=7&format=mp3+"
                                 "http://wm2.example.net/live"}},
        PlaylistCase{
            "icecast.xspf", "Icecast's mount.xspf",
            QStringList{"http://icecast.example.net:8000/radio.mp3?a=1&b=2|Example & Friends"}},
        PlaylistCase{"exported-windows.pls",
                     "station list saved on Windows: titles in Windows-1252, some missing",
                     QStringList{"http://jazz.example.net/live|Jazz Café",
                                 "http://talk.example.net:8000/talk.mp3",
                                 "https://news.example.net/stream?id=4|News / 24"}},
        PlaylistCase{"exported.asx",
                     "station list of a Windows Media-era player: a TITLE per ENTRY, fallbacks",
                     QStringList{"http://smooth.example.net/live+http://smooth2.example.net/"
                                 "live|Smooth & Easy",
                                 "mms://wm.example.net/classic|Classic été",
                                 "http://untitled.example.net/"}},
        PlaylistCase{"exported.xspf", "station list of a media player: titles before and after",
                     QStringList{"http://rock.example.net/stream.mp3|Rock Antenne",
                                 "http://untitled.example.net/radio.ogg",
                                 "http://late.example.net/a.aac|Late Title"}},
        PlaylistCase{"iptv-attributes.m3u8",
                     "IPTV-style list: attributes with commas, an empty title, none at all",
                     QStringList{"http://news.example.net/world.aac|World News",
                                 "http://untitled.example.net/stream",
                                 "http://after-untitled.example.net/stream"}},
        PlaylistCase{"hls-master.m3u", "HLS master list behind an .m3u name: a stream",
                     std::nullopt},
        PlaylistCase{"error-page.pls", "proxy error page served for a playlist address",
                     std::nullopt},
        PlaylistCase{"not-a-playlist.m3u", "plain text", std::nullopt}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "empty.pls"
        // becomes "empty_pls". The extension stays in, which keeps exported.asx and exported.xspf
        // apart.
        std::string name = info.param.file;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

// Megabytes of tags that never close, as a broken or hostile list holds, are read in one pass.
TEST(PlaylistParserTest, UnclosedAsxTagsAreReadInOnePass)
{
    // One complete reference comes first, so there is an entry that must survive whatever follows.
    QByteArray asx = "<asx version=\"3.0\"><entry><ref href=\"http://a.example.net/\"/>";
    // Each copy leaves a title, an entry tag and a quoted address open, and mixes in another case
    // and character references, so a search for any closing part finds none.
    const QByteArray unclosed = "<title>x<entry <ref href=\"http://b/<TITLE>&#65;&amp;";
    // The piece is 52 bytes long, so this takes more than 67,000 copies. A parser that searched to
    // the end of the input from each open tag would do work that grows with the square of the
    // size, and the test would crawl.
    while (asx.size() < 3'500'000)
        asx += unclosed;
    const auto entries = parsePlaylistEntries(asx, Base);
    ASSERT_TRUE(entries);
    ASSERT_FALSE(entries->isEmpty());
    // Only the first entry is fixed here; what the broken remainder yields is left open.
    EXPECT_EQ(entries->front().address, QUrl("http://a.example.net/"));
}

TEST(PlaylistParserTest, AudioIsNoPlaylist)
{
    // The length is given because the data holds zero bytes; taken as a C string it would end
    // after four bytes.
    const QByteArray mp3Start("\xff\xfb\x90\x64\x00\x0f\xf0\x00\x00\x69\x00\x00\x00\x08", 14);
    EXPECT_FALSE(parsePlaylist(mp3Start, Base));
}

TEST(PlaylistParserTest, OnlyNetworkSchemesAreStreamsOfTheNetwork)
{
    // Upper-case schemes count as well. An address without a scheme is refused, and so is udp,
    // although it names a network address: the answer follows a list of accepted schemes.
    const std::pair<const char*, bool> cases[] = {
        {"http://h/a", true},          {"HTTPS://h/a", true},         {"icy://h:8000/", true},
        {"mms://h/a", true},           {"rtsp://h/a", true},          {"rtmp://h/a", true},
        {"file:///a", false},          {"udp://0.0.0.0:5004", false}, {"fd://0", false},
        {"v4l2:///dev/video0", false}, {"/music/a.mp3", false},       {"", false},
    };
    for (const auto& [address, expected] : cases)
        EXPECT_EQ(isNetworkStream(QUrl(QString::fromLatin1(address))), expected) << address;
}

TEST(PlaylistParserTest, PlaylistExtensionIsToldByThePathOnly)
{
    // Case does not matter and a query is ignored, both when it follows a real extension and when
    // it merely contains one. "/pls" has no dot and does not count. m3u8 is refused here because
    // HLS streams use it, though the parser itself still reads a plain list from a file of that
    // name, as iptv-attributes.m3u8 shows.
    const std::pair<const char*, bool> cases[] = {
        {"http://h/listen.pls", true},          {"http://h/LISTEN.PLS?sid=1", true},
        {"http://h/radio.m3u", true},           {"http://h/radio.asx", true},
        {"http://h/radio.xspf", true},          {"file:///music/radio.wax", true},
        {"http://h/live/index.m3u8", false},    {"http://h/stream", false},
        {"http://h/stream?format=.pls", false}, {"http://h/pls", false},
    };
    for (const auto& [address, expected] : cases)
        EXPECT_EQ(hasPlaylistExtension(QUrl(QString::fromLatin1(address))), expected) << address;
}

} // namespace
} // namespace wavelark
