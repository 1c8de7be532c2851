#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <deque>
#include <functional>

class QDBusMessage;
class QDBusPendingCall;
class QDBusPendingCallWatcher;

namespace wavelark {

// The copy-data message of the Windows desktop, carried over the D-Bus session bus: a receiver
// "window of class C" is a connection that owns a name com.quillmoor.CopyData.C.<instance> and
// serves CopyData(t wParam, t dwData, ay data) at /com/quillmoor/CopyData. Each message goes to
// every receiver of the class, in the order of their names, each waited for at most two
// seconds; errors and time-outs are ignored. No bus or no receiver: nothing is sent.
// Messages go out one after the other, in the order given. Nothing blocks: the answers come
// through the event loop of the thread that made the sender.
class CopyDataSender : public QObject
{
    Q_OBJECT

public:
    explicit CopyDataSender(QString windowClass, QObject* parent = nullptr);

    void send(quint64 wParam, quint64 dwData, const QByteArray& data);
    // Runs the event loop until every message given has gone, or for `bound` at most; what has
    // not gone by then is dropped.
    void flush(std::chrono::milliseconds bound);

signals:
    // Every message given has gone.
    void idle();

private:
    struct Message
    {
        quint64 wParam = 0;
        quint64 dwData = 0;
        QByteArray data;
    };

    void listReceivers();
    void callNextReceiver();
    void await(const QDBusPendingCall& call, std::function<void(const QDBusMessage&)> then);
    void drop();

    QString m_windowClass;
    // The first is on its way.
    std::deque<Message> m_queue;
    // Those still to get the first message.
    QStringList m_receivers;
    QDBusPendingCallWatcher* m_waiting = nullptr;
};

} // namespace wavelark
