#pragma once

#include <QProcess>
#include <QString>

namespace wavelark::test {

// The update tests' HTTP server (tests/tools/update_http_server.py) on 127.0.0.1, serving the
// files of a folder; stopped with the object.
class HttpTestServer
{
public:
    explicit HttpTestServer(const QString& folder);
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // "http://127.0.0.1:<port>" followed by the path.
    QString address(const QString& path = {}) const;

private:
    QProcess m_process;
    quint16 m_port = 0;
};

// A local port with nothing listening on it.
quint16 closedPort();

} // namespace wavelark::test
