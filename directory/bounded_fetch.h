#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class QTcpSocket;

namespace wavelark {

// What one request to the directory or an icon's server may take.
struct FetchLimits
{
    int timeoutMs = 10'000; // for the whole answer, not only between its parts
    qint64 maxBytes = 4 * 1024 * 1024;
    // The answer's status line and header lines: servers send a few hundred bytes.
    qint64 maxHeadBytes = 64 * 1024;
    int maxHeaderLines = 100;
};

// One HTTP GET over the program's event loop, bounded in time and size, head and body. It tells
// its end once: the body of a successful answer (a 2xx status), or nothing for any failure; then
// it deletes itself. cancel() ends it without a word.
//
// It reads the answer itself rather than through QNetworkAccessManager: Qt's network thread
// reads an answer's head a byte at a time and without bound. Measured: 20,000 header lines of a
// kilobyte each kept that thread busy for 72 s, and the five searches after it, which wait for
// the same thread, ran out of time. Only HTTP/1.1 is spoken, with no compression and a
// connection per request; what the directory and the stations' icons need.
class BoundedFetch : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void(const std::optional<QByteArray>& body)>;

    // The fetch is a child of `owner`, whose end takes along a fetch that has not ended yet.
    static BoundedFetch* start(QObject& owner, const QUrl& url, const FetchLimits& limits,
                               Done done);
    void cancel();

private:
    // Where the answer's reading stands.
    enum class Stage { Connecting, Head, Body, BodyToClose, ChunkSize, ChunkData, ChunkEnd, Ended };

    BoundedFetch(QObject& owner, const QUrl& url, const FetchLimits& limits, Done done);
    ~BoundedFetch() override;

    void connectTo(const QUrl& url);
    void sendRequest();
    void readAvailable();
    bool readHead();
    bool follow(const QByteArray& location);
    bool readBody();
    bool readChunkSize();
    bool readChunkEnd();
    void closed();
    void finish(const std::optional<QByteArray>& body);

    QUrl m_url;
    FetchLimits m_limits;
    std::unique_ptr<QTcpSocket> m_socket;
    QTimer m_deadline;
    Stage m_stage = Stage::Connecting;
    int m_redirects = 0;
    // Received and not yet taken apart.
    QByteArray m_received;
    // Of the body, or of the chunk being read.
    qint64 m_remaining = 0;
    QByteArray m_body;
    Done m_done;
};

} // namespace wavelark
