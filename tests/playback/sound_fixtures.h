#pragma once

#include "playback/media_player.h"
#include "tests/support/temp_folder.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace wavelark::test {

// tests/tools/stream_server.py on a free port of 127.0.0.1, for as long as the object lives;
// over TLS with a certificate nobody trusts when asked.
class StreamServer
{
public:
    enum class Transport { Http, UntrustedTls };

    explicit StreamServer(Transport transport = Transport::Http);
    ~StreamServer();

    QString url(const QString& path) const;

private:
    QProcess m_process;
    QString m_scheme;
    int m_port = 0;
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

private:
    void keepMonitorResponsive();

    QString m_name;
    QString m_module;
    TempFolder m_folder;
    QProcess m_keeper;
};

// The sound-server tests run only where a PulseAudio server is given.
bool soundServerGiven();

// Runs the event loop until the player's status satisfies `accept` or `ms` have passed.
bool waitForStatus(const MediaPlayer& player, const std::function<bool(const QString&)>& accept,
                   int ms = 20'000);
bool waitForStatus(const MediaPlayer& player, const QString& status, int ms = 20'000);

// Polls the status every 10 ms, as the main window does, and keeps each new text.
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

} // namespace wavelark::test
