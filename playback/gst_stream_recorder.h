#pragma once

#include "playback/bus_watch.h"
#include "playback/recording_tap.h"
#include "radio/stream_recorder.h"

#include <memory>

namespace wavelark {

// The recorder on GStreamer: the engine's tap writes the files; this reads their ends and
// errors on the thread that made it, through a bus of its own that every file's pipeline
// reports to.
class GstStreamRecorder final : public StreamRecorder
{
public:
    explicit GstStreamRecorder(QObject* parent = nullptr);
    // Waits for the files still being finished, so that each is complete.
    ~GstStreamRecorder() override;

    // What the engine hands the frames of the stream that plays to.
    const std::shared_ptr<RecordingTap>& tap() const { return m_tap; }

    void start(const RecordingPlan& plan) override;
    void stop() override;
    bool isRecording() const override;

private:
    void onReport(GstMessage* message);
    static void discardUnwritten(RecordingFile& file);
    static void discard(RecordingFile& file);
    void waitForFinishingFiles();

    GstBusRef m_reports;
    std::shared_ptr<RecordingTap> m_tap;
    std::unique_ptr<BusWatch> m_watch;
};

} // namespace wavelark
