/*
 * Gives playback tests a sound path they can measure: a null sink is loaded with pactl, the
 * player's sound goes into it, parec writes its monitor to a raw file, and levels are computed
 * from that file. PULSE_SINK ties the parts together, so a NullSink has to exist before the player
 * opens its stream and has to outlive recordings of it. MonitorRecording turns the file into one
 * level per window, and the free functions below it judge ranges of those windows between two
 * marks. The rest watches player status, hides sound outputs through process-wide state that its
 * destructor restores, and counts live GStreamer objects.
 */
#include "tests/playback/sound_fixtures.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <gst/gst.h>
#include <stdexcept>

namespace wavelark::test {

namespace {

constexpr int Rate = 44100;
constexpr int Channels = 2;
// Counts the samples of both channels together: 44100 * 2 * 10 / 1000 = 882 per window.
// Multiplying first keeps the division exact.
constexpr int SamplesPerWindow = Rate * Channels * MonitorRecording::WindowMs / 1000;

// Tools report in the C locale, so that their words parse the same everywhere.
QString runTool(const QString& program, const QStringList& arguments, QByteArray* errors = nullptr)
{
    QProcess process;
    // Starting from the system environment keeps PULSE_SERVER, so the tools talk to the same
    // server as the test.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted())
        throw std::runtime_error(("cannot start " + program).toStdString());
    // Running over 30 seconds and a non-zero exit code both throw, so callers can parse the output
    // without checking for failure.
    if (!process.waitForFinished(30'000) || process.exitCode() != 0)
        throw std::runtime_error(
            (program + " failed: " + process.readAllStandardError()).toStdString());
    // Some tools put their result on standard error even when they succeed, as sox does with its
    // stat report; `errors` hands that to the caller.
    if (errors)
        *errors = process.readAllStandardError();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

// The scheme and the --tls flag are chosen from the same argument, so the addresses url() gives
// match what the server speaks.
StreamServer::StreamServer(Transport transport)
    : m_scheme(transport == Transport::Http ? QStringLiteral("http") : QStringLiteral("https")),
      m_server(QStringLiteral("stream_server.py"),
               transport == Transport::Http ? QStringList() : QStringList{QStringLiteral("--tls")})
{
}

QString StreamServer::url(const QString& path) const
{
    return m_server.address(path, m_scheme);
}

// The format here, 16-bit little-endian stereo at 44100 Hz, is repeated in Rate, Channels, the
// qint16 reads and sox's arguments; a change to one needs a change to all.
QStringList recorderArguments(const QString& sinkName)
{
    return {QStringLiteral("--device=") + sinkName + QStringLiteral(".monitor"),
            QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
            QStringLiteral("--channels=2"), QStringLiteral("--latency-msec=20")};
}

// The process id in the name keeps test processes running at once on one server from sharing a
// sink.
NullSink::NullSink(Start start)
    : m_name(QStringLiteral("wavelark_test_%1").arg(QCoreApplication::applicationPid()))
{
    // pactl prints the index of the module it loaded; the destructor needs it to unload exactly
    // this one.
    m_module = runTool(QStringLiteral("pactl"),
                       {QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                        QStringLiteral("sink_name=") + m_name, QStringLiteral("rate=44100"),
                        QStringLiteral("channels=2")});
    // libpulse reads PULSE_SINK from the environment for streams that name no sink, so only
    // streams opened after this line are led here.
    qputenv("PULSE_SINK", m_name.toUtf8());
    if (start == Start::Ready)
        keepMonitorResponsive();
}

// A new null sink renders its first two seconds in one block, so its monitor stays mute that
// long. A reader asking for low latency, kept for the sink's life, shortens the blocks after
// the first; the sink is ready once that reader has had data.
void NullSink::keepMonitorResponsive()
{
    const QString recording = m_folder.filePath(QStringLiteral("keeper.raw"));
    m_keeper.setStandardOutputFile(recording);
    m_keeper.start(QStringLiteral("parec"), recorderArguments(m_name));
    // QFileInfo caches what it read, so each look makes a new one; a kept object could go on
    // reporting size 0.
    if (!QTest::qWaitFor([&] { return QFileInfo(recording).size() > 0; }, 10'000))
        throw std::runtime_error("the null sink's monitor gives no data");
}

NullSink::~NullSink()
{
    // The reader is stopped before its sink is unloaded. With Start::Fresh it never ran, and both
    // calls then return at once.
    m_keeper.terminate();
    m_keeper.waitForFinished();
    qunsetenv("PULSE_SINK");
    // Unlike runTool(), execute() reports failure by its return value; an exception leaving a
    // destructor would end the process.
    QProcess::execute(QStringLiteral("pactl"), {QStringLiteral("unload-module"), m_module});
}

// parec loses what it holds for a pipe when it is stopped, so it records into a file.
double NullSink::recordRms(int ms) const
{
    const QString recording = m_folder.filePath(QStringLiteral("monitor.raw"));
    QProcess recorder;
    recorder.setStandardOutputFile(recording);
    recorder.start(QStringLiteral("parec"), recorderArguments(m_name));
    if (!recorder.waitForStarted())
        throw std::runtime_error("cannot start parec");
    // qWait keeps the event loop turning, so a player in this thread goes on working while it is
    // recorded.
    QTest::qWait(ms);
    recorder.terminate();
    recorder.waitForFinished();
    // An empty file means that parec failed, which must not be mistaken for silence: a silent sink
    // still yields samples, all of them zero.
    if (QFileInfo(recording).size() == 0)
        throw std::runtime_error("parec recorded nothing: " +
                                 recorder.readAllStandardError().toStdString());

    QByteArray report;
    runTool(QStringLiteral("sox"),
            {QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-r"),
             QStringLiteral("44100"), QStringLiteral("-e"), QStringLiteral("signed"),
             QStringLiteral("-b"), QStringLiteral("16"), QStringLiteral("-c"), QStringLiteral("2"),
             recording, QStringLiteral("-n"), QStringLiteral("stat")},
            &report);
    // Matches a line such as "RMS     amplitude:     0.250000" and captures 0.250000. The decimal
    // point is certain because runTool() sets the C locale.
    static const QRegularExpression rms(QStringLiteral("RMS\\s+amplitude:\\s+([0-9.]+)"));
    const auto match = rms.match(QString::fromUtf8(report));
    if (!match.hasMatch())
        throw std::runtime_error(("no RMS in sox's report: " + report).toStdString());
    return match.captured(1).toDouble();
}

MonitorRecording::MonitorRecording(const NullSink& sink)
    : m_file(m_folder.filePath(QStringLiteral("marked.raw")))
{
    m_recorder.setStandardOutputFile(m_file);
    m_recorder.start(QStringLiteral("parec"), recorderArguments(sink.name()));
    // Returning only after the first data has arrived means that a mark taken next refers to a
    // recording already under way.
    if (!QTest::qWaitFor([&] { return QFileInfo(m_file).size() > 0; }, 10'000))
        throw std::runtime_error("the monitor recording gets no data");
}

MonitorRecording::~MonitorRecording()
{
    m_recorder.terminate();
    m_recorder.waitForFinished();
}

// Counts whole windows on disk: one second is 176400 bytes, or 88200 samples, which gives mark
// 100. Sound parec has not yet written is not counted, so a mark can lie slightly early.
int MonitorRecording::mark() const
{
    return static_cast<int>(QFileInfo(m_file).size() / sizeof(qint16) / SamplesPerWindow);
}

std::vector<double> MonitorRecording::stop()
{
    m_recorder.terminate();
    // The file is read only after parec has exited, since it may still write its last samples
    // while ending.
    m_recorder.waitForFinished();
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the monitor recording");
    const QByteArray bytes = file.readAll();
    std::vector<qint16> samples(bytes.size() / sizeof(qint16));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(qint16));
    std::vector<double> levels;
    // A last window that is not full is dropped: 2000 samples give two levels and leave 236
    // unused.
    for (size_t start = 0; start + SamplesPerWindow <= samples.size(); start += SamplesPerWindow) {
        double sum = 0;
        for (size_t i = start; i < start + SamplesPerWindow; ++i)
            sum += double(samples[i]) * samples[i];
        // Dividing by 32768 puts the level on sox's scale of 0 to 1, so a steady sample of 16384
        // gives 0.5 and thresholds suit recordRms() too.
        levels.push_back(std::sqrt(sum / SamplesPerWindow) / 32768);
    }
    return levels;
}

int msUntilSettled(const std::vector<double>& levels, int from, int to,
                   const std::function<bool(double)>& heard)
{
    const int end = std::min(to, static_cast<int>(levels.size()));
    // Walks back from the end to the last failing window. With from 10, to 20 and window 12 the
    // last to fail, settled stops at 13 and the result is 30 ms. An empty range gives -1, like a
    // failing last window.
    int settled = end;
    while (settled > from && heard(levels[settled - 1]))
        --settled;
    return settled == end ? -1 : (settled - from) * MonitorRecording::WindowMs;
}

int longestGapMs(const std::vector<double>& levels, int from, int to,
                 const std::function<bool(double)>& heard)
{
    int longest = 0;
    int run = 0;
    for (int i = from; i < std::min(to, static_cast<int>(levels.size())); ++i) {
        // A heard window resets the run, so separate gaps are not added up: failing runs of 2 and
        // 5 windows give 50 ms.
        run = heard(levels[i]) ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest * MonitorRecording::WindowMs;
}

int mostBufferedByServerMs(int samples)
{
    static const QRegularExpression buffered(QStringLiteral("Buffer Latency: (\\d+) usec"));
    const QString ownProcess =
        QStringLiteral("application.process.id = \"%1\"").arg(QCoreApplication::applicationPid());
    // Stays -1 when no look finds a stream of this process with a latency, which differs from a
    // stream that holds 0 ms.
    int most = -1;
    for (int i = 0; i < samples; ++i) {
        const QString inputs = runTool(QStringLiteral("pactl"),
                                       {QStringLiteral("list"), QStringLiteral("sink-inputs")});
        // Splitting at each input's heading keeps a latency together with the process id of its
        // own stream, so other programs' streams are left out.
        for (const QString& input : inputs.split(QStringLiteral("Sink Input #"))) {
            const auto match = buffered.match(input);
            if (input.contains(ownProcess) && match.hasMatch())
                most = std::max(most, match.captured(1).toInt() / 1000);
        }
        QTest::qWait(100);
    }
    return most;
}

bool soundServerGiven()
{
    return !qEnvironmentVariableIsEmpty("PULSE_SERVER");
}

bool soundServerIsPipeWire()
{
    return runTool(QStringLiteral("pactl"), {QStringLiteral("info")})
        .contains(QStringLiteral("on PipeWire"));
}

bool waitForStatus(const MediaPlayer& player, const std::function<bool(const QString&)>& accept,
                   int ms)
{
    // The status is read afresh on each turn of the loop, so a status that comes and goes between
    // two looks can be missed; StatusLog catches those.
    return QTest::qWaitFor([&] { return accept(player.status()); }, ms);
}

bool waitForStatus(const MediaPlayer& player, const QString& status, int ms)
{
    return waitForStatus(
        player, [&](const QString& text) { return text == status; }, ms);
}

StatusLog::StatusLog(const MediaPlayer& player) : m_texts{player.status()}
{
    // With m_context as the receiver, the connection ends with the log, and a player that outlives
    // it does not call into a destroyed object.
    QObject::connect(&player, &MediaPlayer::statusChanged, &m_context,
                     [this](const QString& status) {
                         // Only a repeat in direct succession is dropped: A, A, B, A is kept as A,
                         // B, A. The list starts with one text, so last() has something to return.
                         if (m_texts.last() != status)
                             m_texts.append(status);
                     });
}

StatusLog::~StatusLog() = default;

NoSoundOutput::NoSoundOutput() : m_server(qgetenv("PULSE_SERVER"))
{
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
    GList* sinks = gst_element_factory_list_get_elements(
        GST_ELEMENT_FACTORY_TYPE_SINK | GST_ELEMENT_FACTORY_TYPE_MEDIA_AUDIO, GST_RANK_NONE);
    for (GList* item = sinks; item; item = item->next) {
        auto* feature = GST_PLUGIN_FEATURE(item->data);
        if (g_strcmp0(gst_plugin_feature_get_name(feature), "pulsesink") == 0)
            continue;
        // The list's own references go when it is freed below, so each saved feature takes one of
        // its own, given back by the destructor.
        m_ranks.emplace_back(GST_PLUGIN_FEATURE(gst_object_ref(feature)),
                             gst_plugin_feature_get_rank(feature));
        gst_plugin_feature_set_rank(feature, GST_RANK_NONE);
    }
    gst_plugin_feature_list_free(sinks);
}

NoSoundOutput::~NoSoundOutput()
{
    for (const auto& [feature, rank] : m_ranks) {
        gst_plugin_feature_set_rank(feature, rank);
        gst_object_unref(feature);
    }
    // Setting an empty value is not the same as having no variable, so an absent PULSE_SERVER is
    // removed again.
    if (m_server.isEmpty())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", m_server);
}

GstTracer* leaksTracer()
{
    GstTracer* found = nullptr;
    GList* tracers = gst_tracing_get_active_tracers();
    for (GList* item = tracers; item; item = item->next) {
        // Freeing the list drops a reference to every tracer, so the one returned takes its own
        // first.
        if (!found && g_strcmp0(G_OBJECT_TYPE_NAME(item->data), "GstLeaksTracer") == 0)
            found = GST_TRACER(gst_object_ref(item->data));
    }
    g_list_free_full(tracers, gst_object_unref);
    return found;
}

int liveObjects(GstTracer* tracer, GType type)
{
    GstStructure* live = nullptr;
    g_signal_emit_by_name(tracer, "get-live-objects", &live);
    const GValue* list = gst_structure_get_value(live, "live-objects-list");
    int count = 0;
    for (guint i = 0; i < gst_value_list_get_size(list); ++i) {
        const GstStructure* entry = gst_value_get_structure(gst_value_list_get_value(list, i));
        const GValue* object = gst_structure_get_value(entry, "object");
        // The list owns the references it took; this gives them back before it drops them.
        if (G_VALUE_HOLDS_OBJECT(object))
            g_object_ref(g_value_get_object(object));
        else if (G_VALUE_HOLDS_BOXED(object))
            gst_mini_object_ref(GST_MINI_OBJECT_CAST(g_value_get_boxed(object)));
        // Subclasses of the type count too. Boxed entries such as buffers and caps are not
        // GObjects and are never counted.
        if (G_VALUE_HOLDS_OBJECT(object) &&
            G_TYPE_CHECK_INSTANCE_TYPE(g_value_get_object(object), type))
            ++count;
    }
    gst_structure_free(live);
    return count;
}

} // namespace wavelark::test
