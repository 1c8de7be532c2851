/*
 * Drives the title notifier over a real session bus against a fake notification server that lives
 * in the same process. A title set on the fake player reaches the notifier through the radio core,
 * and the server records each Notify and CloseNotification call it gets. Calls and answers travel
 * asynchronously, so a test has to settle before it looks at what was received or relies on an id
 * having come back. Without a session bus the fixture's tests are skipped; the last test needs
 * only a settings folder.
 */
#include "notifications/title_notifier.h"
#include "notifications/title_setting.h"
#include "radio/radio_core.h"
#include "settings/settings_values.h"
#include "tests/support/fake_player.h"
#include "tests/support/printers.h"
#include "tests/support/program_folder.h"
#include "tests/support/recorded_errors.h"
#include "wavelark/version.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace wavelark;
using namespace wavelark::test;

namespace {

// A notification server on its own connection to the session bus. It answers at once, holds its
// answers until told, or refuses every notification.
class FakeNotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    enum class Manner { Answering, Holding, Failing };

    struct Received
    {
        // Zero asks for a new notification; any other value names the one to replace.
        uint replacesId = 0;
        QString appIcon;
        QString summary;
        QString body;
        QVariantMap hints;
    };

    // The connection has a name of its own, so calls from the program's shared connection really
    // cross the bus. The object is registered before the service name is claimed, so whoever sees
    // the name also finds the object behind it. Claiming fails when another server on the bus
    // already owns the name.
    explicit FakeNotificationServer(Manner manner)
        : m_manner(manner), m_connection(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                                       "fake-notification-server"))
    {
        m_connection.registerObject(TitleNotifier::ObjectPath, this,
                                    QDBusConnection::ExportAllSlots);
        registered = m_connection.registerService(TitleNotifier::ServiceName);
    }
    // The service name has to be given up here, or the next test's server could not claim it.
    // Closing the connection by name lets a later server open one under the same name.
    ~FakeNotificationServer() override
    {
        m_connection.unregisterService(TitleNotifier::ServiceName);
        m_connection.unregisterObject(TitleNotifier::ObjectPath);
        QDBusConnection::disconnectFromBus(m_connection.name());
    }

    // The held answers, in the order of their calls.
    void answerHeld()
    {
        // The exchange empties the list before sending, so a second call does not answer the same
        // messages again.
        for (const auto& [message, id] : std::exchange(m_held, {}))
            m_connection.send(message.createReply(id));
    }

    bool registered = false;
    QList<Received> received;
    QList<uint> closed;

public slots:
    // QtDBus fills in the trailing message parameter itself; it is not part of the call's
    // signature on the bus. The slot needs it to answer later or with an error.
    uint Notify(const QString&, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList&, const QVariantMap& hints, int,
                const QDBusMessage& message)
    {
        received << Received{replacesId, appIcon, summary, body, hints};
        // A replacement keeps its id, as the notification protocol asks; new notifications count
        // up from 1. The tests rely on these numbers.
        const uint id = replacesId != 0 ? replacesId : ++m_lastId;
        if (m_manner == Manner::Holding) {
            // With a delayed reply QtDBus does not send the returned id, so the caller hears
            // nothing until answerHeld().
            message.setDelayedReply(true);
            m_held << std::make_pair(message, id);
        } else if (m_manner == Manner::Failing) {
            // Marked as delayed so that the error is the sole answer and the return value below is
            // not sent as well.
            message.setDelayedReply(true);
            m_connection.send(message.createErrorReply(QDBusError::Failed, "refused"));
        }
        return id;
    }
    void CloseNotification(uint id) { closed << id; }
    QStringList GetCapabilities() { return {"body", "body-markup"}; }

private:
    Manner m_manner;
    QDBusConnection m_connection;
    uint m_lastId = 0;
    // Each held call with the id it will be answered with, in order of arrival.
    QList<std::pair<QDBusMessage, uint>> m_held;
};

