#pragma once

#include <QObject>
#include <QString>

namespace wavelark {

// What the program asks of a media player, and nothing more. It tells of a change of its status
// text, its address or whether it is active on the thread that made it, so nobody needs to poll
// it.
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
    // A short readable state text; empty only before any address was given.
    virtual QString status() const = 0;
    // The title the stream announces for what it plays now; empty when it announces none.
    virtual QString streamTitle() const = 0;
    // Whether it is at a stream: connecting, buffering, playing, or waiting to connect again.
    // False before the first play, after a stop, and once it has given up on the address.
    virtual bool isActive() const = 0;
    // Plays the stream whose address is set.
    virtual void play() = 0;
    // Stops playing; the address stays set.
    virtual void stop() = 0;
    // 0..100; takes effect at once and holds for later streams.
    virtual void setVolume(int volume) = 0;

signals:
    void statusChanged(const QString& status);
    void urlChanged(const QString& url);
    void streamTitleChanged(const QString& title);
    void activeChanged(bool active);
};

} // namespace wavelark
