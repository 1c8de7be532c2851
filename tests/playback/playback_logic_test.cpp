#include "playback/gst_failure.h"
#include "playback/gst_setup.h"
#include "playback/refill_target.h"
#include "playback/retry_backoff.h"
#include "playback/volume_curve.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace wavelark {
namespace {

TEST(RetryBackoffTest, GrowsBySecondUpToCap)
{
    std::vector<int> delays;
    for (int attempt = 1; attempt <= 12; ++attempt)
        delays.push_back(retryDelaySeconds(attempt));
    EXPECT_EQ(delays, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10}));
}

// Underruns at the given seconds, and what each refill gathers: twice the last up to the most,
// halved again for each clean stretch of three minutes since the last underrun.
TEST(RefillTargetTest, GrowsWithUnderrunsAndShrinksAfterCleanStretches)
{
    using namespace std::chrono;
    const std::pair<int, int> cases[] = {{0, 1000},    {20, 2000},   {60, 4000},  {140, 8000},
                                         {300, 10000}, {310, 10000}, {500, 8000}, {880, 4000},
                                         {890, 8000},  {2000, 1000}};
    RefillTarget target;
    EXPECT_EQ(target.first(), milliseconds(1000));
    for (const auto& [second, expected] : cases)
        EXPECT_EQ(target.afterUnderrun(seconds(second)), milliseconds(expected)) << second;
}

// What a listener hears: silence at the bottom, full level at the top, every step up louder,
// and halving the volume anywhere on the bar takes away the same number of decibels, as a
// desktop mixer does.
TEST(VolumeCurveTest, HalvingTheVolumeSoundsEquallyQuieterAnywhereOnTheBar)
{
    EXPECT_EQ(loudnessFromVolume(0), 0.0);
    EXPECT_EQ(loudnessFromVolume(100), 1.0);
    for (int volume = 0; volume < 100; ++volume)
        EXPECT_GT(loudnessFromVolume(volume + 1), loudnessFromVolume(volume)) << volume;
    const auto decibelsLost = [](int from) {
        return 20 * std::log10(loudnessFromVolume(from) / loudnessFromVolume(from / 2));
    };
    for (const int volume : {80, 40, 20, 10})
        EXPECT_NEAR(decibelsLost(volume), decibelsLost(100), 0.01) << volume;
}

struct ErrorCase
{
    const char* name;
    GQuark domain;
    int code;
    int detailsStatus; // -1: no details
    int reportedStatus;
    const char* reason;
};

void PrintTo(const ErrorCase& c, std::ostream* os)
{
    *os << c.name;
}

class StreamFailureTest : public testing::TestWithParam<ErrorCase>
{
protected:
    static void SetUpTestSuite() { ensureGstreamer(); }
};

// The messages have the shape souphttpsrc, typefind and decodebin post.
TEST_P(StreamFailureTest, NamesPlainReason)
{
    const ErrorCase& c = GetParam();
    GError* error = g_error_new_literal(c.domain, c.code, "Could not read from resource.");
    GstStructure* details = c.detailsStatus < 0
                                ? nullptr
                                : gst_structure_new("details", "http-status-code", G_TYPE_UINT,
                                                    guint(c.detailsStatus), nullptr);
    GstMessage* message = gst_message_new_error_with_details(nullptr, error, "debug", details);
    EXPECT_EQ(failureReason(failureFromError(message, c.reportedStatus)), QString(c.reason));
    gst_message_unref(message);
    g_error_free(error);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, StreamFailureTest,
    testing::Values(ErrorCase{"Http404InDetails", GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_NOT_FOUND,
                              404, 404, "HTTP error 404"},
                    ErrorCase{"Http503FromHeaders", GST_STREAM_ERROR, GST_STREAM_ERROR_FAILED, -1,
                              503, "HTTP error 503"},
                    ErrorCase{"NoHttpAnswer", GST_STREAM_ERROR, GST_STREAM_ERROR_FAILED, -1, 0,
                              "server not reachable"},
                    ErrorCase{"MissingFile", GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_NOT_FOUND, -1,
                              -1, "not found"},
                    ErrorCase{"UnknownType", GST_STREAM_ERROR, GST_STREAM_ERROR_TYPE_NOT_FOUND, -1,
                              200, "unsupported format"},
                    ErrorCase{"MissingPlugin", GST_CORE_ERROR, GST_CORE_ERROR_MISSING_PLUGIN, -1,
                              200, "unsupported format"},
                    ErrorCase{"ReadError", GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_READ, -1, 200,
                              "could not read from resource"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace wavelark
