/*
 * Starts the update server script with the served folder as its argument, and finds an unused port
 * by letting the system choose one.
 */
#include "tests/update/http_test_server.h"

#include <QTcpServer>
#include <stdexcept>

namespace wavelark::test {

HttpTestServer::HttpTestServer(const QString& folder)
    : m_server(QStringLiteral("update_http_server.py"), {folder})
{
}

quint16 closedPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        throw std::runtime_error("no free local port");
    // The socket closes on return, which leaves the port without a listener.
    return server.serverPort();
}

} // namespace wavelark::test
