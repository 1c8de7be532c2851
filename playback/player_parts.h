#pragma once

#include "playback/stream_failure.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace wavelark {

// What the pipeline tells the playback policy.
struct EngineEvent
{
    enum class Kind { Buffering, Playing, Title, Ended, Failed };

    static EngineEvent buffering(int percent) { return {Kind::Buffering, percent, {}, {}}; }
    static EngineEvent playing() { return {Kind::Playing, 0, {}, {}}; }
    static EngineEvent title(const QString& title) { return {Kind::Title, 0, title, {}}; }
    static EngineEvent ended() { return {Kind::Ended, 0, {}, {}}; }
    static EngineEvent failed(const StreamFailure& failure)
    {
        return {Kind::Failed, 0, {}, failure};
    }

    Kind kind;
    int percent;           // Buffering
    QString text;          // Title: the stream's current title, "Artist - Title" when split
    StreamFailure failure; // Failed
};

// The start of a document, or why it could not be had.
struct FetchResult
{
    bool ok = false;
    QByteArray content;
    StreamFailure failure;
    QUrl url; // where the content came from, after any redirect
};

// The parts that the player's state machine drives. Each reports back on the machine's thread,
// and a part that was stopped or cancelled reports nothing more of what it did before.

// Plays one stream at a time.
class StreamEngine
{
public:
    virtual ~StreamEngine() = default;
    // Whether it has a source for the address's scheme at all.
    virtual bool canOpen(const QUrl& url) const = 0;
    // Ends the stream it plays, if any, and starts this one.
    virtual void start(const QUrl& url) = 0;
    virtual void stop() = 0;
    // Linear gain 0..1, for this stream and every later one.
    virtual void setLoudness(double gain) = 0;
};

// Fetches the start of a playlist; the scheme is one the engine can open.
class PlaylistSource
{
public:
    virtual ~PlaylistSource() = default;
    virtual void start(const QUrl& url) = 0;
    virtual void cancel() = 0;
};

// Finds out why a server gave no answer.
class FailureProbe
{
public:
    virtual ~FailureProbe() = default;
    virtual void start(const QUrl& url) = 0;
    virtual void cancel() = 0;
};

// A one-shot timer; started again, it counts from then.
class StageTimer
{
public:
    virtual ~StageTimer() = default;
    virtual void start(int ms) = 0;
    virtual void stop() = 0;
};

} // namespace wavelark
