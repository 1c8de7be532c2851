#pragma once

#include "playback/gst_handles.h"
#include "playback/recording_file.h"
#include "radio/stream_recorder.h"

#include <QString>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace wavelark {

// Where the playing pipeline hands its frames to the recording: a probe on the input of each
// decoder the pipeline makes sees the parsed frames, the caps and the titles, in the stream's
// order, on the streaming thread. So a file starts at the first frame after the title's change,
// which is a frame or packet boundary, and nothing wakes the recorder's thread per frame: that
// thread hears of a file only as it ends.
class RecordingTap
{
public:
    explicit RecordingTap(GstBusRef reports);
    RecordingTap(const RecordingTap&) = delete;
    RecordingTap& operator=(const RecordingTap&) = delete;

    // On the thread that adds the decoder; the tap must outlive the pipeline.
    void attach(GstElement* decoder);

    void start(const RecordingPlan& plan);
    // Finishes the file being written; it ends on its own thread (see takeFileOf).
    void stop();
    // Stops as stop does, after a file failed: the files still being written are cut short.
    void stopCut();
    bool isRecording();
    // A file whose pipeline reported that message, taken out: it has ended or failed. Nothing
    // for a message of no file of the tap's.
    std::unique_ptr<RecordingFile> takeFileOf(GstMessage* message);
    // Whether files are still writing what they were given.
    bool hasFinishingFiles();

private:
    // Sound kept while a recording waits for the stream's first title, so that the song's file
    // has its name and tags from the start.
    static constexpr GstClockTime UntitledWaitNs = 5 * GST_SECOND;

    static GstPadProbeReturn onData(GstPad* pad, GstPadProbeInfo* info, gpointer tap);
    void onEvent(GstEvent* event);
    void onFrame(GstBuffer* frame);
    bool waitsForTitle(GstBuffer* frame);
    void startFile();
    void reportMissingWriter(const QString& path);
    void finishFile();

    std::mutex m_lock;
    GstBusRef m_reports;
    std::optional<RecordingPlan> m_plan;
    GstCapsRef m_caps;
    QString m_title;     // the stream's current one
    QString m_fileTitle; // the one of the file being written
    std::unique_ptr<RecordingFile> m_file;
    std::vector<GstBufferRef> m_untitled;
    GstClockTime m_untitledNs = 0;
    std::vector<std::unique_ptr<RecordingFile>> m_finishing;
};

} // namespace wavelark
