/*
 * Starts a Python script and blocks until its first output line tells the port, so a constructed
 * object has a usable port and any other outcome throws.
 */
#include "tests/support/python_server.h"

#include <stdexcept>

namespace wavelark::test {

PythonServer::PythonServer(const QString& script, const QStringList& arguments) : m_script(script)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(WAVELARK_PYTHON),
                    QStringList{QStringLiteral(WAVELARK_SOURCE_DIR "/tests/tools/") + script} +
                        arguments);
    // A sanitizer build or a loaded machine may take long to start Python.
    while (!m_process.canReadLine()) {
        // The 30 s apply to one wait for output, not to the whole start.
        if (!m_process.waitForReadyRead(30'000))
            fail(QStringLiteral("did not start"));
    }
    const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
    // "PORT 8080" gives 8080; text or a number above 65535 gives 0, which counts as failure.
    m_port = line.section(QLatin1Char(' '), 1).toUShort();
    if (!line.startsWith(QStringLiteral("PORT ")) || m_port == 0)
        fail(QStringLiteral("said: ") + line);
}

PythonServer::~PythonServer()
{
    stop();
}

QString PythonServer::address(const QString& path, const QString& scheme) const
{
    return QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(m_port).arg(path);
}

void PythonServer::fail(const QString& why)
{
    // The constructor calls this, and a constructor that throws never reaches its own destructor.
    stop();
    throw std::runtime_error((m_script + QLatin1Char(' ') + why).toStdString());
}

void PythonServer::stop()
{
    m_process.kill();
    m_process.waitForFinished();
}

} // namespace wavelark::test
