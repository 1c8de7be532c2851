#pragma once

#include "directory/bounded_fetch.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>

namespace wavelark {

// A station's icon as an image the program made itself, at most Size pixels wide and high; a
// null image for anything that is not an image of a known format, or is larger than an icon
// can be.
QImage decodeIcon(const QByteArray& bytes);

// The stations' icons: fetched from the addresses the directory gives, a few at a time, each
// bounded like every request, and kept in the user's cache folder ($XDG_CACHE_HOME/wavelark/),
// so a station's icon is fetched once. Reading the cache, decoding and writing it run on the
// thread pool, so that a list of many stations, or a slow disk, never holds up the window; each
// icon is told of later, from the event loop.
class StationIcons : public QObject
{
    Q_OBJECT

public:
    static constexpr int Size = 32;

    explicit StationIcons(QObject* parent = nullptr);

    // Tells of the icon by iconReady, later; nothing when there is none.
    void request(const QUrl& address);
    // Stops the fetches under way and forgets those waiting.
    void cancel();
    // Where the cache keeps the icon from that address, as a PNG file; there only once the icon
    // has been told of and the cache could be written.
    static QString cachedFile(const QUrl& address);

signals:
    void iconReady(const QUrl& address, const QImage& icon);

private:
    void startNext();
    void fetched(const QUrl& address, const std::optional<QByteArray>& bytes);
    // Runs the work on the thread pool and hands its icon to `done` on this thread, unless the
    // requests were cancelled since.
    void inPool(std::function<QImage()> work, std::function<void(const QImage&)> done);
    static QString cacheFolder();

    FetchLimits m_limits;
    QList<QUrl> m_waiting;
    // Read from the cache at the moment.
    QList<QUrl> m_reading;
    // Counts cancellations: work begun before one has nowhere to go.
    quint64 m_generation = 0;
    QList<QPointer<BoundedFetch>> m_running;
    int m_active = 0;
};

} // namespace wavelark
