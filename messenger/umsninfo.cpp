#include "messenger/umsninfo.h"

#include "platform/copy_data_bridge.h"
#include "playback/radio_core.h"

namespace wavelark {

namespace {

const QString ProgramName = QStringLiteral("Quillmoor Wavelark");

// Lives on the sending thread.
class Sender : public QObject
{
public:
    void send(const QByteArray& buffer)
    {
        sendCopyData(NowPlayingMessage::ReceiverClass, 0, NowPlayingMessage::DataKind, buffer);
    }
};

} // namespace

MessengerNotifier::MessengerNotifier()
{
    auto* sender = new Sender;
    sender->moveToThread(&m_sender);
    connect(&m_sender, &QThread::finished, sender, &QObject::deleteLater);
    connect(this, &MessengerNotifier::send, sender, &Sender::send, Qt::QueuedConnection);
    m_sender.start();
    PublishNowPlaying({}, {}, {});
}

MessengerNotifier::~MessengerNotifier()
{
    m_sender.quit();
    m_sender.wait();
}

void MessengerNotifier::follow(const RadioCore& radio)
{
    connect(&radio, &RadioCore::messengerStationChanged, this, &MessengerNotifier::announce);
    if (radio.messengerStation())
        announce(radio.messengerStation());
}

void MessengerNotifier::announce(const std::optional<QString>& station)
{
    if (station)
        PublishNowPlaying(ProgramName, *station, *station);
    else
        ClearNowPlaying();
}

void MessengerNotifier::PublishNowPlaying(const QString& first, const QString& second,
                                          const QString& third)
{
    SendNowPlaying(publishedNowPlaying(first, second, third));
}

void MessengerNotifier::ClearNowPlaying()
{
    SendNowPlaying(clearedNowPlaying());
}

void MessengerNotifier::SendNowPlaying(const NowPlayingEntry& message)
{
    emit send(nowPlayingBuffer(message));
}

void MessengerNotifier::finish()
{
    ClearNowPlaying();
    m_sender.quit();
    m_sender.wait();
}

} // namespace wavelark
