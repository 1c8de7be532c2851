// The playlist fetcher against the local radio server, under GStreamer's leaks tracer, so every
// element it makes must be gone afterwards.
#include "playback/gst_setup.h"
#include "playback/playlist_fetcher.h"
#include "tests/playback/sound_fixtures.h"

#include <QTest>
#include <gtest/gtest.h>

namespace wavelark::test {
namespace {

TEST(PlaylistFetcherTest, LeavesNoElementBehindAfterRepeatedFetches)
{
    // Read once by GStreamer's start, which nothing in this binary has run yet.
    qputenv("GST_TRACERS", "leaks");
    ensureGstreamer();
    GstTracer* tracer = leaksTracer();
    ASSERT_NE(tracer, nullptr);
    StreamServer server;
    {
        int done = 0;
        PlaylistFetcher fetcher([&](const FetchResult& result) {
            EXPECT_TRUE(result.ok);
            ++done;
        });
        for (int fetch = 1; fetch <= 5; ++fetch) {
            fetcher.start(QUrl(server.url(QStringLiteral("/tone.pls"))));
            ASSERT_TRUE(QTest::qWaitFor([&] { return done == fetch; }, 10'000));
        }
    }
    EXPECT_EQ(liveObjects(tracer, GST_TYPE_ELEMENT), 0);
    gst_object_unref(tracer);
}

} // namespace
} // namespace wavelark::test
