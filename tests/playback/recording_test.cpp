// Recordings of local stations in each form, read back by GStreamer's discoverer.
#include "playback/player_factory.h"
#include "tests/playback/sound_fixtures.h"
#include "tests/support/mounted_folder.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <gst/pbutils/pbutils.h>
#include <gst/tag/tag.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace wavelark::test {
namespace {

// The server's songs (SONG_SECONDS); the discoverer's reading of a whole one may be off by this.
constexpr double SongSeconds = 3.0;
constexpr double SongToleranceSeconds = 0.5;
constexpr int WaitMs = 30'000;
const QString Station = QStringLiteral("Test Station");
// Two songs of the MP3 station (128 kb/s) and a little more.
constexpr qint64 RoomBytes = 110 * 1024;

// What the discoverer makes of a file.
struct Discovered
{
    bool ok = false;
    double seconds = 0;
    std::string codec; // the audio stream's format, and its MPEG version where it has one
    std::string title;
    std::string album;
};

std::string tagOf(const GstTagList* tags, const char* tag)
{
    gchar* value = nullptr;
    if (!tags || !gst_tag_list_get_string(tags, tag, &value))
        return {};
    std::string text = value;
    g_free(value);
    return text;
}

Discovered discover(const QString& path)
{
    Discovered found;
    GstDiscoverer* discoverer = gst_discoverer_new(10 * GST_SECOND, nullptr);
    const QByteArray uri = QUrl::fromLocalFile(path).toEncoded();
    GstDiscovererInfo* info = gst_discoverer_discover_uri(discoverer, uri.constData(), nullptr);
    if (info && gst_discoverer_info_get_result(info) == GST_DISCOVERER_OK) {
        found.ok = true;
        found.seconds = double(gst_discoverer_info_get_duration(info)) / GST_SECOND;
        GList* streams = gst_discoverer_info_get_audio_streams(info);
        if (streams) {
            GstCaps* caps =
                gst_discoverer_stream_info_get_caps(GST_DISCOVERER_STREAM_INFO(streams->data));
            const GstStructure* format = gst_caps_get_structure(caps, 0);
            found.codec = gst_structure_get_name(format);
            if (int version = 0; gst_structure_get_int(format, "mpegversion", &version))
                found.codec += " " + std::to_string(version);
            gst_caps_unref(caps);
        }
        gst_discoverer_stream_info_list_free(streams);
        const GstTagList* tags = gst_discoverer_info_get_tags(info);
        found.title = tagOf(tags, GST_TAG_TITLE);
        found.album = tagOf(tags, GST_TAG_ALBUM);
    }
    if (info)
        gst_discoverer_info_unref(info);
    g_object_unref(discoverer);
    return found;
}

// GStreamer's type finding takes an ADTS file that begins with an ID3v2 tag for bare ADTS, so
// its discoverer passes over the tag that other players read: the tag is read here.
void readId3v2Tags(const QString& path, Discovered& found)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray start = file.read(64 * 1024);
    GstBuffer* buffer = gst_buffer_new_memdup(start.constData(), start.size());
    GstTagList* tags = gst_tag_list_from_id3v2_tag(buffer);
    found.title = tagOf(tags, GST_TAG_TITLE);
    found.album = tagOf(tags, GST_TAG_ALBUM);
    if (tags)
        gst_tag_list_unref(tags);
    gst_buffer_unref(buffer);
}

RecordingPlan planFor(const QString& folder)
{
    return {folder, Station, [](const QString& title, const QDateTime&) {
                return title.isEmpty() ? QStringLiteral("untitled") : title;
            }};
}

bool waitForTitle(const MediaPlayer& player, const QString& title, int ms = WaitMs)
{
    return QTest::qWaitFor([&] { return player.streamTitle() == title; }, ms);
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

class RecordingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!soundServerGiven())
            GTEST_SKIP() << "PULSE_SERVER is not set: run through scripts/with-sound-server.sh";
    }

    std::optional<NullSink> sink{soundServerGiven() ? std::make_optional<NullSink>()
                                                    : std::nullopt};
    StreamServer server;
    TempFolder music;
};

