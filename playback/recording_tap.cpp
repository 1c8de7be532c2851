/*
 * Cuts the playing stream into one file per title. Caps and tag events leave the latest form and
 * title in members, and each frame then decides whether to wait, open a new file or go on in the
 * current one. A file told to finish moves from m_file to m_finishing and stays there until its
 * bus message is handed to takeFileOf. One mutex guards all of this between the streaming thread
 * and the callers; the private helpers below onFrame expect it to be held already.
 */
#include "playback/recording_tap.h"

#include "playback/stream_title.h"

#include <QDir>
#include <algorithm>

namespace wavelark {

RecordingTap::RecordingTap(GstBusRef reports) : m_reports(std::move(reports)) {}

void RecordingTap::attach(GstElement* decoder)
{
    GstPad* input = gst_element_get_static_pad(decoder, "sink");
    if (!input)
        return;
    gst_pad_add_probe(input,
                      static_cast<GstPadProbeType>(GST_PAD_PROBE_TYPE_BUFFER |
                                                   GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
                      &RecordingTap::onData, this, nullptr);
    // The pad came with a reference of its own; the probe stays on the pad after it is released.
    gst_object_unref(input);
}

void RecordingTap::start(const RecordingPlan& plan)
{
    const std::lock_guard lock(m_lock);
    m_plan = plan;
}

void RecordingTap::stop()
{
    const std::lock_guard lock(m_lock);
    finishFile();
    m_plan.reset();
    // Frames still held for a first title are dropped, so a recording stopped during that wait
    // leaves no file.
    m_untitled.clear();
    m_untitledNs = 0;
}

void RecordingTap::stopCut()
{
    {
        // The scope ends before stop(), which locks the same non-recursive mutex.
        const std::lock_guard lock(m_lock);
        if (m_file)
            m_file->markCut();
        for (const std::unique_ptr<RecordingFile>& file : m_finishing)
            file->markCut();
    }
    stop();
}

bool RecordingTap::isRecording()
{
    const std::lock_guard lock(m_lock);
    return m_plan.has_value();
}

std::unique_ptr<RecordingFile> RecordingTap::takeFileOf(GstMessage* message)
{
    const std::lock_guard lock(m_lock);
    const auto isSource = [message](const std::unique_ptr<RecordingFile>& file) {
        // An error comes from an element inside the pipeline, the end from the pipeline itself;
        // this test accepts both.
        return gst_object_has_as_ancestor(GST_MESSAGE_SRC(message), GST_OBJECT(file->pipeline()));
    };
    // The current file can fail while frames still arrive. Moving it out leaves m_file null, so
    // the next frame opens another file if the plan still stands.
    if (m_file && isSource(m_file))
        return std::move(m_file);
    const auto found = std::find_if(m_finishing.begin(), m_finishing.end(), isSource);
    if (found == m_finishing.end())
        return nullptr;
    std::unique_ptr<RecordingFile> file = std::move(*found);
    m_finishing.erase(found);
    return file;
}

bool RecordingTap::hasFinishingFiles()
{
    const std::lock_guard lock(m_lock);
    return !m_finishing.empty();
}

// Runs on the streaming thread that feeds the decoder, for each of its frames and events.
GstPadProbeReturn RecordingTap::onData(GstPad*, GstPadProbeInfo* info, gpointer data)
{
    auto& tap = *static_cast<RecordingTap*>(data);
    if (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_BUFFER)
        tap.onFrame(GST_PAD_PROBE_INFO_BUFFER(info));
    else
        tap.onEvent(GST_PAD_PROBE_INFO_EVENT(info));
    return GST_PAD_PROBE_OK;
}

// A new stream (a reconnect, another station) announces its title anew; until it does, the
// recording goes on in the file it writes.
void RecordingTap::onEvent(GstEvent* event)
{
    const std::lock_guard lock(m_lock);
    switch (GST_EVENT_TYPE(event)) {
    case GST_EVENT_STREAM_START:
        m_title.clear();
        break;
    case GST_EVENT_CAPS: {
        GstCaps* caps = nullptr;
        gst_event_parse_caps(event, &caps);
        // The event lends its caps, so a reference is added to keep them past the event.
        m_caps = GstCapsRef(caps, RefMode::AddRef);
        break;
    }
    case GST_EVENT_TAG: {
        GstTagList* tags = nullptr;
        gst_event_parse_tag(event, &tags);
        // Tags without a title, such as a bitrate, leave the current one in place.
        if (const QString title = streamTitle(tags); !title.isEmpty())
            m_title = title;
        break;
    }
    default:
        break;
    }
}

void RecordingTap::onFrame(GstBuffer* frame)
{
    const std::lock_guard lock(m_lock);
    if (!m_plan || !m_caps || waitsForTitle(frame))
        return;
    // An empty title never splits a file, so a reconnect that announces the same title again
    // carries on in the same one.
    if (!m_file || (!m_title.isEmpty() && m_title != m_fileTitle)) {
        finishFile();
        startFile();
    }
    if (m_file)
        m_file->write(frame);
}

bool RecordingTap::waitsForTitle(GstBuffer* frame)
{
    // With frames of 20 ms, 250 are held; the next finds 5 s gathered and opens a file without a
    // title. Frames of unknown length are held but do not advance the count.
    if (m_file || !m_title.isEmpty() || m_untitledNs >= UntitledWaitNs)
        return false;
    m_untitled.emplace_back(frame, RefMode::AddRef);
    if (GST_BUFFER_DURATION_IS_VALID(frame))
        m_untitledNs += GST_BUFFER_DURATION(frame);
    return true;
}

// The folder is made here: a folder that cannot be, as a file that cannot be opened, ends the
// recording through the file pipeline's error.
void RecordingTap::startFile()
{
    const QDateTime now = QDateTime::currentDateTime();
    QDir().mkpath(m_plan->folder);
    const QString path = QDir(m_plan->folder)
                             .filePath(m_plan->fileName(m_title, now) + QLatin1Char('.') +
                                       RecordingFile::extensionFor(m_caps.get()));
    m_fileTitle = m_title;
    m_file = RecordingFile::open(m_caps.get(), path, {m_title, m_plan->station}, m_reports.get());
    if (!m_file) {
        reportMissingWriter(path);
        return;
    }
    // The held frames go in before the one that opened the file, which onFrame writes on return.
    for (const GstBufferRef& frame : m_untitled)
        m_file->write(frame.get());
    m_untitled.clear();
    m_untitledNs = 0;
}

// A plugin of the file's form is missing: the recording ends as for a file that cannot be
// written.
void RecordingTap::reportMissingWriter(const QString& path)
{
    // Without a plan onFrame returns early, so the error is posted once and not for every later
    // frame.
    m_plan.reset();
    GError* error = g_error_new_literal(GST_CORE_ERROR, GST_CORE_ERROR_MISSING_PLUGIN,
                                        "No writer for this stream's form");
    gst_bus_post(m_reports.get(), gst_message_new_error(nullptr, error, path.toUtf8().constData()));
    g_error_free(error);
}

void RecordingTap::finishFile()
{
    if (m_file) {
        // finish() only signals the end. The object must live on, since its destructor stops the
        // pipeline and would lose what is still unwritten.
        m_file->finish();
        m_finishing.push_back(std::move(m_file));
    }
}

} // namespace wavelark