// ProgramFolder is a base and not a member, so its settings exist before the radio core below is
// built from them.
class TitleNotifierTest : public testing::Test, protected ProgramFolder
{
protected:
    void SetUp() override
    {
        // The address is tested first, so no connection is tried when there is none. A skip in
        // SetUp also keeps the test body from running.
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
            !QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus (run under dbus-run-session)";
        // The ampersand in the name lets a test see whether the notification's body is escaped.
        addStation("Jazz.station", "Jazz & Blues");
        radio.rescanStations();
        radio.tuneRow(0);
        storeSetting(SettingsValues::NotifyNewTitles, "True");
        // Made only once the station is tuned and the switch is on. The lambda reads windowActive
        // at each call, so a test can change it midway.
        notifier =
            std::make_unique<TitleNotifier>(radio, settings, [this] { return windowActive; });
    }

    FakeNotificationServer& startServer(FakeNotificationServer::Manner manner)
    {
        // Replacing a running server destroys the old one first, which frees the service name for
        // the new one.
        server.emplace(manner);
        EXPECT_TRUE(server->registered);
        return *server;
    }
    void title(const QString& text) { player.setStreamTitle(text); }
    // A round trip on the program's connection after what it sent: through the server, which
    // answers in order, or through the bus itself when there is none. Answers sent before have
    // arrived by then.
    void settle()
    {
        // The server answers GetCapabilities at once in all three manners, so this works even
        // while its Notify answers are held.
        const QDBusMessage call =
            server
                ? QDBusMessage::createMethodCall(TitleNotifier::ServiceName,
                                                 TitleNotifier::ObjectPath,
                                                 "org.freedesktop.Notifications", "GetCapabilities")
                : QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                 "org.freedesktop.DBus", "GetId");
        // BlockWithGui keeps the event loop turning during the wait. The fake server runs in this
        // same thread, so a plain blocking call would keep it from ever answering.
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::BlockWithGui);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        QCoreApplication::processEvents();
    }
    QList<uint> replacedIds() const
    {
        // Needs a started server. One entry per Notify call, 0 where a new notification was asked
        // for.
        QList<uint> ids;
        for (const auto& note : server->received)
            ids << note.replacesId;
        return ids;
    }

    RecordedErrors errors;
    FakePlayer player;
    RadioCore radio{executablePath(), settings, player};
    bool windowActive = false;
    std::optional<FakeNotificationServer> server;
    // Declared last and so destroyed first, while the radio core, the settings and the flag it was
    // built with still exist.
    std::unique_ptr<TitleNotifier> notifier;
};

TEST_F(TitleNotifierTest, EachNewTitleReplacesTheNotificationBefore)
{
    FakeNotificationServer& notifications = startServer(FakeNotificationServer::Manner::Answering);
    title("First Song");
    // The answer with the id must be in before the next title, or there would be nothing to
    // replace yet.
    settle();
    title("");
    title("Second Song");
    settle();

    ASSERT_EQ(notifications.received.size(), 2);
    const auto& first = notifications.received[0];
    EXPECT_EQ(first.summary, "First Song");
    // The body may be read as markup.
    EXPECT_EQ(first.body, "Jazz &amp; Blues");
    EXPECT_EQ(first.appIcon, DesktopId);
    EXPECT_EQ(first.hints.value("desktop-entry").toString(), DesktopId);
    EXPECT_EQ(notifications.received[1].summary, "Second Song");
    // The first call asks for a new notification and gets id 1; the second replaces 1. The title
    // set between them sent nothing.
    EXPECT_EQ(replacedIds(), (QList<uint>{0, 1}));
    EXPECT_TRUE(notifications.closed.isEmpty());
}

// The station's picture goes as the image hint; without one, the program's icon stands alone.
TEST_F(TitleNotifierTest, TheStationsIconGoesWithTheNotificationWhereItHasOne)
{
    FakeNotificationServer& notifications = startServer(FakeNotificationServer::Manner::Answering);
    notifier->setStationIcon(programFolder.filePath("icon 1.png"));
    title("First Song");
    settle();
    notifier->setStationIcon({});
    title("Second Song");
    settle();

    ASSERT_EQ(notifications.received.size(), 2);
    // The blank in the file name has to be percent-encoded, because the hint is a URL and not a
    // path.
    EXPECT_EQ(notifications.received[0].hints.value("image-path").toString(),
              "file://" + programFolder.filePath("icon%201.png"));
    EXPECT_EQ(notifications.received[0].appIcon, DesktopId);
    EXPECT_FALSE(notifications.received[1].hints.contains("image-path"));
    EXPECT_EQ(notifications.received[1].appIcon, DesktopId);
}

