#pragma once

#include "playback/gst_handles.h"

#include <QString>
#include <memory>
#include <optional>

namespace wavelark {

// The tags of a song's file.
struct SongTags
{
    QString title; // as the stream announced it
    QString station;
};

// One song's file: the stream's frames as they came from its parser or demuxer, kept in the
// container of their codec, tagged. A small pipeline of its own (appsrc, the codec's tagger or
// muxer, filesink) writes it on its own thread, in blocks; nothing is decoded or encoded for the
// forms that can be kept as they are. Its bus reports to the bus given, where the recorder reads
// its end and its errors.
class RecordingFile
{
public:
    // The sink writes in blocks of this much.
    static constexpr int WriteBlockBytes = 64 * 1024;

    // The file's extension for the stream's caps.
    static QString extensionFor(const GstCaps* caps);

    // Starts the file's pipeline; nothing for caps that no pipeline can be made for.
    static std::unique_ptr<RecordingFile> open(const GstCaps* caps, const QString& path,
                                               const SongTags& tags, GstBus* reports);
    ~RecordingFile();
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;

    const QString& path() const { return m_path; }
    GstElement* pipeline() const { return m_pipeline.get(); }
    // Takes a frame of the stream; header packets the file began with already are passed over.
    void write(GstBuffer* frame);
    // No more frames: the muxer writes what it holds and the pipeline reports its end.
    void finish();
    // Ends the pipeline; after its end was reported, or to give it up.
    void close();
    // Whether a frame of sound (not only headers) was handed to the file.
    bool holdsSound() const { return m_holdsSound; }
    // The recording failed while this file was open: it ends early, perhaps with nothing of use.
    void markCut() { m_cut = true; }
    bool isCut() const { return m_cut; }

private:
    RecordingFile(GstElementRef pipeline, const QString& path);
    void setCaps(const GstCaps* caps, GstBufferList* headers);
    void writeHeaders(GstBufferList* headers);
    void push(GstBuffer* buffer);
    void pushBatch();

    GstElementRef m_pipeline;
    GstElementRef m_source;
    QString m_path;
    // Frames are handed on in batches of about this much sound, or of this many frames where
    // they tell no length.
    static constexpr GstClockTime BatchNs = GST_SECOND / 2;
    static constexpr guint BatchFrames = 64;

    GstClockTime m_written = 0; // of sound, from the file's start
    GstBufferListRef m_batch{gst_buffer_list_new(), RefMode::Adopt};
    GstClockTime m_batchStart = 0;
    std::optional<guint64> m_opusPreSkip; // for an Opus file, whose granules are written here
    bool m_headersWritten = false;
    bool m_holdsSound = false;
    bool m_cut = false;
};

} // namespace wavelark
