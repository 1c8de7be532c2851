#pragma once

#include "radio/stream_recorder.h"

#include <QObject>
#include <QString>

namespace wavelark {

// Where a media player is with the stream at its address.
enum class PlayerState {
    Idle,               // no address given yet
    FetchingPlaylist,   // reading a playlist for the stream it lists
    Connecting,         // waiting for a stream's first data
    Buffering,          // filling its buffer before the sound starts, or again after a stall
    Playing,            // the sound is heard
    WaitingToReconnect, // a stream that played dropped; a new connection follows a pause
    Probing,            // it gave up and asks the server why, for the status text
    Failed,             // it gave up on the address
    Stopped,            // stopped by a stop
};

// At a stream: connecting, buffering, playing, or waiting to connect again.
constexpr bool isActiveState(PlayerState state)
{
    return state == PlayerState::FetchingPlaylist || state == PlayerState::Connecting ||
           state == PlayerState::Buffering || state == PlayerState::Playing ||
           state == PlayerState::WaitingToReconnect;
}

// An address that every media player of the program understands: a steady tone it makes
// itself, for an alarm that has to sound when no station does. It plays, stops and follows the
// volume as a stream does.
inline const QString ToneScheme = QStringLiteral("wavelark-tone");
inline const QString ToneAddress = ToneScheme + QStringLiteral(":alarm");

// What the program asks of a media player, and nothing more. It tells of a change of its state,
// status text or address on the thread that made it, so nobody needs to poll it.
class MediaPlayer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Opens that stream in place of the current one and starts it (automatic start is on).
    // An empty address is passed on unchanged.
    virtual void setUrl(const QString& url) = 0;
    // The address as given, still set after a stop.
    virtual QString url() const = 0;
    virtual PlayerState state() const = 0;
    // A short readable state text; empty only before any address was given.
    virtual QString status() const = 0;
    // The title the stream announces for what it plays now; empty when it announces none.
    virtual QString streamTitle() const = 0;
    // Plays the stream whose address is set; nothing while it is at the stream already.
    virtual void play() = 0;
    // Stops playing; the address stays set.
    virtual void stop() = 0;
    // 0..100; takes effect at once and holds for later streams.
    virtual void setVolume(int volume) = 0;

    // What keeps what it plays as files; none for a player that cannot record.
    virtual StreamRecorder* recorder() { return nullptr; }
    // False before the first play, after a stop, and once it has given up on the address.
    bool isActive() const { return isActiveState(state()); }

signals:
    void stateChanged(PlayerState state);
    void statusChanged(const QString& status);
    void urlChanged(const QString& url);
    void streamTitleChanged(const QString& title);
};

} // namespace wavelark
