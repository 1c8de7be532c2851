#include "directory/bounded_fetch.h"

#include "platform/logging.h"
#include "wavelark/version.h"

#include <QSslSocket>

namespace wavelark {

namespace {

constexpr int MaxRedirects = 5;
// A chunk's size line holds a number and perhaps an extension of a few bytes.
constexpr qint64 MaxChunkLineBytes = 1024;
// Read no more at once than a head may hold, so that nothing piles up unread.
constexpr qint64 ReadBufferBytes = 64 * 1024;

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The end of the head: the first empty line, after CR LF or a bare LF; -1 while not received.
std::pair<qsizetype, qsizetype> headEnd(const QByteArray& received)
{
    const qsizetype crlf = received.indexOf("\r\n\r\n");
    const qsizetype lf = received.indexOf("\n\n");
    if (crlf != -1 && (lf == -1 || crlf < lf))
        return {crlf, 4};
    return {lf, 2};
}

struct Head
{
    int status = 0;
    QList<std::pair<QByteArray, QByteArray>> fields; // names in lower case
    QByteArray field(const QByteArray& name) const
    {
        for (const auto& [key, value] : fields) {
            if (key == name)
                return value;
        }
        return {};
    }
};

std::optional<Head> parseHead(const QByteArray& text)
{
    const QList<QByteArray> lines = text.split('\n');
    const QByteArray statusLine = lines.first().trimmed();
    const QList<QByteArray> parts = statusLine.split(' ');
    bool ok = false;
    Head head;
    if (parts.size() >= 2 && parts[0].startsWith("HTTP/1."))
        head.status = parts[1].toInt(&ok);
    if (!ok)
        return std::nullopt;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            head.fields.append(
                {lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed()});
    }
    return head;
}

} // namespace

BoundedFetch* BoundedFetch::start(QObject& owner, const QUrl& url, const FetchLimits& limits,
                                  Done done)
{
    return new BoundedFetch(owner, url, limits, std::move(done));
}

BoundedFetch::BoundedFetch(QObject& owner, const QUrl& url, const FetchLimits& limits, Done done)
    : QObject(&owner), m_limits(limits), m_done(std::move(done))
{
    m_deadline.setSingleShot(true);
    // A coarse timer may fire a little early, and the bound is a promise to the server too.
    m_deadline.setTimerType(Qt::PreciseTimer);
    connect(&m_deadline, &QTimer::timeout, this, [this] { finish(std::nullopt); });
    m_deadline.start(limits.timeoutMs);
    // Told from the event loop, as every end is: the caller has kept the fetch by then.
    QMetaObject::invokeMethod(
        this, [this, url] { connectTo(url); }, Qt::QueuedConnection);
}

// Taken along by its owner: the connection's end, which the socket reports while it goes, tells
// nobody, for the callback may belong to the owner, half gone by now.
BoundedFetch::~BoundedFetch()
{
    if (m_socket)
        m_socket->disconnect(this);
}

void BoundedFetch::cancel()
{
    m_done = nullptr;
    finish(std::nullopt);
}

void BoundedFetch::connectTo(const QUrl& url)
{
    const bool secure = url.scheme() == QLatin1String("https");
    if (m_stage == Stage::Ended)
        return;
    if ((!secure && url.scheme() != QLatin1String("http")) || url.host().isEmpty()) {
        finish(std::nullopt);
        return;
    }
    m_url = url;
    m_stage = Stage::Connecting;
    m_received.clear();
    auto* socket = secure ? new QSslSocket : new QTcpSocket;
    m_socket.reset(socket);
    socket->setReadBufferSize(ReadBufferBytes);
    connect(socket, &QTcpSocket::readyRead, this, &BoundedFetch::readAvailable);
    connect(socket, &QTcpSocket::disconnected, this, &BoundedFetch::closed);
    connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            closed();
        else
            finish(std::nullopt);
    });
    const quint16 port = url.port(secure ? 443 : 80);
    if (auto* tls = qobject_cast<QSslSocket*>(socket)) {
        connect(tls, &QSslSocket::encrypted, this, &BoundedFetch::sendRequest);
        tls->connectToHostEncrypted(url.host(), port);
    } else {
        connect(socket, &QTcpSocket::connected, this, &BoundedFetch::sendRequest);
        socket->connectToHost(url.host(), port);
    }
}

void BoundedFetch::sendRequest()
{
    m_stage = Stage::Head;
    QByteArray target =
        m_url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (!target.startsWith('/'))
        target.prepend('/');
    QByteArray host = m_url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (m_url.port() != -1)
        host += ':' + QByteArray::number(m_url.port());
    // The directory asks every client to say who it is.
    m_socket->write("GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\nUser-Agent: Wavelark/" +
                    ProgramVersion::Text.toUtf8() + "\r\nAccept: */*\r\nConnection: close\r\n\r\n");
}

