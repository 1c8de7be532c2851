#include "app/tray_host.h"

#include <QAbstractNativeEventFilter>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <cstdlib>
#include <functional>
#include <xcb/xcb.h>

namespace wavelark {

namespace {

const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");

struct FreeDeleter
{
    void operator()(void* memory) const { std::free(memory); }
};
template <typename T> using XcbReply = std::unique_ptr<T, FreeDeleter>;

// Follows the X client that holds the screen's tray selection, through the X server's events: a
// tray that starts announces itself to the root window with a MANAGER message (Qt's connection
// listens to the root window for it), and a tray that ends takes its window with it.
class XEmbedTrayWatch final : public QAbstractNativeEventFilter
{
public:
    explicit XEmbedTrayWatch(std::function<void()> changed) : m_changed(std::move(changed))
    {
        // Qt serves XEmbed trays on its X platform only; others may still have an X connection.
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection())
            return;
        m_connection = x11->connection();
        m_selection = internAtom("_NET_SYSTEM_TRAY_S" + QByteArray::number(screenNumber()));
        m_manager = internAtom("MANAGER");
        findOwner();
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool hasTray() const { return m_owner != XCB_NONE; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t kind = event->response_type & 0x7f;
        if (kind == XCB_CLIENT_MESSAGE) {
            const auto* client = static_cast<const xcb_client_message_event_t*>(message);
            if (client->type == m_manager && client->data.data32[1] == m_selection)
                ownerChanged();
        } else if (kind == XCB_DESTROY_NOTIFY) {
            if (static_cast<const xcb_destroy_notify_event_t*>(message)->window == m_owner)
                ownerChanged();
        }
        return false;
    }

private:
    // The screen that Qt connected to, as it does: from the display name.
    static int screenNumber()
    {
        char* host = nullptr;
        int display = 0;
        int screen = 0;
        if (xcb_parse_display(nullptr, &host, &display, &screen))
            std::free(host);
        return screen;
    }

    xcb_atom_t internAtom(const QByteArray& name) const
    {
        const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, name.size(), name.constData()),
            nullptr));
        return reply ? reply->atom : XCB_NONE;
    }

    void findOwner()
    {
        const XcbReply<xcb_get_selection_owner_reply_t> reply(xcb_get_selection_owner_reply(
            m_connection, xcb_get_selection_owner(m_connection, m_selection), nullptr));
        m_owner = reply ? reply->owner : XCB_NONE;
        if (m_owner == XCB_NONE)
            return;
        // Tells of the owner's end. Qt's own tray tracker asks the same of the same window.
        const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_owner, XCB_CW_EVENT_MASK, &events);
        xcb_flush(m_connection);
    }

    void ownerChanged()
    {
        findOwner();
        m_changed();
    }

    std::function<void()> m_changed;
    xcb_connection_t* m_connection = nullptr;
    xcb_atom_t m_selection = XCB_NONE;
    xcb_atom_t m_manager = XCB_NONE;
    xcb_window_t m_owner = XCB_NONE;
};

// Asks the StatusNotifier watcher whether a panel shows its items, the question that Qt asks
// when it makes a tray icon, but without waiting: a watcher that has frozen makes Qt wait 25 s.
// The question is asked again whenever the watcher changes hands or tells of a new panel, and
// while the watcher keeps silent.
class DesktopTrayHost final : public TrayHost
{
    Q_OBJECT

public:
    DesktopTrayHost()
        : m_bus(QDBusConnection::sessionBus()),
          m_watcherOwner(WatcherService, m_bus, QDBusServiceWatcher::WatchForOwnerChange),
          m_xembed([this] { emit changed(); })
    {
        connect(&m_watcherOwner, &QDBusServiceWatcher::serviceOwnerChanged, this,
                &DesktopTrayHost::watcherChangedHands);
        for (const char* signal :
             {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"})
            m_bus.connect(WatcherService, WatcherPath, WatcherService, QLatin1String(signal), this,
                          SLOT(askWatcher()));
        askWatcher();
    }

    bool has(TrayKind kind) const override
    {
        return kind == TrayKind::XEmbed ? m_xembed.hasTray() : m_panel == Panel::Shown;
    }
    bool isWatcherSilent() const override { return m_panel == Panel::Unknown; }

private slots:
    void askWatcher()
    {
        QDBusMessage get = QDBusMessage::createMethodCall(
            WatcherService, WatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        get.setArguments({WatcherService, QStringLiteral("IsStatusNotifierHostRegistered")});
        // The answer to an earlier question no longer counts.
        if (m_question)
            m_question->deleteLater();
        m_question = new QDBusPendingCallWatcher(m_bus.asyncCall(get), this);
        connect(m_question, &QDBusPendingCallWatcher::finished, this,
                &DesktopTrayHost::watcherAnswered);
    }

private:
    enum class Panel { Unknown, Shown, None };

    void watcherChangedHands(const QString&, const QString&, const QString& newOwner)
    {
        setPanel(newOwner.isEmpty() ? Panel::None : Panel::Unknown);
        if (!newOwner.isEmpty())
            askWatcher();
    }

    void watcherAnswered(QDBusPendingCallWatcher* answer)
    {
        answer->deleteLater();
        if (answer != m_question)
            return;
        m_question = nullptr;
        if (answer->isError()) {
            const QDBusError::ErrorType error = answer->error().type();
            if (error == QDBusError::NoReply || error == QDBusError::Timeout)
                askWatcher();
            else
                setPanel(Panel::None);
            return;
        }
        const QVariant registered = answer->reply().arguments().value(0);
        setPanel(registered.value<QDBusVariant>().variant().toBool() ? Panel::Shown : Panel::None);
    }

    void setPanel(Panel panel)
    {
        if (panel == m_panel)
            return;
        m_panel = panel;
        emit changed();
    }

    QDBusConnection m_bus;
    QDBusServiceWatcher m_watcherOwner;
    QDBusPendingCallWatcher* m_question = nullptr;
    Panel m_panel = Panel::Unknown;
    XEmbedTrayWatch m_xembed;
};

} // namespace

std::unique_ptr<TrayHost> desktopTrayHost()
{
    return std::make_unique<DesktopTrayHost>();
}

} // namespace wavelark

#include "tray_host.moc"
