#include "tests/directory/directory_stand_in.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <stdexcept>

namespace wavelark::test {

DirectoryStandIn::DirectoryStandIn(const QString& stream, const QStringList& tls)
{
    QStringList arguments{QStringLiteral(WAVELARK_SOURCE_DIR "/tests/tools/directory_server.py")};
    if (!stream.isEmpty())
        arguments << QStringLiteral("--stream") << stream;
    if (!tls.isEmpty()) {
        arguments << QStringLiteral("--tls") << tls;
        m_scheme = QStringLiteral("https");
    }
    // Errors of the script show up in the test's own output, and standard output stays free for
    // the port.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(WAVELARK_PYTHON), arguments);
    // The server prints its port once it listens.
    while (!m_process.canReadLine()) {
        // False comes after 30 seconds without output, and also when the process could not start
        // or has ended, so a broken script does not hang the tests.
        if (!m_process.waitForReadyRead(30000))
            throw std::runtime_error("the directory's stand-in did not start");
    }
    m_port = m_process.readLine().trimmed().toUShort();
}

DirectoryStandIn::~DirectoryStandIn()
{
    m_process.kill();
    m_process.waitForFinished();
}

QString DirectoryStandIn::address() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(m_scheme).arg(m_port);
}

// A local event loop makes the asynchronous request look like a plain call; the caller's own
// events go on being handled meanwhile. A reply that is not a JSON array gives an empty result,
// just as if nothing had been asked.
QJsonArray DirectoryStandIn::requests() const
{
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(QUrl(address() + "/requests")));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    reply->deleteLater();
    return QJsonDocument::fromJson(reply->readAll()).array();
}

// Repeated requests stay in the list, so its size is the number of requests and not of different
// paths.
QStringList DirectoryStandIn::pathsStartingWith(const QString& prefix) const
{
    QStringList paths;
    for (const QJsonValue& request : requests()) {
        const QString path = request.toObject().value("path").toString();
        if (path.startsWith(prefix))
            paths << path;
    }
    return paths;
}

DnsStandIn::DnsStandIn(const QString& name, const QStringList& records, const QString& answer)
{
    QStringList arguments{QStringLiteral(WAVELARK_SOURCE_DIR "/tests/tools/dns_server.py"),
                          QStringLiteral("--name"), name, QStringLiteral("--answer"), answer};
    for (const QString& record : records)
        arguments << QStringLiteral("--record=") + record;
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(WAVELARK_PYTHON), arguments);
    // The server prints its address once it listens.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(30000))
            throw std::runtime_error("the DNS stand-in did not start");
    }
    const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
    if (line.startsWith(QStringLiteral("unavailable")))
        m_unavailable = line;
    else
        m_address = QHostAddress(line);
}

DnsStandIn::~DnsStandIn()
{
    m_process.kill();
    m_process.waitForFinished();
}

// Waits up to 200 ms for new output, then adds the complete lines to those of earlier calls.
// "asked " has six characters, and lines without it are dropped.
QStringList DnsStandIn::asked()
{
    m_process.waitForReadyRead(200);
    while (m_process.canReadLine()) {
        const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
        if (line.startsWith(QStringLiteral("asked ")))
            m_asked << line.mid(6);
    }
    return m_asked;
}

} // namespace wavelark::test