void BoundedFetch::readAvailable()
{
    while (m_socket && m_socket->bytesAvailable() > 0) {
        m_received += m_socket->read(ReadBufferBytes);
        bool more = true;
        while (more && m_socket && !m_received.isEmpty()) {
            switch (m_stage) {
            case Stage::Head:
                more = readHead();
                break;
            case Stage::Body:
            case Stage::BodyToClose:
            case Stage::ChunkData:
                more = readBody();
                break;
            case Stage::ChunkSize:
                more = readChunkSize();
                break;
            case Stage::ChunkEnd:
                more = readChunkEnd();
                break;
            case Stage::Connecting:
            case Stage::Ended:
                more = false;
                break;
            }
        }
    }
}

// False when more is to be received first, or the fetch has ended or gone elsewhere.
bool BoundedFetch::readHead()
{
    const auto [end, endLength] = headEnd(m_received);
    const QByteArray text = end == -1 ? m_received : m_received.left(end);
    if (text.size() > m_limits.maxHeadBytes || text.count('\n') > m_limits.maxHeaderLines) {
        qCWarning(directoryLog) << "answer head too large from" << m_url.host();
        finish(std::nullopt);
        return false;
    }
    if (end == -1)
        return false;
    m_received.remove(0, end + endLength);
    const std::optional<Head> head = parseHead(text);
    if (head && isRedirect(head->status))
        return follow(head->field("location"));
    if (!head || head->status / 100 != 2) {
        finish(std::nullopt);
        return false;
    }
    bool sized = false;
    m_remaining = head->field("content-length").toLongLong(&sized);
    if (head->field("transfer-encoding").toLower().contains("chunked"))
        m_stage = Stage::ChunkSize;
    else if (sized && m_remaining >= 0 && m_remaining <= m_limits.maxBytes)
        m_stage = Stage::Body;
    else if (!sized)
        m_stage = Stage::BodyToClose;
    else
        finish(std::nullopt);
    if (m_stage == Stage::Body && m_remaining == 0)
        finish(m_body);
    return m_socket != nullptr;
}

// Never from an encrypted address to a plain one.
bool BoundedFetch::follow(const QByteArray& location)
{
    const QUrl next = m_url.resolved(QUrl::fromEncoded(location));
    const bool downgrade =
        m_url.scheme() == QLatin1String("https") && next.scheme() != QLatin1String("https");
    if (location.isEmpty() || ++m_redirects > MaxRedirects || downgrade) {
        finish(std::nullopt);
        return false;
    }
    QTcpSocket* socket = m_socket.release();
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    connectTo(next);
    return false;
}

bool BoundedFetch::readBody()
{
    const qint64 taken = m_stage == Stage::BodyToClose ? m_received.size()
                                                       : std::min(m_remaining, m_received.size());
    m_body += m_received.left(taken);
    m_received.remove(0, taken);
    m_remaining -= taken;
    if (m_body.size() > m_limits.maxBytes) {
        finish(std::nullopt);
        return false;
    }
    if (m_stage == Stage::Body && m_remaining == 0)
        finish(m_body);
    else if (m_stage == Stage::ChunkData && m_remaining == 0)
        m_stage = Stage::ChunkEnd;
    return m_socket != nullptr;
}

bool BoundedFetch::readChunkSize()
{
    const qsizetype end = m_received.indexOf('\n');
    if (end == -1 || end > MaxChunkLineBytes) {
        if (m_received.size() > MaxChunkLineBytes)
            finish(std::nullopt);
        return false;
    }
    const QByteArray line = m_received.left(end).split(';').first().trimmed();
    m_received.remove(0, end + 1);
    bool ok = false;
    m_remaining = line.toLongLong(&ok, 16);
    if (!ok || m_remaining < 0 || m_remaining > m_limits.maxBytes)
        finish(std::nullopt);
    else if (m_remaining == 0)
        finish(m_body); // what trailers may follow is not wanted
    else
        m_stage = Stage::ChunkData;
    return m_socket != nullptr;
}

bool BoundedFetch::readChunkEnd()
{
    const qsizetype end = m_received.indexOf('\n');
    if (end == -1 || end > 1) {
        if (end > 1 || m_received.size() > 2)
            finish(std::nullopt);
        return false;
    }
    m_received.remove(0, end + 1);
    m_stage = Stage::ChunkSize;
    return true;
}

// A body without a length ends with the connection; any other answer is cut short.
void BoundedFetch::closed()
{
    if (!m_socket)
        return;
    readAvailable();
    if (m_socket)
        finish(m_stage == Stage::BodyToClose ? std::optional(m_body) : std::nullopt);
}

// The connection is dropped before the news goes out, so that whoever hears it may start the
// next request at once; this object goes once the event loop is back.
void BoundedFetch::finish(const std::optional<QByteArray>& body)
{
    if (m_stage == Stage::Ended)
        return;
    m_stage = Stage::Ended;
    m_deadline.stop();
    if (QTcpSocket* socket = m_socket.release()) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    deleteLater();
    if (const Done done = std::exchange(m_done, nullptr))
        done(body);
}

} // namespace wavelark
