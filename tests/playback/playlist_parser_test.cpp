/*
 * Runs the playlist parser over sample files and compares the addresses it finds, in order, with
 * the expected ones. The parser's answer has three forms, which the cases keep apart: no playlist
 * at all, a playlist without entries, and a list of addresses made absolute against Base. Two
 * further tests feed it raw sound bytes and check which addresses count as playlists by their
 * ending alone.
 */
#include "playback/playlist_parser.h"

#include <QFile>
#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace wavelark {
namespace {

QByteArray dataFile(const char* name)
{
    // The literals are joined at compile time, so the macro must be a quoted string. The absolute
    // path makes the test independent of the working directory.
    QFile file(QStringLiteral(WAVELARK_SOURCE_DIR "/tests/playback/data/") + name);
    // Without the throw a missing file would read as empty data, which could pass for a case that
    // expects no playlist.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("missing test file ") + name);
    return file.readAll();
}

struct PlaylistCase
{
    const char* file;
    const char* origin;
    // An empty list is a different answer: empty.pls is a playlist with nothing in it.
    std::optional<QStringList> entries; // nothing: not a playlist
};

void PrintTo(const PlaylistCase& c, std::ostream* os)
{
    *os << c.file;
}

const QUrl Base(QStringLiteral("http://lists.example.org/radio/station.pls"));

class PlaylistParserTest : public testing::TestWithParam<PlaylistCase>
{
};

TEST_P(PlaylistParserTest, FindsEntriesInOrder)
{
    const auto parsed = parsePlaylist(dataFile(GetParam().file), Base);
    // Ends the test if just one side has a value, so that both can be dereferenced below.
    ASSERT_EQ(parsed.has_value(), GetParam().entries.has_value()) << GetParam().origin;
    if (!parsed)
        return;
    QStringList urls;
    // Compared as text, so that a failure prints readable addresses.
    for (const QUrl& url : *parsed)
        urls.append(url.toString());
    EXPECT_EQ(urls, *GetParam().entries) << GetParam().origin;
}

INSTANTIATE_TEST_SUITE_P(
    RealWorldShapes, PlaylistParserTest,
    testing::Values(
        PlaylistCase{
            "shoutcast-listen.pls",
            "SHOUTCAST directory listen.pls: CRLF, lower-case numberofentries",
            QStringList{"http://radio.example.net:8000/", "http://radio2.example.net:8010/"}},
        PlaylistCase{"out-of-order.pls", "hand-edited station list: keys in any case and order",
                     QStringList{"http://lists.example.org/radio/live/high.mp3",
                                 "http://backup.example.net/live"}},
        PlaylistCase{"empty.pls", "station directory entry whose servers are all gone",
                     QStringList{}},
        PlaylistCase{"icecast-stream.m3u", "Icecast's mount.m3u: one bare address",
                     QStringList{"http://icecast.example.net:8000/radio.ogg"}},
        PlaylistCase{
            "extended-bom-crlf.m3u", "Windows playlist editor: BOM, CRLF, #EXTINF",
            QStringList{"http://stream.example.net/128.mp3", "http://stream.example.net/64.aac"}},
        PlaylistCase{"relative.m3u", "media player's saved list: paths relative to the list",
                     QStringList{"http://lists.example.org/streams/jazz.mp3",
                                 "http://lists.example.org/radio/classic.ogg"}},
        PlaylistCase{"windows-media.asx", "Windows Media station link: not well-formed XML",
                     QStringList{"http://wm.example.net/live?id=7&format=mp3",
                                 "http://wm2.example.net/live"}},
        PlaylistCase{"icecast.xspf", "Icecast's mount.xspf",
                     QStringList{"http://icecast.example.net:8000/radio.mp3?a=1&b=2"}},
        PlaylistCase{"hls-master.m3u", "HLS master list behind an .m3u name: a stream",
                     std::nullopt},
        PlaylistCase{"error-page.pls", "proxy error page served for a playlist address",
                     std::nullopt},
        PlaylistCase{"not-a-playlist.m3u", "plain text", std::nullopt}),
    [](const auto& info) {
        // Test names may not hold dots or dashes: hls-master.m3u becomes hls_master_m3u. Two files
        // that differ just in such signs would get the same name, which Google Test refuses.
        std::string name = info.param.file;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

TEST(PlaylistParserTest, AudioIsNoPlaylist)
{
    // The length is given because the data holds zero bytes; without it the array would end after
    // the first four.
    const QByteArray mp3Start("\xff\xfb\x90\x64\x00\x0f\xf0\x00\x00\x69\x00\x00\x00\x08", 14);
    EXPECT_FALSE(parsePlaylist(mp3Start, Base));
}

TEST(PlaylistParserTest, PlaylistExtensionIsToldByThePathOnly)
{
    // Upper and lower case count alike and the query is left out: LISTEN.PLS?sid=1 is a playlist,
    // stream?format=.pls is not. An m3u8 address is not one either, nor a path that is just "pls"
    // without a dot.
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