TEST_F(TitleNotifierTest, NothingWhileTheSwitchIsOffOrTheWindowIsActive)
{
    FakeNotificationServer& notifications = startServer(FakeNotificationServer::Manner::Answering);
    storeSetting(SettingsValues::NotifyNewTitles, "False");
    title("Switched Off");
    storeSetting(SettingsValues::NotifyNewTitles, "true");
    title("Not Exactly True");
    storeSetting(SettingsValues::NotifyNewTitles, "True");
    windowActive = true;
    title("Window Active");
    // One round trip covers all three titles: the server handles calls in order, so an earlier
    // Notify would be recorded by now.
    settle();
    EXPECT_TRUE(notifications.received.isEmpty());

    windowActive = false;
    title("Shown");
    settle();
    // Titles held back earlier are dropped, not queued: only the new one arrives.
    ASSERT_EQ(notifications.received.size(), 1);
    EXPECT_EQ(notifications.received[0].summary, "Shown");
}

// A blocking call would hold the first title until the bus gives up on the call (25 s); the
// second one reaches the server well before that. The late answer to the first call names a
// notification the second did not replace, so it is closed, and the third replaces the second.
TEST_F(TitleNotifierTest, ServerThatDoesNotAnswerDelaysNothingAndLateAnswersStillCount)
{
    FakeNotificationServer& notifications = startServer(FakeNotificationServer::Manner::Holding);
    title("First Song");
    title("Second Song");
    // Waits for the calls themselves, without settling, for at most 12 seconds. That is well under
    // the 25 a blocked first call would take.
    QTRY_COMPARE_WITH_TIMEOUT(notifications.received.size(), 2, 12'000);
    // No id has come back yet, so the second title cannot name the first and asks for a new
    // notification too.
    EXPECT_EQ(replacedIds(), (QList<uint>{0, 0}));

    // Sends id 1 for the first title and id 2 for the second.
    notifications.answerHeld();
    settle();
    EXPECT_EQ(notifications.closed, QList<uint>{1});
    title("Third Song");
    settle();
    EXPECT_EQ(replacedIds(), (QList<uint>{0, 0, 2}));
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join('\n').toStdString();
}

TEST_F(TitleNotifierTest, NoServerOrAFailingOneShowsNoError)
{
    title("Nobody Listens");
    // With no server yet, this round trip goes to the bus itself.
    settle();
    startServer(FakeNotificationServer::Manner::Failing);
    title("Refused");
    settle();
    title("Refused Again");
    settle();

    // A refusal brings no id, so the second attempt asks for a new notification again. The title
    // sent before the server started is not in the list.
    EXPECT_EQ(replacedIds(), (QList<uint>{0, 0}));
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join('\n').toStdString();
}

TEST(TitleSettingTest, OnlyExactlyTrueIsOnAndTheSwitchIsStoredAsText)
{
    ProgramFolder folder;
    EXPECT_FALSE(notifiesNewTitles(folder.settings)) << "off when never stored";
    // The comparison is exact and minds case: "true" counts as off.
    for (const auto& [stored, on] : {std::pair{"True", true}, std::pair{"False", false},
                                     std::pair{"true", false}, std::pair{"", false}}) {
        folder.storeSetting(SettingsValues::NotifyNewTitles, stored);
        EXPECT_EQ(notifiesNewTitles(folder.settings), on) << stored;
    }
    for (const bool on : {true, false}) {
        storeNotifiesNewTitles(folder.settings, on);
        EXPECT_EQ(folder.storedSetting(SettingsValues::NotifyNewTitles), on ? "True" : "False");
        EXPECT_EQ(notifiesNewTitles(folder.settings), on);
    }
}

} // namespace

#include "title_notifier_test.moc"
