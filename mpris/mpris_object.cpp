/*
 * Answers the media player's D-Bus calls from two static tables, one of methods and one of
 * properties. The introspection text is built from the same tables, so a new row is both described
 * and answered. An incoming message is sorted by its interface: property calls are checked against
 * a snapshot of the player, and other calls run a table row that acts on the service. An empty
 * optional passed up the chain means the message is not ours, and QtDBus then deals with it.
 */
#include "mpris/mpris_object.h"

#include "mpris/mpris_service.h"
#include "wavelark/version.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <functional>
#include <vector>

namespace wavelark {

namespace {

const QString RootInterface = QStringLiteral("org.mpris.MediaPlayer2");
const QString PlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// The type is a D-Bus type code and serves twice: in the introspection text and in the signature
// that a call must match.
struct Argument
{
    const char* name;
    const char* type;
};

struct Method
{
    // A reference, so a row must name one of the constants above; a temporary string would be gone
    // once the table is built.
    const QString& interface;
    const char* name;
    std::vector<Argument> arguments;
    // Returns the answer without sending it; handleMessage decides whether the caller wants one.
    std::function<QDBusMessage(MprisService&, const QDBusMessage&)> run;
};

struct Property
{
    const QString& interface;
    const char* name;
    const char* type;
    // Reads from a snapshot and not from the service, so properties answered together describe the
    // same moment.
    std::function<QVariant(const PlayerView&)> read;
};

const QString VolumeProperty = QStringLiteral("Volume");

// Runs an action that has no arguments and answers with an empty reply.
std::function<QDBusMessage(MprisService&, const QDBusMessage&)> doing(void (*action)(MprisService&))
{
    // The action runs before the reply exists, and the reply is sent later still. An action that
    // may end the program must therefore put its work off, as MprisService::quit does with a
    // queued call.
    return [action](MprisService& service, const QDBusMessage& call) {
        action(service);
        return call.createReply();
    };
}

// Method names must stay unique across both interfaces: a call without an interface name takes the
// first row that matches.
const std::vector<Method>& methodTable()
{
    static const std::vector<Method> all = {
        {RootInterface, "Raise", {}, doing([](MprisService& s) { s.raise(); })},
        {RootInterface, "Quit", {}, doing([](MprisService& s) { s.quit(); })},
        {PlayerInterface, "Next", {}, doing([](MprisService& s) { s.step(1); })},
        {PlayerInterface, "Previous", {}, doing([](MprisService& s) { s.step(-1); })},
        // A radio stream cannot be held where it is; pausing it stops it.
        {PlayerInterface, "Pause", {}, doing([](MprisService& s) { s.stop(); })},
        {PlayerInterface, "PlayPause", {}, doing([](MprisService& s) { s.playPause(); })},
        {PlayerInterface, "Stop", {}, doing([](MprisService& s) { s.stop(); })},
        {PlayerInterface, "Play", {}, doing([](MprisService& s) { s.play(); })},
        // CanSeek is false: the interface says these do nothing then.
        {PlayerInterface, "Seek", {{"offset", "x"}}, doing([](MprisService&) {})},
        {PlayerInterface,
         "SetPosition",
         {{"track", "o"}, {"position", "x"}},
         doing([](MprisService&) {})},
        {PlayerInterface,
         "OpenUri",
         {{"uri", "s"}},
         [](MprisService&, const QDBusMessage& call) {
             // Refused whatever the address, in keeping with the empty SupportedUriSchemes.
             return call.createErrorReply(
                 QDBusError::NotSupported,
                 QStringLiteral("Wavelark plays only the stations of its list"));
         }},
    };
    return all;
}

// Property names must stay unique across both interfaces, because a request with an empty
// interface name collects them in one map, where a second entry would replace the first.
const std::vector<Property>& propertyTable()
{
    // The C++ type of the value decides the type on the wire and must agree with the row's type
    // code: qlonglong(0) is sent as x, while a plain 0 would go out as i.
    const auto fixed = [](QVariant value) { return [value](const PlayerView&) { return value; }; };
    static const std::vector<Property> all = {
        {RootInterface, "CanQuit", "b", fixed(true)},
        {RootInterface, "CanRaise", "b", fixed(true)},
        {RootInterface, "HasTrackList", "b", fixed(false)},
        {RootInterface, "Identity", "s", fixed(QStringLiteral("Wavelark"))},
        // The launcher entry's basename, so the desktop shows the player with its icon and name.
        {RootInterface, "DesktopEntry", "s", fixed(DesktopId)},
        {RootInterface, "SupportedUriSchemes", "as", fixed(QStringList())},
        {RootInterface, "SupportedMimeTypes", "as", fixed(QStringList())},
        {PlayerInterface, "PlaybackStatus", "s",
         [](const PlayerView& view) { return QVariant(view.playbackStatus()); }},
        {PlayerInterface, "Rate", "d", fixed(1.0)},
        {PlayerInterface, "Metadata", "a{sv}",
         [](const PlayerView& view) { return QVariant(trackMetadata(view.track)); }},
        {PlayerInterface, "Volume", "d",
         [](const PlayerView& view) { return QVariant(view.volume()); }},
        // A stream has no position a client could use.
        {PlayerInterface, "Position", "x", fixed(qlonglong(0))},
        {PlayerInterface, "MinimumRate", "d", fixed(1.0)},
        {PlayerInterface, "MaximumRate", "d", fixed(1.0)},
        // The list wraps around: wherever Next can go, Previous can too.
        {PlayerInterface, "CanGoNext", "b",
         [](const PlayerView& view) { return QVariant(view.canGoNext); }},
        {PlayerInterface, "CanGoPrevious", "b",
         [](const PlayerView& view) { return QVariant(view.canGoNext); }},
        {PlayerInterface, "CanPlay", "b", fixed(true)},
        {PlayerInterface, "CanPause", "b", fixed(true)},
        {PlayerInterface, "CanSeek", "b", fixed(false)},
        {PlayerInterface, "CanControl", "b", fixed(true)},
    };
    return all;
}

// Joins the argument types in order: SetPosition gives "ox", and a method without arguments gives
// an empty string.
QString signatureOf(const Method& method)
{
    QString signature;
    for (const Argument& argument : method.arguments)
        signature += QLatin1String(argument.type);
    return signature;
}

// Yields a bare interface element; QtDBus puts the enclosing node element around it. Volume is
// marked writable by name here, and setProperty makes the same exception, so the two must change
// together.
QString interfaceXml(const QString& interface)
{
    QString xml = QStringLiteral("  <interface name=\"%1\">\n").arg(interface);
    for (const Property& property : propertyTable()) {
        if (property.interface == interface)
            xml += QStringLiteral("    <property name=\"%1\" type=\"%2\" access=\"%3\"/>\n")
                       .arg(QLatin1String(property.name), QLatin1String(property.type),
                            QLatin1String(property.name) == VolumeProperty
                                ? QStringLiteral("readwrite")
                                : QStringLiteral("read"));
    }
    for (const Method& method : methodTable()) {
        if (method.interface != interface)
            continue;
        xml += QStringLiteral("    <method name=\"%1\">\n").arg(QLatin1String(method.name));
        for (const Argument& argument : method.arguments)
            xml += QStringLiteral("      <arg name=\"%1\" type=\"%2\" direction=\"in\"/>\n")
                       .arg(QLatin1String(argument.name), QLatin1String(argument.type));
        xml += QStringLiteral("    </method>\n");
    }
    // Signals have no table, so this one is written out by hand.
    if (interface == PlayerInterface)
        xml += QStringLiteral("    <signal name=\"Seeked\">\n"
                              "      <arg name=\"position\" type=\"x\"/>\n"
                              "    </signal>\n");
    return xml + QStringLiteral("  </interface>\n");
}

} // namespace

// The service is the QObject parent and so deletes this object, even when registering it on the
// bus fails.
MprisObject::MprisObject(MprisService& service) : QDBusVirtualObject(&service), m_service(service)
{
}

QString MprisObject::introspect(const QString&) const
{
    return interfaceXml(RootInterface) + interfaceXml(PlayerInterface);
}

// Returning false hands the message back to QtDBus. A call that wants no reply is still carried
// out; its answer is dropped, and the result is true all the same.
bool MprisObject::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    const std::optional<QDBusMessage> reply = answer(message);
    if (reply && message.isReplyRequired())
        connection.send(*reply);
    return reply.has_value();
}

