#include "update/download_file.h"

#include "platform/error.h"
#include "platform/local_file.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <curl/curl.h>
#include <memory>

namespace wavelark {

namespace {

// The user waits for the check, so every wait is short. A server that sends less than one
// byte a second for the stall time has stopped.
constexpr long kConnectTimeoutMs = 5000;
constexpr long kStallLimitBytesPerSecond = 1;
constexpr long kStallSeconds = 5;
constexpr long kTotalTimeoutMs = 15000;
constexpr long kMaxRedirects = 5;
// A version file is a few lines; more than this is not one, and the rest is not worth waiting for.
constexpr size_t kMaxStoredBytes = 64 * 1024;

void initCurlOnce()
{
    static const struct Global
    {
        Global() { curl_global_init(CURL_GLOBAL_DEFAULT); }
        ~Global() { curl_global_cleanup(); }
    } global;
}

struct CurlCleanup
{
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
using CurlHandle = std::unique_ptr<CURL, CurlCleanup>;

// The texts the user knows from other programs for the two usual causes, the path otherwise.
QString fileErrorText(int error, const QString& otherwise)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return QCoreApplication::translate("DownloadFile", "File access denied");
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QCoreApplication::translate("DownloadFile", "Disk full");
    default:
        return otherwise;
    }
}

// The local copy: the answer's bytes, stored once the transfer has ended, whole, so that a
// full disk or the file-size limit leaves the copy of the previous check as it was. Room for
// the most it keeps is taken at the start: libcurl's callbacks then never allocate, and no
// exception can arise inside them.
class LocalCopy
{
public:
    explicit LocalCopy(const QString& fileName) : m_fileName(fileName)
    {
        m_bytes.reserve(kMaxStoredBytes);
    }

    bool isStarted() const { return m_started; }
    void start() { m_started = true; }

    // Takes what fits below the cap and says how much that was.
    size_t append(const char* data, size_t size)
    {
        const size_t taken = std::min(size, kMaxStoredBytes - size_t(m_bytes.size()));
        m_bytes.append(data, qsizetype(taken));
        return taken;
    }

    void store() const
    {
        int error = 0;
        if (!replaceFileContent(QFile::encodeName(m_fileName), m_bytes, &error))
            throw Error(fileErrorText(
                error, QCoreApplication::translate("DownloadFile", "Cannot create file %1")
                           .arg(m_fileName)));
    }

private:
    QString m_fileName;
    QByteArray m_bytes;
    bool m_started = false;
};

// One transfer, which libcurl calls back into.
class Transfer
{
public:
    Transfer(const QString& fileName, std::stop_token stop)
        : m_copy(fileName), m_stop(std::move(stop))
    {
    }

    bool run(const QString& address)
    {
        initCurlOnce();
        const CurlHandle curl(curl_easy_init());
        if (!curl)
            return false;
        configure(curl.get(), address.toUtf8());
        // libcurl's verdict does not matter: a reply that broke off, stalled or ran past the cap
        // still counts with the bytes received; what counts is whether the server answered.
        curl_easy_perform(curl.get());
        if (!m_copy.isStarted())
            return false;
        m_copy.store();
        return true;
    }

private:
    void configure(CURL* curl, const QByteArray& url)
    {
        const QByteArray agent =
            QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl, CURLOPT_USERAGENT, agent.constData());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kStallLimitBytesPerSecond);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, kTotalTimeoutMs);
        // A proxy tunnel's own answer is not the server's.
        curl_easy_setopt(curl, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        // libcurl reports progress at least once a second, also while nothing arrives.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    }

    static int onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        return static_cast<Transfer*>(self)->m_stop.stop_requested() ? 1 : 0;
    }

    static size_t onHeader(char* data, size_t size, size_t count, void* self)
    {
        static_cast<Transfer*>(self)->header(QByteArrayView(data, size * count));
        return size * count;
    }

    static size_t onBody(char* data, size_t size, size_t count, void* self)
    {
        return static_cast<Transfer*>(self)->body(data, size * count);
    }

    // The server has answered once the headers of a reply that libcurl does not redirect from
    // have arrived; only then does the local file get replaced, so that a server out of reach
    // leaves the earlier copy alone.
    void header(QByteArrayView line)
    {
        if (line.startsWith("HTTP/")) {
            m_status = line.toByteArray().split(' ').value(1).toInt();
            m_location = false;
        } else if (line.size() >= 9 && qstrnicmp(line.data(), "location:", 9) == 0) {
            m_location = true;
        } else if (line.trimmed().isEmpty() && m_status >= 200 && !isRedirect()) {
            m_copy.start();
        }
    }

    bool isRedirect() const { return m_status / 100 == 3 && m_location; }

    // A short count once the cap is reached ends the transfer. Bytes that come before an answer
    // (libcurl already skips the bodies of the redirects it follows) are not the version file.
    size_t body(const char* data, size_t size)
    {
        return m_copy.isStarted() ? m_copy.append(data, size) : size;
    }

    LocalCopy m_copy;
    int m_status = 0;
    bool m_location = false;
    std::stop_token m_stop;
};

} // namespace

bool DownloadFile(const QString& address, const QString& fileName, std::stop_token stop)
{
    return Transfer(fileName, std::move(stop)).run(address);
}

} // namespace wavelark
