#include "platform/copy_data_bridge.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <algorithm>

namespace wavelark {

namespace {

constexpr int ReplyTimeoutMs = 2000;
const QString ObjectPath = QStringLiteral("/com/quillmoor/CopyData");
const QString Interface = QStringLiteral("com.quillmoor.CopyData");

QStringList receiversOf(QDBusConnection& bus, const QString& windowClass)
{
    const QDBusMessage reply =
        bus.call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                QStringLiteral("/org/freedesktop/DBus"),
                                                QStringLiteral("org.freedesktop.DBus"),
                                                QStringLiteral("ListNames")),
                 QDBus::Block, ReplyTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    const QString prefix = QStringLiteral("com.quillmoor.CopyData.") + windowClass + u'.';
    QStringList receivers;
    for (const QString& name : reply.arguments().constFirst().toStringList()) {
        if (name.startsWith(prefix))
            receivers << name;
    }
    std::sort(receivers.begin(), receivers.end());
    return receivers;
}

} // namespace

void sendCopyData(const QString& windowClass, quint64 wParam, quint64 dwData,
                  const QByteArray& data)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    for (const QString& receiver : receiversOf(bus, windowClass)) {
        QDBusMessage call = QDBusMessage::createMethodCall(receiver, ObjectPath, Interface,
                                                           QStringLiteral("CopyData"));
        call << QVariant::fromValue(wParam) << QVariant::fromValue(dwData) << data;
        bus.call(call, QDBus::Block, ReplyTimeoutMs);
    }
}

} // namespace wavelark