std::optional<QDBusMessage> MprisObject::answer(const QDBusMessage& message)
{
    if (message.interface() == PropertiesInterface)
        return answerProperties(message);
    return answerMethod(message);
}

// Get, GetAll and Set; nothing for a call of another shape, which QtDBus refuses.
std::optional<QDBusMessage> MprisObject::answerProperties(const QDBusMessage& message)
{
    const QString member = message.member();
    const QString signature = message.signature();
    // Matching the exact signature here is what lets the code below take arguments by position
    // without checking their number or type.
    const bool get = member == QLatin1String("Get") && signature == QLatin1String("ss");
    const bool getAll = member == QLatin1String("GetAll") && signature == QLatin1String("s");
    const bool set = member == QLatin1String("Set") && signature == QLatin1String("ssv");
    if (!get && !getAll && !set)
        return std::nullopt;
    const QList<QVariant> arguments = message.arguments();
    const QString interface = arguments.value(0).toString();
    // Set goes through this lookup as well, so an unknown interface or property is reported as
    // such before the question of write access comes up.
    const std::optional<QVariantMap> values = properties(interface);
    if (!values)
        return message.createErrorReply(QDBusError::UnknownInterface,
                                        QStringLiteral("No interface %1 here").arg(interface));
    if (getAll)
        return message.createReply(*values);
    const QString name = arguments.value(1).toString();
    if (!values->contains(name))
        return message.createErrorReply(QDBusError::UnknownProperty,
                                        QStringLiteral("No property %1 here").arg(name));
    // The value arrives wrapped as a D-Bus variant; unwrapping it exposes the type the client
    // really sent, which setProperty checks.
    if (set)
        return setProperty(message, name, arguments.value(2).value<QDBusVariant>().variant());
    // Get must answer with a variant (v), so the value is wrapped again; without that, a volume
    // would go out as a bare d.
    return message.createReply(QVariant::fromValue(QDBusVariant(values->value(name))));
}

