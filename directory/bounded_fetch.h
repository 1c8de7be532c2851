#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace wavelark {

// What one request to the directory or an icon's server may take.
struct FetchLimits
{
    int timeoutMs = 10'000; // for the whole answer, not only between its parts
    qint64 maxBytes = 4 * 1024 * 1024;
};

// One GET over the program's event loop, bounded in time and size. It tells its end once: the
// body of a successful answer (a 2xx status), or nothing for any failure; then it deletes itself.
// cancel() ends it without a word.
class BoundedFetch : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void(const std::optional<QByteArray>& body)>;

    static BoundedFetch* start(QNetworkAccessManager& network, const QUrl& url,
                               const FetchLimits& limits, Done done);
    void cancel();

private:
    BoundedFetch(QNetworkAccessManager& network, const QUrl& url, const FetchLimits& limits,
                 Done done);
    ~BoundedFetch() override;

    void readAvailable();
    void replyFinished();
    void finish(const std::optional<QByteArray>& body);

    QNetworkReply* m_reply;
    QTimer m_deadline;
    qint64 m_maxBytes;
    QByteArray m_body;
    Done m_done;
};

} // namespace wavelark
