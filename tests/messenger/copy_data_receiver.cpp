// Messenger windows for tests of the installed program: each receiver is a connection of its own
// on the session bus that owns com.quillmoor.CopyData.MsnMsgrUIManager.<prefix><n> and writes
// every message it gets to the log, one line each: "<prefix><n> <text>". It answers after the
// given milliseconds, or never. Prints "ready" once every name is owned; runs until killed.
// Usage: copy_data_receiver <count> <milliseconds|never> <log file> <prefix>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

class Receiver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.quillmoor.CopyData")

public:
    Receiver(const QString& instance, int answerMs, QFile& log)
        : m_instance(instance),
          m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, instance)),
          m_answerMs(answerMs), m_log(log)
    {
    }

    bool start()
    {
        return m_bus.registerObject("/com/quillmoor/CopyData", this,
                                    QDBusConnection::ExportAllSlots) &&
               m_bus.registerService("com.quillmoor.CopyData.MsnMsgrUIManager." + m_instance);
    }

public slots:
    void CopyData(qulonglong, qulonglong, const QByteArray& data, const QDBusMessage& message)
    {
        const QString text =
            QString::fromUtf16(reinterpret_cast<const char16_t*>(data.constData()));
        m_log.write((m_instance + ' ' + text + '\n').toUtf8());
        m_log.flush();
        message.setDelayedReply(true);
        if (m_answerMs < 0)
            return;
        QTimer::singleShot(m_answerMs, this,
                           [this, reply = message.createReply()] { m_bus.send(reply); });
    }

private:
    QString m_instance;
    QDBusConnection m_bus;
    int m_answerMs;
    QFile& m_log;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5) {
        std::fprintf(stderr, "usage: %s <count> <milliseconds|never> <log file> <prefix>\n",
                     argv[0]);
        return 2;
    }
    const int answerMs = arguments[2] == "never" ? -1 : arguments[2].toInt();
    QFile log(arguments[3]);
    if (!log.open(QIODevice::Append))
        return 1;
    std::vector<std::unique_ptr<Receiver>> receivers;
    for (int n = 1; n <= arguments[1].toInt(); ++n) {
        receivers.push_back(
            std::make_unique<Receiver>(arguments[4] + QString::number(n), answerMs, log));
        if (!receivers.back()->start())
            return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

#include "copy_data_receiver.moc"
