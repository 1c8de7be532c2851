#include "directory/station_icons.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFutureWatcher>
#include <QImageReader>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>
#include <optional>

namespace wavelark {

namespace {

// Station sites serve favicons and logos of a few kB; a larger answer is no icon.
constexpr qint64 MaxIconBytes = 256 * 1024;
// Logos come up to a few hundred pixels; a decoder is not given room for a picture larger than
// this, whatever the file's header claims.
constexpr int MaxSourcePixels = 1024;
constexpr int MaxRunning = 4;

} // namespace

QImage decodeIcon(const QByteArray& bytes)
{
    // Each format is asked for by name: Qt's ICO reader, found from the content, tells no
    // format, so an ICO was taken for no image at all.
    static const QList<QByteArray> formats = {"png", "jpeg", "gif", "ico", "bmp"};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    std::optional<QImageReader> reader;
    for (const QByteArray& format : formats) {
        buffer.seek(0);
        reader.emplace(&buffer, format);
        reader->setDecideFormatFromContent(false);
        if (reader->canRead())
            break;
        reader.reset();
    }
    if (!reader)
        return {};
    reader->setAllocationLimit(16);
    const QSize size = reader->size();
    if (!size.isValid() || size.width() > MaxSourcePixels || size.height() > MaxSourcePixels)
        return {};
    const QImage image = reader->read();
    if (image.isNull())
        return {};
    return image.width() <= StationIcons::Size && image.height() <= StationIcons::Size
               ? image
               : image.scaled(StationIcons::Size, StationIcons::Size, Qt::KeepAspectRatio,
                              Qt::SmoothTransformation);
}

StationIcons::StationIcons(QObject* parent) : QObject(parent)
{
    m_limits.maxBytes = MaxIconBytes;
}

// Looked up at every use, as the settings are.
QString StationIcons::cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/wavelark/icons/");
}

QString StationIcons::cachedFile(const QUrl& address)
{
    const QByteArray key = QCryptographicHash::hash(address.toEncoded(), QCryptographicHash::Sha1);
    return cacheFolder() + QString::fromLatin1(key.toHex()) + QStringLiteral(".png");
}

void StationIcons::inPool(std::function<QImage()> work, std::function<void(const QImage&)> done)
{
    auto* watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcher<QImage>::finished, this,
            [this, watcher, generation = m_generation, done = std::move(done)] {
                watcher->deleteLater();
                if (generation == m_generation)
                    done(watcher->result());
            });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

void StationIcons::request(const QUrl& address)
{
    if (address.isEmpty() || m_waiting.contains(address) || m_reading.contains(address))
        return;
    m_reading.append(address);
    inPool(
        [file = cachedFile(address)] {
            QFile cached(file);
            return cached.open(QIODevice::ReadOnly) ? decodeIcon(cached.read(MaxIconBytes))
                                                    : QImage();
        },
        [this, address](const QImage& icon) {
            m_reading.removeOne(address);
            if (!icon.isNull()) {
                emit iconReady(address, icon);
                return;
            }
            m_waiting.append(address);
            startNext();
        });
}

void StationIcons::startNext()
{
    m_running.removeIf([](const QPointer<BoundedFetch>& fetch) { return fetch.isNull(); });
    while (m_active < MaxRunning && !m_waiting.isEmpty()) {
        const QUrl address = m_waiting.takeFirst();
        ++m_active;
        m_running.append(
            BoundedFetch::start(*this, address, m_limits,
                                [this, address](const auto& bytes) { fetched(address, bytes); }));
    }
}

// The cache holds the image as the program wrote it; a cache that cannot be written only
// means fetching again next time.
void StationIcons::fetched(const QUrl& address, const std::optional<QByteArray>& bytes)
{
    --m_active;
    if (bytes) {
        inPool(
            [bytes = *bytes, folder = cacheFolder(), path = cachedFile(address)] {
                const QImage icon = decodeIcon(bytes);
                if (!icon.isNull()) {
                    QDir().mkpath(folder);
                    QSaveFile file(path);
                    if (file.open(QIODevice::WriteOnly) && icon.save(&file, "PNG"))
                        file.commit();
                }
                return icon;
            },
            [this, address](const QImage& icon) {
                if (!icon.isNull())
                    emit iconReady(address, icon);
            });
    }
    startNext();
}

void StationIcons::cancel()
{
    ++m_generation;
    m_waiting.clear();
    m_reading.clear();
    m_active = 0;
    for (const QPointer<BoundedFetch>& fetch : std::exchange(m_running, {})) {
        if (fetch)
            fetch->cancel();
    }
}

} // namespace wavelark
