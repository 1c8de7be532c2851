#pragma once

#include "messenger/now_playing_message.h"
#include "platform/copy_data_bridge.h"

#include <QObject>
#include <optional>

namespace wavelark {

class RadioCore;

// Tells the messenger what plays, as the user's now-playing music. Sending waits for each
// receiver (up to the bridge's bound) without holding up the window: the messages go out one
// after the other, in the order of the calls, while the program runs on.
// Made before the first window, it announces the program; finish() withdraws that at the end.
class MessengerNotifier : public QObject
{
    Q_OBJECT

public:
    // How long the end of the program waits for its last messages, whatever the number of
    // receivers and however slow they are.
    static constexpr int FinishBoundMs = 3000;

    MessengerNotifier();

    // From now on, tells the messenger what the radio asks it to.
    void follow(const RadioCore& radio);

    void PublishNowPlaying(const QString& first, const QString& second, const QString& third);
    void ClearNowPlaying();
    void SendNowPlaying(const NowPlayingEntry& message);

    // The withdrawal at the program's end: returns once it and every message before it have
    // gone, or once FinishBoundMs have passed.
    void finish();

private:
    void announce(const std::optional<QString>& station);

    CopyDataSender m_sender;
};

} // namespace wavelark
