#include "playback/connect_probe.h"

namespace wavelark {

namespace {

// Long enough for a slow server's handshake, short next to GStreamer's own 15 s.
constexpr int ProbeTimeoutMs = 5'000;

} // namespace

ConnectProbe::ConnectProbe(Done done) : m_done(std::move(done))
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(ProbeTimeoutMs);
    QObject::connect(&m_timeout, &QTimer::timeout, [this] {
        finish(m_socket->state() == QAbstractSocket::ConnectedState
                   ? StreamFailure::Kind::NoAnswer
                   : StreamFailure::Kind::ServerNotReachable);
    });
}

void ConnectProbe::wire(QSslSocket& socket)
{
    using Kind = StreamFailure::Kind;
    // A server that takes the connection (and the handshake) yet never answered the request.
    QObject::connect(&socket, &QSslSocket::connected, [this] {
        if (!m_tls)
            finish(Kind::NoAnswer);
    });
    QObject::connect(&socket, &QSslSocket::encrypted, [this] { finish(Kind::NoAnswer); });
    QObject::connect(&socket, &QSslSocket::sslErrors,
                     [this](const QList<QSslError>&) { finish(Kind::CertificateNotTrusted); });
    QObject::connect(
        &socket, &QSslSocket::errorOccurred, [this](QAbstractSocket::SocketError error) {
            finish(error == QAbstractSocket::HostNotFoundError ? Kind::HostNotFound
                                                               : Kind::ServerNotReachable);
        });
}

void ConnectProbe::start(const QUrl& url)
{
    cancel();
    m_tls = url.scheme() == QLatin1String("https");
    const auto port = quint16(url.port(m_tls ? 443 : 80));
    m_socket = std::make_unique<QSslSocket>();
    wire(*m_socket);
    m_timeout.start();
    if (m_tls)
        m_socket->connectToHostEncrypted(url.host(), port);
    else
        m_socket->connectToHost(url.host(), port);
}

void ConnectProbe::cancel()
{
    m_timeout.stop();
    m_socket.reset();
}

// Ends the probe before reporting. This may run inside one of the socket's signals, so the
// socket goes once that is over, and none of its signals calls back after this.
void ConnectProbe::finish(StreamFailure::Kind kind)
{
    if (!m_timeout.isActive())
        return;
    m_timeout.stop();
    QSslSocket* socket = m_socket.release();
    socket->disconnect();
    socket->abort();
    socket->deleteLater();
    m_done(kind);
}

} // namespace wavelark
