// The notifier on a private session bus (the suite runs under dbus-run-session), with receivers
// that stand in for the messenger's windows.
#include "messenger/umsninfo.h"
#include "radio/radio_core.h"
#include "tests/support/fake_player.h"
#include "tests/support/printers.h"
#include "tests/support/program_folder.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace wavelark;
using namespace wavelark::test;

namespace {

struct Received
{
    QString receiver;
    QString text;
};

// One messenger window: a connection of its own that owns a receiver name, and answers at once,
// after a while (the reply goes out later, so the event loop runs on meanwhile) or never.
class Receiver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.quillmoor.CopyData")

public:
    static constexpr int Never = -1;

    Receiver(const QString& instance, QList<Received>& log, int answerMs = 0)
        : m_name("com.quillmoor.CopyData.MsnMsgrUIManager." + instance),
          m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_name)), m_log(log),
          m_answerMs(answerMs)
    {
        m_bus.registerObject("/com/quillmoor/CopyData", this, QDBusConnection::ExportAllSlots);
        m_bus.registerService(m_name);
    }
    ~Receiver() override
    {
        m_bus.unregisterService(m_name);
        QDBusConnection::disconnectFromBus(m_name);
    }

public slots:
    void CopyData(qulonglong wParam, qulonglong dwData, const QByteArray& data,
                  const QDBusMessage& message)
    {
        EXPECT_EQ(wParam, 0u);
        EXPECT_EQ(dwData, 0x547u);
        EXPECT_EQ(data.size(), 256);
        m_log.append({m_name.section('.', -1),
                      QString::fromUtf16(reinterpret_cast<const char16_t*>(data.constData()))});
        if (m_answerMs == 0)
            return;
        message.setDelayedReply(true);
        if (m_answerMs != Never)
            QTimer::singleShot(m_answerMs, this,
                               [this, reply = message.createReply()] { m_bus.send(reply); });
    }

private:
    QString m_name;
    QDBusConnection m_bus;
    QList<Received>& m_log;
    int m_answerMs;
};

const QString Start = "\\0Music\\01\\0{0}\\0\\0\\0\\0WMContentID";
const QString Cleared = "\\0Music\\00\\0{0} - {1}\\0\\0\\0\\0WMContentID";
QString announced(const QString& station)
{
    return "\\0Music\\01\\0{0} - {1}\\0Quillmoor Wavelark\\0" + station + "\\0" + station +
           "\\0WMContentID";
}

QStringList texts(const QList<Received>& log, const QString& receiver)
{
    QStringList result;
    for (const Received& r : log)
        if (r.receiver == receiver)
            result << r.text;
    return result;
}

class NotifierTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus";
    }
    QList<Received> log;
};

TEST_F(NotifierTest, EveryReceiverGetsEachMessageInOrder)
{
    Receiver second("w2", log);
    Receiver first("w1", log);
    MessengerNotifier notifier;
    notifier.PublishNowPlaying("Quillmoor Wavelark", "Jazz", "Jazz");
    notifier.ClearNowPlaying();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.size() == 6; }, 5000)) << log.size();
    const QStringList expected{Start, announced("Jazz"), Cleared};
    EXPECT_EQ(texts(log, "w1"), expected);
    EXPECT_EQ(texts(log, "w2"), expected);
    EXPECT_EQ(log.first().receiver, "w1") << "receivers in the order of their names";
}

TEST_F(NotifierTest, ReceiverThatNeverAnswersDelaysOnlyTheOthers)
{
    Receiver silent("a0", log, Receiver::Never);
    Receiver other("w1", log);
    MessengerNotifier notifier;
    // The call returns at once and the window goes on; the next receiver gets the message
    // once the silent one's wait is over.
    EXPECT_TRUE(texts(log, "w1").isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !texts(log, "a0").isEmpty(); }, 1000))
        << "the main thread kept running while the sender waited";
    EXPECT_TRUE(QTest::qWaitFor([&] { return texts(log, "w1") == QStringList{Start}; }, 5000));
}

// The radio's callers and what each sends, repeats included; a list update announces only a
// station that plays.
TEST_F(NotifierTest, SendsForEveryCaller)
{
    ProgramFolder program;
    program.addStation("Jazz.station", "Jazz");
    program.addStation("Rock.station", "Rock");
    FakePlayer player;
    RadioCore radio(program.executablePath(), program.settings, player);
    radio.rescanStations();
    Receiver receiver("w1", log);
    MessengerNotifier notifier;
    notifier.follow(radio);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.size() == 1; }, 5000));

    struct Step
    {
        const char* what;
        std::optional<QString> setting; // written before the step; nullopt: left as it is
        std::function<void()> action;
        QStringList sent;
    };
    const auto tune = [&](int row) { return [&radio, row] { radio.tuneRow(row); }; };
    const auto listUpdate = [&] { radio.updateList(); };
    const auto stop = [&] { radio.stop(); };
    const Step steps[] = {
        {"tune, setting on", "True", tune(0), {announced("Jazz")}},
        {"the same station again", {}, tune(0), {announced("Jazz")}},
        {"list update while playing", {}, listUpdate, {announced("Jazz")}},
        {"Stop", {}, stop, {Cleared}},
        {"Stop again", {}, stop, {Cleared}},
        {"list update after Stop", {}, listUpdate, {Cleared}},
        {"tray Start Radio", {}, [&] { radio.resume(); }, {}},
        {"list update after Start Radio", {}, listUpdate, {announced("Jazz")}},
        {"tray Stop Radio", {}, [&] { radio.stopFromTray(); }, {}},
        {"list update after Stop Radio", {}, listUpdate, {Cleared}},
        {"tune another", {}, tune(1), {announced("Rock")}},
        {"the player gives up", {}, [&] { player.setState(PlayerState::Failed); }, {}},
        {"list update after the player gave up", {}, listUpdate, {Cleared}},
        {"tune, setting in lower case", "true", tune(1), {Cleared}},
        {"list update, setting in upper case", "TRUE", listUpdate, {Cleared}},
        {"tune, setting off", "False", tune(0), {Cleared}},
        {"tune, setting empty", "", tune(0), {Cleared}},
        {"list update, setting on again", "True", listUpdate, {announced("Jazz")}},
    };
    for (const Step& step : steps) {
        if (step.setting)
            program.storeSetting("MSN Song Informations", *step.setting);
        log.clear();
        step.action();
        // Whatever else comes meanwhile shows in the next step.
        EXPECT_TRUE(QTest::qWaitFor([&] { return log.size() >= step.sent.size(); }, 5000));
        EXPECT_EQ(texts(log, "w1"), step.sent) << step.what;
    }
}

// The end of the program: the withdrawal goes after whatever is still on its way, all within one
// bound on the wait.
TEST_F(NotifierTest, FinishDeliversEveryQueuedMessageInOrder)
{
    Receiver slow("w1", log, 600);
    Receiver quick("w2", log);
    QElapsedTimer finishing;
    {
        MessengerNotifier notifier;
        notifier.PublishNowPlaying("Quillmoor Wavelark", "Jazz", "Jazz");
        finishing.start();
        notifier.finish();
    }
    EXPECT_LE(finishing.elapsed(), MessengerNotifier::FinishBoundMs);
    const QStringList expected{Start, announced("Jazz"), Cleared};
    EXPECT_EQ(texts(log, "w1"), expected);
    EXPECT_EQ(texts(log, "w2"), expected);
}

} // namespace

#include "notifier_test.moc"
