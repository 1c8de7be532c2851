#include "notifications/title_notifier.h"

#include "notifications/title_setting.h"
#include "platform/error.h"
#include "radio/radio_core.h"
#include "wavelark/version.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QUrl>
#include <utility>

namespace wavelark {

namespace {

Q_LOGGING_CATEGORY(lcNotifications, "wavelark.notifications", QtWarningMsg)

const QString Interface = QStringLiteral("org.freedesktop.Notifications");
// The server's own default for how long a notification stays.
constexpr int ServerDefaultTimeout = -1;

} // namespace

const QString TitleNotifier::ServiceName = QStringLiteral("org.freedesktop.Notifications");
const QString TitleNotifier::ObjectPath = QStringLiteral("/org/freedesktop/Notifications");

TitleNotifier::TitleNotifier(RadioCore& radio, SettingsLocation settings,
                             std::function<bool()> windowActive, QDBusConnection bus,
                             QObject* parent)
    : QObject(parent), m_radio(radio), m_settings(std::move(settings)),
      m_windowActive(std::move(windowActive)), m_bus(std::move(bus))
{
    Q_ASSERT(m_windowActive);
    connect(&m_radio, &RadioCore::streamTitleChanged, this, &TitleNotifier::titleChanged);
}

TitleNotifier::~TitleNotifier() = default;

void TitleNotifier::titleChanged(const QString& title)
{
    if (!title.isEmpty() && wanted())
        notify(title, m_radio.state().stationName);
}

// The switch is read at each title, so the tray's item and an edited settings file take effect
// at once. A value that is not text counts as off here: a title is no user action, and an error
// box at every title would be worse than no notification.
bool TitleNotifier::wanted() const
{
    if (m_windowActive() || !m_bus.isConnected())
        return false;
    try {
        return notifiesNewTitles(m_settings);
    } catch (const Error& error) {
        qCDebug(lcNotifications) << "switch unreadable:" << error.message();
        return false;
    }
}

// The body may hold markup where the server supports it, so the station's name is escaped;
// the summary is plain text by the interface's rules. The station's picture goes as the image
// hint, which servers show in place of the program's icon, still named as the application's.
void TitleNotifier::notify(const QString& summary, const QString& body)
{
    QDBusMessage call = QDBusMessage::createMethodCall(ServiceName, ObjectPath, Interface,
                                                       QStringLiteral("Notify"));
    const uint replaced = m_shownId;
    QVariantMap hints{{QStringLiteral("desktop-entry"), DesktopId}};
    if (!m_stationIcon.isEmpty())
        hints.insert(QStringLiteral("image-path"),
                     QUrl::fromLocalFile(m_stationIcon).toString(QUrl::FullyEncoded));
    call << QCoreApplication::applicationName() << replaced << DesktopId << summary
         << body.toHtmlEscaped() << QStringList() << hints << ServerDefaultTimeout;
    const quint64 number = ++m_sentCalls;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, number, replaced](QDBusPendingCallWatcher* finished) {
                answered(finished, number, replaced);
            });
    qCDebug(lcNotifications) << "notify" << number << "replacing" << replaced;
}

// A title that came while an earlier call was still unanswered went out with the id known then;
// when that earlier answer arrives late, its notification is left on screen beside the later
// one, so it is closed: the program shows one notification, never a stack.
void TitleNotifier::answered(QDBusPendingCallWatcher* watcher, quint64 call, uint replaced)
{
    watcher->deleteLater();
    const QDBusPendingReply<uint> reply = *watcher;
    if (reply.isError()) {
        qCDebug(lcNotifications) << "notify" << call << "failed:" << reply.error().name();
        return;
    }
    const uint id = reply.value();
    if (call < m_answeredCall) {
        if (id != m_shownId)
            close(id);
        return;
    }
    if (m_shownId != 0 && m_shownId != id && m_shownId != replaced)
        close(m_shownId);
    m_shownId = id;
    m_answeredCall = call;
}

void TitleNotifier::close(uint id)
{
    QDBusMessage call = QDBusMessage::createMethodCall(ServiceName, ObjectPath, Interface,
                                                       QStringLiteral("CloseNotification"));
    call << id;
    m_bus.send(call);
}

} // namespace wavelark
