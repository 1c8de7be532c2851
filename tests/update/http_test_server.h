#pragma once

#include "tests/support/python_server.h"

#include <QString>

namespace wavelark::test {

// The update tests' HTTP server (tests/tools/update_http_server.py) on 127.0.0.1, serving the
// files of a folder; stopped with the object.
class HttpTestServer
{
public:
    explicit HttpTestServer(const QString& folder);

    // "http://127.0.0.1:<port>" followed by the path.
    QString address(const QString& path = {}) const { return m_server.address(path); }

private:
    PythonServer m_server;
};

// A local port with nothing listening on it.
quint16 closedPort();

} // namespace wavelark::test
