#include "update/download_file.h"

#include "platform/error.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <curl/curl.h>
#include <exception>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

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
        return QStringLiteral("File access denied");
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QStringLiteral("Disk full");
    default:
        return otherwise;
    }
}

// The local copy, a plain file of bytes.
class LocalFile
{
public:
    explicit LocalFile(const QString& fileName) : m_fileName(fileName) {}

    bool isCreated() const { return m_file != nullptr; }

    // Opening a FIFO for writing would wait for a reader: the check would never end.
    void create()
    {
        const int fd = ::open(QFile::encodeName(m_fileName).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
        const int error = fd < 0 ? errno : 0;
        struct stat info
        {
        };
        if (fd >= 0 && (::fstat(fd, &info) != 0 || S_ISFIFO(info.st_mode) ||
                        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)) {
            ::close(fd);
        } else if (fd >= 0) {
            m_file.reset(::fdopen(fd, "wb"));
            if (!m_file)
                ::close(fd);
        }
        if (!m_file)
            throw Error(
                fileErrorText(error, QStringLiteral("Cannot create file %1").arg(m_fileName)));
    }

    void write(const char* data, size_t size)
    {
        if (std::fwrite(data, 1, size, m_file.get()) != size)
            throw Error(fileErrorText(errno, writeFailure()));
    }

    // Buffered data reaches the disk here, so a full disk may only show now.
    void close()
    {
        if (std::fclose(m_file.release()) != 0)
            throw Error(fileErrorText(errno, writeFailure()));
    }

private:
    QString writeFailure() const { return QStringLiteral("Cannot write file %1").arg(m_fileName); }

    struct FileClose
    {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    QString m_fileName;
    std::unique_ptr<std::FILE, FileClose> m_file;
};

// One transfer. libcurl calls back into it; no exception may cross libcurl, so a failure of the
// local file stops the transfer and is thrown again once libcurl has returned.
class Transfer
{
public:
    Transfer(const QString& fileName, std::stop_token stop)
        : m_file(fileName), m_stop(std::move(stop))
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
        // still counts with the bytes stored; what counts is whether the server answered.
        curl_easy_perform(curl.get());
        if (m_failure)
            std::rethrow_exception(m_failure);
        if (!m_file.isCreated())
            return false;
        m_file.close();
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
        auto* transfer = static_cast<Transfer*>(self);
        return transfer->guard([=] {
            transfer->header(QByteArrayView(data, size * count));
            return size * count;
        });
    }

    static size_t onBody(char* data, size_t size, size_t count, void* self)
    {
        auto* transfer = static_cast<Transfer*>(self);
        return transfer->guard([=] { return transfer->body(data, size * count); });
    }

    template <typename Callback> size_t guard(Callback callback)
    {
        try {
            return callback();
        } catch (...) {
            m_failure = std::current_exception();
            return 0;
        }
    }

    // The server has answered once the headers of a reply that libcurl does not redirect from
    // have arrived; only then is the local file replaced, so that a server out of reach leaves
    // the earlier copy alone.
    void header(QByteArrayView line)
    {
        if (line.startsWith("HTTP/")) {
            m_status = line.toByteArray().split(' ').value(1).toInt();
            m_location = false;
        } else if (line.size() >= 9 && qstrnicmp(line.data(), "location:", 9) == 0) {
            m_location = true;
        } else if (line.trimmed().isEmpty() && m_status >= 200 && !isRedirect() &&
                   !m_file.isCreated()) {
            m_file.create();
        }
    }

    bool isRedirect() const { return m_status / 100 == 3 && m_location; }

    // A short count once the cap is reached ends the transfer. Bytes that come before an answer
    // (libcurl already skips the bodies of the redirects it follows) are not the version file.
    size_t body(const char* data, size_t size)
    {
        if (!m_file.isCreated())
            return size;
        const size_t stored = std::min(size, kMaxStoredBytes - m_stored);
        m_file.write(data, stored);
        m_stored += stored;
        return stored;
    }

    LocalFile m_file;
    size_t m_stored = 0;
    int m_status = 0;
    bool m_location = false;
    std::exception_ptr m_failure;
    std::stop_token m_stop;
};

} // namespace

bool DownloadFile(const QString& address, const QString& fileName, std::stop_token stop)
{
    return Transfer(fileName, std::move(stop)).run(address);
}

} // namespace wavelark
