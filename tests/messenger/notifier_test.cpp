// The notifier on a private session bus (the suite runs under dbus-run-session), with receivers
// that stand in for the messenger's windows.
#include "messenger/umsninfo.h"
#include "platform/settings_store.h"
#include "playback/radio_core.h"
#include "tests/support/fake_player.h"
#include "tests/support/station_bytes.h"
#include "tests/support/temp_folder.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace wavelark;
using namespace wavelark::test;

namespace {

struct Received
{
    QString receiver;
    QString text;
};

// One messenger window: a connection of its own that owns a receiver name.
class Receiver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.quillmoor.CopyData")

public:
    Receiver(const QString& instance, QList<Received>& log, bool answers = true)
        : m_name("com.quillmoor.CopyData.MsnMsgrUIManager." + instance),
          m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_name)), m_log(log),
          m_answers(answers)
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
        if (!m_answers)
            message.setDelayedReply(true); // and never replies
    }

private:
    QString m_name;
    QDBusConnection m_bus;
    QList<Received>& m_log;
    bool m_answers;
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
    Receiver silent("a0", log, false);
    Receiver other("w1", log);
    MessengerNotifier notifier;
    // The call returns at once and the window goes on; the next receiver gets the message
    // once the silent one's wait is over.
    EXPECT_TRUE(texts(log, "w1").isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !texts(log, "a0").isEmpty(); }, 1000))
        << "the main thread kept running while the sender waited";
    EXPECT_TRUE(QTest::qWaitFor([&] { return texts(log, "w1") == QStringList{Start}; }, 5000));
}

TEST_F(NotifierTest, FollowsTheRadioAndTheSettingInItsExactCase)
{
    TempFolder folder;
    TempFolder config;
    folder.write("Jazz.station", stationBytes("Jazz", "", "http://jazz"));
    const SettingsLocation settings{config.filePath("Wavelark.conf")};
    FakePlayer player;
    RadioCore radio(ProgramContext{folder.filePath("wavelark"), settings}, player);
    radio.Button4Click();
    Receiver receiver("w1", log);
    MessengerNotifier notifier;
    notifier.follow(radio);

    for (const char* setting : {"true", "TRUE", "True"}) {
        SettingsAccess access(settings);
        ASSERT_TRUE(access.openKey());
        access.writeString("MSN Song Informations", setting);
        radio.RadiostationsClick(0);
    }
    radio.Button9Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.size() == 3; }, 5000)) << log.size();
    EXPECT_EQ(texts(log, "w1"), (QStringList{Start, announced("Jazz"), Cleared}))
        << "only exactly True announces; the Stop button withdraws";
}

} // namespace

#include "notifier_test.moc"
