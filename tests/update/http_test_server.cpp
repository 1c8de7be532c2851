#include "tests/update/http_test_server.h"

#include <QTcpServer>
#include <stdexcept>

namespace wavelark::test {

HttpTestServer::HttpTestServer(const QString& folder)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(
        QStringLiteral(WAVELARK_PYTHON),
        {QStringLiteral(WAVELARK_SOURCE_DIR "/tests/tools/update_http_server.py"), folder});
    // The server prints its port once it listens.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(10000))
            throw std::runtime_error("the test HTTP server did not start");
    }
    m_port = m_process.readLine().trimmed().toUShort();
}

HttpTestServer::~HttpTestServer()
{
    m_process.kill();
    m_process.waitForFinished();
}

QString HttpTestServer::address(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}

quint16 closedPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        throw std::runtime_error("no free local port");
    return server.serverPort();
}

} // namespace wavelark::test
