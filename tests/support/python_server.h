#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace wavelark::test {

// One of the Python test servers of tests/tools on a free port of 127.0.0.1, from the moment it
// has said "PORT <n>" until the object goes, which kills it.
class PythonServer
{
public:
    explicit PythonServer(const QString& script, const QStringList& arguments = {});
    ~PythonServer();
    PythonServer(const PythonServer&) = delete;
    PythonServer& operator=(const PythonServer&) = delete;

    quint16 port() const { return m_port; }
    // "<scheme>://127.0.0.1:<port>" followed by the path.
    QString address(const QString& path, const QString& scheme = QStringLiteral("http")) const;

private:
    [[noreturn]] void fail(const QString& why);
    void stop();

    QString m_script;
    QProcess m_process;
    quint16 m_port = 0;
};

} // namespace wavelark::test
