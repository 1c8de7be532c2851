#pragma once

#include "radio/media_player.h"
#include "tests/support/python_server.h"
#include "tests/support/temp_folder.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <gst/gst.h>
#include <vector>

namespace wavelark::test {

// tests/tools/stream_server.py on a free port of 127.0.0.1, for as long as the object lives;
// over TLS with a certificate nobody trusts when asked.
class StreamServer
{
public:
    enum class Transport { Http, UntrustedTls };

    explicit StreamServer(Transport transport = Transport::Http);

    QString url(const QString& path) const;

private:
    QString m_scheme;
    PythonServer m_server;
};

// A null sink of the test's own on the running PulseAudio server, made the default for the
// streams this process opens, and a recorder of what reaches it. A fresh one is left as PulseAudio
// loads it, slow to take its first data, as a program started on a new sink finds it.
class NullSink
{
public:
    enum class Start { Ready, Fresh };

    explicit NullSink(Start start = Start::Ready);
    ~NullSink();

    // Records the sink's monitor for `ms` while the event loop runs; sox's RMS amplitude of it.
    double recordRms(int ms) const;
    const QString& name() const { return m_name; }

private:
    void keepMonitorResponsive();

    QString m_name;
    QString m_module;
    TempFolder m_folder;
    QProcess m_keeper;
};

// Records a sink's monitor from its creation on. Marks tell where in the recording something
// was done, so that what was heard after it can be told apart from what came before.
class MonitorRecording
{
public:
    static constexpr int WindowMs = 10;

    explicit MonitorRecording(const NullSink& sink);
    ~MonitorRecording();

    // The recording's length so far, in windows.
    int mark() const;
    // Ends the recording: the RMS amplitude of each window of it.
    std::vector<double> stop();

private:
    TempFolder m_folder;
    QString m_file;
    QProcess m_recorder;
};

// The milliseconds after `from` from which on every window up to `to` passes `heard`, or -1 when
// the last one fails.
int msUntilSettled(const std::vector<double>& levels, int from, int to,
                   const std::function<bool(double)>& heard);

// The longest run of windows from `from` to `to` that fail `heard`, in milliseconds.
int longestGapMs(const std::vector<double>& levels, int from, int to,
                 const std::function<bool(double)>& heard);

// The most sound, in milliseconds, that the sound server held at once for this process's
// streams over `samples` looks, 100 ms apart, while the event loop runs.
int mostBufferedByServerMs(int samples);

// The sound-server tests run only where a PulseAudio server is given.
bool soundServerGiven();
// PipeWire's PulseAudio server reports no buffer of its streams.
bool soundServerIsPipeWire();

// Runs the event loop until the player's status satisfies `accept` or `ms` have passed.
bool waitForStatus(const MediaPlayer& player, const std::function<bool(const QString&)>& accept,
                   int ms = 20'000);
bool waitForStatus(const MediaPlayer& player, const QString& status, int ms = 20'000);

// Every status text the player tells of, from the one it has at the start; a repeat is kept once.
class StatusLog
{
public:
    explicit StatusLog(const MediaPlayer& player);
    ~StatusLog();
    const QStringList& texts() const { return m_texts; }

private:
    QObject m_context;
    QStringList m_texts;
};

// As on a machine without a sound card: no sound server answers and every audio sink but
// PulseAudio's is ruled out, so autoaudiosink falls back to its silent sink. Undone when it goes.
class NoSoundOutput
{
public:
    NoSoundOutput();
    ~NoSoundOutput();
    NoSoundOutput(const NoSoundOutput&) = delete;
    NoSoundOutput& operator=(const NoSoundOutput&) = delete;

private:
    QByteArray m_server;
    std::vector<std::pair<GstPluginFeature*, guint>> m_ranks;
};

// GStreamer's leaks tracer, when GST_TRACERS had it at GStreamer's start; a reference to unref.
GstTracer* leaksTracer();
// The objects of the type made since GStreamer started that are still alive. The tracer lists
// every live object without taking a reference of its own: call it only when none may go
// meanwhile.
int liveObjects(GstTracer* tracer, GType type);

} // namespace wavelark::test
