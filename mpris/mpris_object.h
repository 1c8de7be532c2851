#pragma once

#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QVariantMap>
#include <optional>

namespace wavelark {

class MprisService;

// The media-player object on the bus, org.mpris.MediaPlayer2 and its Player interface with their
// properties, answered message by message. QtDBus's own property handling would turn a value of
// any type a client sets (a string "0.5", true, a byte) into the property's type, and refuse an
// array as an internal error; the interface takes a double for Volume and nothing else.
class MprisObject : public QDBusVirtualObject
{
    Q_OBJECT

public:
    explicit MprisObject(MprisService& service);

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    // Nothing for what QtDBus answers for every object: introspection, Peer.
    std::optional<QDBusMessage> answer(const QDBusMessage& message);
    std::optional<QDBusMessage> answerProperties(const QDBusMessage& message);
    std::optional<QDBusMessage> answerMethod(const QDBusMessage& message);
    QDBusMessage setProperty(const QDBusMessage& message, const QString& name,
                             const QVariant& value);
    // The properties of that interface, or of both for an empty name; nothing for another one.
    std::optional<QVariantMap> properties(const QString& interface) const;

    MprisService& m_service;
};

} // namespace wavelark