// Recorded from the start of the stream, over three changes of the title: each song is a file of
// its own, of the stream's codec and tagged; the whole songs between the changes are as long as
// the song (the first file may begin within its song, and the fourth is cut by the stop).
TEST_F(RecordingTest, EachSongOfEachFormIsAFileOfItsOwnWithItsCodecLengthAndTags)
{
    const struct
    {
        const char* path;
        const char* extension;
        const char* codec;
    } forms[] = {
        {"/songs.mp3", "mp3", "audio/mpeg 1"},

        {"/songs.aac", "aac", "audio/mpeg 4"},   {"/songs.vorbis", "ogg", "audio/x-vorbis"},
        {"/songs.opus", "opus", "audio/x-opus"}, {"/songs.flac", "flac", "audio/x-flac"},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.path);
        const QString folder = music.filePath(QString::fromLatin1(form.extension));
        {
            const std::unique_ptr<MediaPlayer> player = makeMediaPlayer();
            ASSERT_NE(player->recorder(), nullptr);
            player->recorder()->start(planFor(folder));
            player->setUrl(server.url(QString::fromLatin1(form.path)));
            ASSERT_TRUE(waitForTitle(*player, QStringLiteral("Song 4")));
            player->recorder()->stop();
            player->stop();
        }
        const QString ext = QString::fromLatin1(form.extension);
        EXPECT_EQ(filesIn(folder), QStringList({"Song 1." + ext, "Song 2." + ext, "Song 3." + ext,
                                                "Song 4." + ext}));
        for (int song = 1; song <= 4; ++song) {
            SCOPED_TRACE(song);
            const QString path = QStringLiteral("%1/Song %2.%3").arg(folder).arg(song).arg(ext);
            Discovered found = discover(path);
            if (ext == "aac")
                readId3v2Tags(path, found);
            ASSERT_TRUE(found.ok);
            EXPECT_EQ(found.codec, form.codec);
            EXPECT_EQ(found.title, "Song " + std::to_string(song));
            EXPECT_EQ(found.album, Station.toStdString());
            if (song == 2 || song == 3) {
                EXPECT_NEAR(found.seconds, SongSeconds, SongToleranceSeconds);
            }
        }
    }
}

// The station cuts every connection within its first song; the player connects again and the
// song goes on in the same file, longer than one connection gave.
TEST_F(RecordingTest, AReconnectWithinASongGoesOnInItsFile)
{
    const QString folder = music.filePath("reconnect");
    {
        const std::unique_ptr<MediaPlayer> player = makeMediaPlayer();
        player->recorder()->start(planFor(folder));
        player->setUrl(server.url("/songs.mp3?drop=1.5"));
        ASSERT_TRUE(waitForStatus(*player, [](const QString& status) {
            return status.contains("Reconnect", Qt::CaseInsensitive) ||
                   status.contains("Connect", Qt::CaseInsensitive);
        }));
        QTest::qWait(7000);
        player->recorder()->stop();
        player->stop();
    }
    ASSERT_EQ(filesIn(folder), QStringList{"Song 1.mp3"});
    const Discovered found = discover(folder + "/Song 1.mp3");
    ASSERT_TRUE(found.ok);
    EXPECT_GT(found.seconds, 2.6) << "more than one connection's sound";
}

// A music folder on a small file system with room for about two songs: the recording ends with
// one report of the file and why, the files before it play, and the radio plays on.
TEST_F(RecordingTest, AFullDiskEndsTheRecordingOnceAndKeepsTheFilesPlayable)
{
    MountedFolder disk(music.filePath("disk"));
    if (!disk.isMounted())
        GTEST_SKIP() << "cannot mount a tmpfs: " << disk.failure();
    disk.fill();
    QFile filler(disk.path() + "/filler");
    ASSERT_TRUE(filler.resize(filler.size() - RoomBytes));
    const QString folder = disk.path() + "/Wavelark/" + Station;
    const std::unique_ptr<MediaPlayer> player = makeMediaPlayer();
    QSignalSpy failures(player->recorder(), &StreamRecorder::failed);
    player->recorder()->start(planFor(folder));
    player->setUrl(server.url("/songs.mp3"));
    ASSERT_TRUE(failures.wait(WaitMs));
    QTest::qWait(1000);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0][0].toString().startsWith(folder + "/Song "))
        << failures[0][0].toString().toStdString();
    EXPECT_FALSE(failures[0][1].toString().isEmpty());
    EXPECT_FALSE(player->recorder()->isRecording());
    EXPECT_EQ(player->state(), PlayerState::Playing);
    const QStringList files = filesIn(folder);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_TRUE(discover(folder + '/' + file).ok);
    }
}

} // namespace
} // namespace wavelark::test
