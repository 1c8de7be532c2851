#pragma once

#include "messenger/now_playing_message.h"

#include <QObject>
#include <QThread>
#include <optional>

namespace wavelark {

class RadioCore;

// Tells the messenger what plays, as the user's now-playing music. Sending waits for each
// receiver (up to the bridge's bound), so it runs on a thread of its own, one message after the
// other in the order of the calls: a receiver that hangs never freezes the window.
// Made before the first window, it announces the program; finish() withdraws that at the end.
class MessengerNotifier : public QObject
{
    Q_OBJECT

public:
    MessengerNotifier();
    ~MessengerNotifier() override;

    // Follows what the radio tells the messenger, from its present state on.
    void follow(const RadioCore& radio);

    void PublishNowPlaying(const QString& first, const QString& second, const QString& third);
    void ClearNowPlaying();
    void SendNowPlaying(const NowPlayingEntry& message);

    // The withdrawal at the program's end; returns once every message has gone.
    void finish();

signals:
    void send(const QByteArray& buffer);

private:
    void announce(const std::optional<QString>& station);

    QThread m_sender;
};

} // namespace wavelark
