#include "directory/bounded_fetch.h"

#include "wavelark/version.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace wavelark {

namespace {

constexpr int MaxRedirects = 5;

QNetworkRequest requestFor(const QUrl& url)
{
    QNetworkRequest request(url);
    // The directory asks every client to say who it is.
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Wavelark/") + ProgramVersion::Text);
    request.setMaximumRedirectsAllowed(MaxRedirects);
    return request;
}

} // namespace

BoundedFetch* BoundedFetch::start(QNetworkAccessManager& network, const QUrl& url,
                                  const FetchLimits& limits, Done done)
{
    return new BoundedFetch(network, url, limits, std::move(done));
}

BoundedFetch::BoundedFetch(QNetworkAccessManager& network, const QUrl& url,
                           const FetchLimits& limits, Done done)
    // A child of the network, so that its end takes along a fetch that has not ended yet.
    : QObject(&network), m_reply(network.get(requestFor(url))), m_maxBytes(limits.maxBytes),
      m_done(std::move(done))
{
    connect(m_reply, &QNetworkReply::readyRead, this, &BoundedFetch::readAvailable);
    connect(m_reply, &QNetworkReply::finished, this, &BoundedFetch::replyFinished);
    m_deadline.setSingleShot(true);
    // A coarse timer may fire a little early, and the bound is a promise to the server too.
    m_deadline.setTimerType(Qt::PreciseTimer);
    connect(&m_deadline, &QTimer::timeout, this, [this] { finish(std::nullopt); });
    m_deadline.start(limits.timeoutMs);
}

BoundedFetch::~BoundedFetch() = default;

void BoundedFetch::cancel()
{
    m_done = nullptr;
    finish(std::nullopt);
}

void BoundedFetch::readAvailable()
{
    m_body += m_reply->read(m_maxBytes + 1 - m_body.size());
    if (m_body.size() > m_maxBytes)
        finish(std::nullopt);
}

void BoundedFetch::replyFinished()
{
    readAvailable();
    if (!m_reply)
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool answered = m_reply->error() == QNetworkReply::NoError && status / 100 == 2;
    finish(answered ? std::optional(m_body) : std::nullopt);
}

// The reply is aborted before the news goes out, so that whoever hears it may start the next
// request at once; this object goes once the event loop is back.
void BoundedFetch::finish(const std::optional<QByteArray>& body)
{
    if (!m_reply)
        return;
    m_deadline.stop();
    QNetworkReply* reply = std::exchange(m_reply, nullptr);
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    deleteLater();
    if (const Done done = std::exchange(m_done, nullptr))
        done(body);
}

} // namespace wavelark