QDBusMessage MprisObject::setProperty(const QDBusMessage& message, const QString& name,
                                      const QVariant& value)
{
    if (name != VolumeProperty)
        return message.createErrorReply(QDBusError::PropertyReadOnly,
                                        QStringLiteral("%1 is read-only").arg(name));
    if (value.metaType() != QMetaType::fromType<double>())
        return message.createErrorReply(QDBusError::InvalidArgs,
                                        QStringLiteral("Volume takes a double (d)"));
    m_service.setVolume(value.toDouble());
    return message.createReply();
}

// A call without an interface name goes to the method of that name in either interface.
std::optional<QDBusMessage> MprisObject::answerMethod(const QDBusMessage& message)
{
    const QString interface = message.interface();
    if (!interface.isEmpty() && interface != RootInterface && interface != PlayerInterface)
        return std::nullopt;
    for (const Method& method : methodTable()) {
        if ((interface.isEmpty() || interface == method.interface) &&
            message.member() == QLatin1String(method.name)) {
            // The signature is checked before anything runs: Seek called with an "i" gets the
            // error "Seek takes (x)".
            if (message.signature() != signatureOf(method))
                return message.createErrorReply(
                    QDBusError::InvalidArgs,
                    QStringLiteral("%1 takes (%2)").arg(message.member(), signatureOf(method)));
            return method.run(m_service, message);
        }
    }
    // Without an interface name, an unknown method may be one that QtDBus answers itself, so it is
    // passed on. Under one of our own interface names it is an error.
    if (interface.isEmpty())
        return std::nullopt;
    return message.createErrorReply(
        QDBusError::UnknownMethod,
        QStringLiteral("No method %1 in %2").arg(message.member(), interface));
}

std::optional<QVariantMap> MprisObject::properties(const QString& interface) const
{
    if (!interface.isEmpty() && interface != RootInterface && interface != PlayerInterface)
        return std::nullopt;
    // One snapshot serves the whole map, so status, track and volume in a GetAll reply belong
    // together.
    const PlayerView view = m_service.view();
    QVariantMap values;
    for (const Property& property : propertyTable()) {
        if (interface.isEmpty() || interface == property.interface)
            values.insert(QLatin1String(property.name), property.read(view));
    }
    return values;
}

} // namespace wavelark
