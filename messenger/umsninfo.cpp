/*
 * Passes the radio's announcements on to the messenger. Publishing and clearing both end in
 * SendNowPlaying, which builds the buffer and hands it to m_sender.
 */
#include "messenger/umsninfo.h"

#include "platform/logging.h"
#include "radio/radio_core.h"

#include <chrono>

namespace wavelark {

namespace {

const QString ProgramName = QStringLiteral("Quillmoor Wavelark");

} // namespace

MessengerNotifier::MessengerNotifier() : m_sender(NowPlayingMessage::ReceiverClass)
{
    // Three empty texts select the format "{0}", yet the entry is still marked as set.
    PublishNowPlaying({}, {}, {});
}

void MessengerNotifier::follow(const RadioCore& radio)
{
    connect(&radio, &RadioCore::messengerAnnouncement, this, &MessengerNotifier::announce);
}

void MessengerNotifier::announce(const std::optional<QString>& station)
{
    qCDebug(messengerLog) << (station ? "announce" : "withdraw") << station.value_or(QString());
    // Only a missing station withdraws the message; an empty name is still published.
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
    m_sender.send(0, NowPlayingMessage::DataKind, nowPlayingBuffer(message));
}

void MessengerNotifier::finish()
{
    // Must come before the flush, or the wait would not cover the withdrawal.
    ClearNowPlaying();
    m_sender.flush(std::chrono::milliseconds(FinishBoundMs));
}

} // namespace wavelark
