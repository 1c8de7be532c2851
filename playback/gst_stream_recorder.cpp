#include "playback/gst_stream_recorder.h"

#include "playback/gst_setup.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

namespace wavelark {

namespace {

Q_LOGGING_CATEGORY(recordingLog, "wavelark.recording", QtWarningMsg)

// How long the end waits for a file to write what it was given: its last block and the
// muxer's last page.
constexpr GstClockTime FinishWaitNs = 3 * GST_SECOND;

GstBusRef makeBus()
{
    ensureGstreamer();
    return GstBusRef(gst_bus_new(), RefMode::Adopt);
}

} // namespace

GstStreamRecorder::GstStreamRecorder(QObject* parent)
    : StreamRecorder(parent), m_reports(makeBus()),
      m_tap(std::make_shared<RecordingTap>(m_reports)),
      m_watch(
          std::make_unique<BusWatch>(m_reports, [this](GstMessage* message) { onReport(message); }))
{
}

GstStreamRecorder::~GstStreamRecorder()
{
    m_tap->stop();
    m_watch.reset();
    waitForFinishingFiles();
}

void GstStreamRecorder::start(const RecordingPlan& plan)
{
    qCDebug(recordingLog) << "recording" << plan.station << "into" << plan.folder;
    m_tap->start(plan);
}

void GstStreamRecorder::stop()
{
    m_tap->stop();
}

bool GstStreamRecorder::isRecording() const
{
    return m_tap->isRecording();
}

// A file that ended is closed; one that failed ends the recording, and the files before it
// stay as they were written.
void GstStreamRecorder::onReport(GstMessage* message)
{
    const std::unique_ptr<RecordingFile> file = m_tap->takeFileOf(message);
    if (GST_MESSAGE_TYPE(message) != GST_MESSAGE_ERROR) {
        if (!file)
            return;
        qCDebug(recordingLog) << "written" << file->path();
        // A song begun just before a stop holds a tag and no sound, which nothing plays; one
        // cut short by a failure may hold too little to be told from noise.
        if (!file->holdsSound())
            discard(*file);
        else if (file->isCut())
            discardUnwritten(*file);
        return;
    }
    GError* rawError = nullptr;
    gchar* rawDebug = nullptr;
    gst_message_parse_error(message, &rawError, &rawDebug);
    const GErrorPtr error(rawError);
    const GCharPtr debug(rawDebug);
    const QString path = file ? file->path() : QString::fromUtf8(debug.get());
    if (file)
        discardUnwritten(*file);
    qCWarning(recordingLog) << "recording ended at" << path << ":" << error->message;
    const bool wasRecording = m_tap->isRecording();
    m_tap->stopCut();
    if (wasRecording)
        emit failed(path, QString::fromUtf8(error->message));
}

// A file that failed before its first block reached the disk holds nothing that plays.
void GstStreamRecorder::discardUnwritten(RecordingFile& file)
{
    if (QFileInfo(file.path()).size() < RecordingFile::WriteBlockBytes)
        discard(file);
    else
        file.close();
}

void GstStreamRecorder::discard(RecordingFile& file)
{
    file.close();
    QFile::remove(file.path());
}

// Runs at the end only: nothing else reads the bus then.
void GstStreamRecorder::waitForFinishingFiles()
{
    while (m_tap->hasFinishingFiles()) {
        const GstMessageRef message(
            gst_bus_timed_pop_filtered(
                m_reports.get(), FinishWaitNs,
                static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR)),
            RefMode::Adopt);
        if (!message)
            break;
        m_tap->takeFileOf(message.get());
    }
}

} // namespace wavelark
