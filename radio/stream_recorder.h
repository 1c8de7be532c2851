#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>

namespace wavelark {

// Where a recording goes and what its files are called.
struct RecordingPlan
{
    QString folder; // made when the first file starts
    QString station;
    // The name of a song's file without its extension, for the song's title (empty where the
    // stream announces none) and its start. Called on a thread of the player's.
    std::function<QString(const QString& title, const QDateTime& start)> fileName;
};

// Keeps what the player plays as files, a new one at each new title of the stream. It records
// what plays: from a stop or a tune on, it records the next stream too until it is stopped.
class StreamRecorder : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void start(const RecordingPlan& plan) = 0;
    // Ends the file being written; every file is complete once the recorder is gone.
    virtual void stop() = 0;
    virtual bool isRecording() const = 0;

signals:
    // The recording ended on its own: that file could not be written, for that reason. The
    // files before it are whole.
    void failed(const QString& file, const QString& reason);
};

} // namespace wavelark
