// A desktop panel of the StatusNotifier kind, for the desktop tests: it owns the watcher's name
// on the session bus, prints "ready" once it does and "registered <service>" for each item that
// registers, and drives the last item as a panel does, by commands read line by line:
//   activate       a click on the icon (the item's Activate)
//   title          prints "title <the item's Title>"
//   tooltip        prints "tooltip <the title of the item's ToolTip>", its lines joined by " | "
//   click <label>  clicks the menu item with that label (access keys as the menu exports them)
// Each command prints "ok" or "error <text>" when done. A panel that never answers is this one
// stopped with SIGSTOP.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDateTime>
#include <QSocketNotifier>
#include <cstdio>
#include <functional>
#include <optional>
#include <unistd.h>

namespace {

const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString ItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString MenuInterface = QStringLiteral("com.canonical.dbusmenu");
const QString ItemPath = QStringLiteral("/StatusNotifierItem");

void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

class Watcher : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)

public:
    bool isHostRegistered() const { return true; }
    QStringList items() const { return m_items; }
    int protocolVersion() const { return 0; }
    QString lastItem() const { return m_items.isEmpty() ? QString() : m_items.last(); }

public slots:
    // An item names its bus name, or only its object path on the caller's connection.
    void RegisterStatusNotifierItem(const QString& service, const QDBusMessage& message)
    {
        const QString name = service.startsWith(QLatin1Char('/')) ? message.service() : service;
        m_items << name;
        say(QStringLiteral("registered ") + name);
        emit StatusNotifierItemRegistered(name);
    }

signals:
    void StatusNotifierItemRegistered(const QString& service);

private:
    QStringList m_items;
};

// The id of the menu entry labelled `label` in a GetLayout answer, searched depth first.
std::optional<int> findEntry(const QDBusArgument& layout, const QString& label)
{
    int id = 0;
    QVariantMap properties;
    QVariantList children;
    layout.beginStructure();
    layout >> id >> properties >> children;
    layout.endStructure();
    if (properties.value(QStringLiteral("label")).toString() == label)
        return id;
    for (const QVariant& child : children) {
        if (auto found = findEntry(child.value<QDBusArgument>(), label))
            return found;
    }
    return std::nullopt;
}

// The title of a ToolTip (icon name, images, title, text).
QString toolTipTitle(const QDBusArgument& toolTip)
{
    QString iconName;
    QString title;
    toolTip.beginStructure();
    toolTip >> iconName;
    toolTip.beginArray();
    while (!toolTip.atEnd()) {
        int width = 0;
        int height = 0;
        QByteArray pixels;
        toolTip.beginStructure();
        toolTip >> width >> height >> pixels;
        toolTip.endStructure();
    }
    toolTip.endArray();
    toolTip >> title;
    return title;
}

// Asks the item only asynchronously, as panels do: the item's program may be waiting on the
// watcher meanwhile.
class Panel : public QObject
{
public:
    explicit Panel(Watcher& watcher)
        : m_watcher(watcher), m_input(STDIN_FILENO, QSocketNotifier::Read)
    {
        connect(&m_input, &QSocketNotifier::activated, this, &Panel::readCommand);
    }

private:
    using Answer = std::function<void(const QDBusMessage&)>;

    void call(const QString& path, const QString& interface, const QString& method,
              const QVariantList& arguments, Answer answer)
    {
        QDBusMessage message =
            QDBusMessage::createMethodCall(m_watcher.lastItem(), path, interface, method);
        message.setArguments(arguments);
        auto* pending =
            new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(message), this);
        connect(pending, &QDBusPendingCallWatcher::finished, this,
                [pending, answer = std::move(answer)] {
                    pending->deleteLater();
                    if (pending->isError())
                        say(QStringLiteral("error ") + pending->error().message());
                    else
                        answer(pending->reply());
                });
    }

    void itemProperty(const QString& name, std::function<void(const QVariant&)> answer)
    {
        call(ItemPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
             {ItemInterface, name}, [answer = std::move(answer)](const QDBusMessage& reply) {
                 answer(reply.arguments().at(0).value<QDBusVariant>().variant());
             });
    }

    void readCommand()
    {
        char line[512];
        if (!std::fgets(line, sizeof line, stdin)) {
            QCoreApplication::quit();
            return;
        }
        const QString command = QString::fromUtf8(line).trimmed();
        if (m_watcher.lastItem().isEmpty())
            say(QStringLiteral("error no item"));
        else if (command == QLatin1String("activate"))
            call(ItemPath, ItemInterface, QStringLiteral("Activate"), {0, 0},
                 [](const QDBusMessage&) { say(QStringLiteral("ok")); });
        else if (command == QLatin1String("title"))
            itemProperty(QStringLiteral("Title"), [](const QVariant& title) {
                say(QStringLiteral("title ") + title.toString());
            });
        else if (command == QLatin1String("tooltip"))
            itemProperty(QStringLiteral("ToolTip"), [](const QVariant& toolTip) {
                say(QStringLiteral("tooltip ") + toolTipTitle(toolTip.value<QDBusArgument>())
                                                     .split(QLatin1Char('\n'))
                                                     .join(QStringLiteral(" | ")));
            });
        else if (command.startsWith(QLatin1String("click ")))
            click(command.mid(6));
        else
            say(QStringLiteral("error unknown command"));
    }

    void click(const QString& label)
    {
        itemProperty(QStringLiteral("Menu"), [this, label](const QVariant& menu) {
            const QString path = menu.value<QDBusObjectPath>().path();
            call(path, MenuInterface, QStringLiteral("GetLayout"),
                 {0, -1, QStringList{QStringLiteral("label")}},
                 [this, path, label](const QDBusMessage& layout) {
                     const auto id =
                         findEntry(layout.arguments().at(1).value<QDBusArgument>(), label);
                     if (!id) {
                         say(QStringLiteral("error no entry ") + label);
                         return;
                     }
                     call(path, MenuInterface, QStringLiteral("Event"),
                          {*id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)),
                           static_cast<uint>(QDateTime::currentSecsSinceEpoch())},
                          [](const QDBusMessage&) { say(QStringLiteral("ok")); });
                 });
        });
    }

    Watcher& m_watcher;
    QSocketNotifier m_input;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    Watcher watcher;
    if (!bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                QDBusConnection::ExportAllProperties) ||
        !bus.registerService(WatcherService)) {
        say(QStringLiteral("error cannot own the watcher's name"));
        return 1;
    }
    Panel panel(watcher);
    say(QStringLiteral("ready"));
    return QCoreApplication::exec();
}

#include "status_notifier_panel.moc"
