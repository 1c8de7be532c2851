#pragma once

#include "playback/player_parts.h"

#include <QSslSocket>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

namespace wavelark {

// Tells why a server gave no HTTP answer, which GStreamer's HTTP source does not say: it reports
// the same flow error for an unknown host, a refused connection, a server that accepts and then
// stays silent, and a TLS certificate it rejects. A connection of our own to the same server
// tells these apart. Runs on the thread that made it.
class ConnectProbe final : public FailureProbe
{
public:
    using Done = std::function<void(StreamFailure::Kind)>;

    explicit ConnectProbe(Done done);
    ConnectProbe(const ConnectProbe&) = delete;
    ConnectProbe& operator=(const ConnectProbe&) = delete;

    void start(const QUrl& url) override;
    void cancel() override;

private:
    void wire(QSslSocket& socket);
    void finish(StreamFailure::Kind kind);

    Done m_done;
    // Made for each probe: a TLS socket loads the TLS library and its settings, some MiB that a
    // player whose stations answer never needs.
    std::unique_ptr<QSslSocket> m_socket;
    QTimer m_timeout;
    bool m_tls = false;
};

} // namespace wavelark
