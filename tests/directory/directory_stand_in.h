#pragma once

#include <QHostAddress>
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

// A DNS server (tests/tools/dns_server.py) on port 53 of a loopback address, answering SRV
// queries for one name; stopped with the object. Qt before 6.6 asks a given server on port 53
// only, which takes the right to bind it (root has it); without it the stand-in is unavailable.
class DnsStandIn
{
public:
    // `answer`: "srv" with the records ("<target>:<port>"), "nxdomain" or "servfail".
    DnsStandIn(const QString& name, const QStringList& records, const QString& answer);
    ~DnsStandIn();
    DnsStandIn(const DnsStandIn&) = delete;
    DnsStandIn& operator=(const DnsStandIn&) = delete;

    // Null when it could not listen; unavailable() says why.
    QHostAddress address() const { return m_address; }
    QString unavailable() const { return m_unavailable; }
    // The names asked so far.
    QStringList asked();

private:
    QProcess m_process;
    QHostAddress m_address;
    QString m_unavailable;
    QStringList m_asked;
};

} // namespace wavelark::test
