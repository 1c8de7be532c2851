/*
 * Sends queued messages one at a time to the bus connections whose names mark them as receivers.
 * send() starts the chain only when the queue was empty; from there each answer leads to the next
 * step: the list of names, one call per receiver, then the next message, until idle() is emitted.
 * One call is awaited at a time, and m_waiting holds its watcher so that drop() can cut the chain.
 */
#include "platform/copy_data_bridge.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

namespace wavelark {

namespace {

constexpr int ReplyTimeoutMs = 2000;
const QString ObjectPath = QStringLiteral("/com/quillmoor/CopyData");
const QString Interface = QStringLiteral("com.quillmoor.CopyData");

QStringList receiversIn(const QDBusMessage& names, const QString& windowClass)
{
    // An error or a time-out counts as no receivers, so the message leaves the queue and the next
    // one has its turn.
    if (names.type() != QDBusMessage::ReplyMessage || names.arguments().isEmpty())
        return {};
    // The closing dot keeps class Main from matching a name that belongs to class MainTwo.
    const QString prefix = QStringLiteral("com.quillmoor.CopyData.") + windowClass + u'.';
    QStringList receivers;
    for (const QString& name : names.arguments().constFirst().toStringList()) {
        if (name.startsWith(prefix))
            receivers << name;
    }
    std::sort(receivers.begin(), receivers.end());
    return receivers;
}

} // namespace

CopyDataSender::CopyDataSender(QString windowClass, QObject* parent)
    : QObject(parent), m_windowClass(std::move(windowClass))
{
}

void CopyDataSender::send(quint64 wParam, quint64 dwData, const QByteArray& data)
{
    m_queue.push_back({wParam, dwData, data});
    // A longer queue means that a chain is already running and will reach this message. A second
    // chain would mix up the order.
    if (m_queue.size() == 1)
        listReceivers();
}

void CopyDataSender::flush(std::chrono::milliseconds bound)
{
    if (!m_queue.empty()) {
        QEventLoop loop;
        connect(this, &CopyDataSender::idle, &loop, &QEventLoop::quit);
        QTimer::singleShot(bound, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // After a time-out this ends the chain, so a late answer does not start further calls. After
    // idle() there is nothing left to drop.
    drop();
}

// The receivers are looked up afresh for every message: windows come and go.
void CopyDataSender::listReceivers()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        drop();
        emit idle();
        return;
    }
    await(bus.asyncCall(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                       QStringLiteral("/org/freedesktop/DBus"),
                                                       QStringLiteral("org.freedesktop.DBus"),
                                                       QStringLiteral("ListNames")),
                        ReplyTimeoutMs),
          [this](const QDBusMessage& names) {
              m_receivers = receiversIn(names, m_windowClass);
              callNextReceiver();
          });
}

void CopyDataSender::callNextReceiver()
{
    if (m_receivers.isEmpty()) {
        // The message stays at the front until its last receiver has answered or timed out, which
        // keeps send() from starting a second chain meanwhile.
        m_queue.pop_front();
        if (m_queue.empty())
            emit idle();
        else
            listReceivers();
        return;
    }
    const Message& message = m_queue.front();
    QDBusMessage call = QDBusMessage::createMethodCall(m_receivers.takeFirst(), ObjectPath,
                                                       Interface, QStringLiteral("CopyData"));
    call << QVariant::fromValue(message.wParam) << QVariant::fromValue(message.dwData)
         << message.data;
    await(QDBusConnection::sessionBus().asyncCall(call, ReplyTimeoutMs),
          [this](const QDBusMessage&) { callNextReceiver(); });
}

void CopyDataSender::await(const QDBusPendingCall& call,
                           std::function<void(const QDBusMessage&)> then)
{
    m_waiting = new QDBusPendingCallWatcher(call, this);
    connect(m_waiting, &QDBusPendingCallWatcher::finished, this,
            [this, then = std::move(then)](QDBusPendingCallWatcher* watcher) {
                watcher->deleteLater();
                // Cleared before the continuation runs, as that may store the watcher of the next
                // call here.
                m_waiting = nullptr;
                then(watcher->reply());
            });
}

void CopyDataSender::drop()
{
    // Deleting the watcher also removes its connection, so its continuation does not run. A call
    // already sent is not taken back.
    delete m_waiting;
    m_waiting = nullptr;
    m_queue.clear();
    m_receivers.clear();
}

} // namespace wavelark
