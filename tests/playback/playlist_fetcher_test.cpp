// The playlist fetcher against the local radio server, under GStreamer's leaks tracer, so every
// element it makes must be gone afterwards.
#include "playback/gst_setup.h"
#include "playback/playlist_fetcher.h"
#include "tests/playback/sound_fixtures.h"

#include <QTest>
#include <gtest/gtest.h>

namespace wavelark::test {
namespace {

GstTracer* leaksTracer()
{
    GstTracer* found = nullptr;
    GList* tracers = gst_tracing_get_active_tracers();
    for (GList* item = tracers; item; item = item->next) {
        if (!found && g_strcmp0(G_OBJECT_TYPE_NAME(item->data), "GstLeaksTracer") == 0)
            found = GST_TRACER(gst_object_ref(item->data));
    }
    g_list_free_full(tracers, gst_object_unref);
    return found;
}

// The elements made since GStreamer started that are still alive.
int liveElements(GstTracer* tracer)
{
    GstStructure* live = nullptr;
    g_signal_emit_by_name(tracer, "get-live-objects", &live);
    const GValue* list = gst_structure_get_value(live, "live-objects-list");
    int elements = 0;
    for (guint i = 0; i < gst_value_list_get_size(list); ++i) {
        const GstStructure* entry = gst_value_get_structure(gst_value_list_get_value(list, i));
        const GValue* object = gst_structure_get_value(entry, "object");
        if (G_VALUE_HOLDS_OBJECT(object) && GST_IS_ELEMENT(g_value_get_object(object)))
            ++elements;
    }
    gst_structure_free(live);
    return elements;
}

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
    EXPECT_EQ(liveElements(tracer), 0);
    gst_object_unref(tracer);
}

} // namespace
} // namespace wavelark::test
