#pragma once

#include <QJsonArray>
#include <QProcess>
#include <QString>

namespace wavelark::test {

// The directory's stand-in (tests/tools/directory_server.py) on 127.0.0.1; stopped with the
// object.
class DirectoryStandIn
{
public:
    // The catalogue's streams are `stream`/tone.mp3 and /tone.ogg. With `tls` (a certificate's
    // and its key's PEM files) it speaks HTTPS.
    explicit DirectoryStandIn(const QString& stream = {}, const QStringList& tls = {});
    ~DirectoryStandIn();
    DirectoryStandIn(const DirectoryStandIn&) = delete;
    DirectoryStandIn& operator=(const DirectoryStandIn&) = delete;

    // "http://127.0.0.1:<port>", or https
    QString address() const;
    // What it was asked so far: objects with "path" and "agent".
    QJsonArray requests() const;
    // The paths asked for that start with `prefix`.
    QStringList pathsStartingWith(const QString& prefix) const;

private:
    QProcess m_process;
    QString m_scheme = QStringLiteral("http");
    quint16 m_port = 0;
};

} // namespace wavelark::test
