#pragma once

#include "mpris/track_metadata.h"
#include "radio/media_player.h"

#include <QDBusConnection>
#include <QObject>
#include <functional>

namespace wavelark {

class RadioCore;

// What the desktop may ask of the program as a whole; the window's owner supplies them.
struct MprisActions
{
    std::function<void()> raise;
    std::function<void()> quit;
};

// The player's state as MPRIS clients see it.
struct PlayerView
{
    PlayerState state = PlayerState::Idle;
    NowPlaying track;
    int volumePosition = 0;
    bool canGoNext = false;

    QString playbackStatus() const;
    double volume() const { return volumePosition / 10.0; }
};

// The program as a media player on the session bus (MPRIS): it follows the radio core's
// signals, tells clients of each change once, and hands their commands to the core's
// operations. Without a session bus it does nothing.
class MprisService : public QObject
{
    Q_OBJECT

public:
    static const QString ObjectPath;

    MprisService(RadioCore& radio, MprisActions actions,
                 QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    ~MprisService() override;

    // The well-known name owned on the bus; empty without a bus.
    const QString& busName() const { return m_busName; }

    PlayerView view() const;
    void play();
    void stop();
    void playPause();
    // Tunes the neighbouring row of the station list: 1 the next, -1 the previous.
    void step(int direction);
    void setVolume(double volume);
    void raise();
    void quit();

private:
    bool publish();
    void followRadio();
    void scheduleAnnouncement();
    void announceChanges();

    RadioCore& m_radio;
    MprisActions m_actions;
    QDBusConnection m_bus;
    QString m_busName;
    PlayerView m_announced;
    bool m_announcementPending = false;
};

} // namespace wavelark
