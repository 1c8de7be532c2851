#include "app/station_drop.h"

#include "platform/handler_guard.h"
#include "playlists/stream_address.h"
#include "stations/playlist_import.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

namespace wavelark {

namespace {

// File managers and browsers give addresses; a text editor or a chat gives the text of one.
QList<QUrl> addressesIn(const QMimeData& data)
{
    if (data.hasUrls())
        return data.urls();
    if (data.hasText())
        return {QUrl(data.text().trimmed(), QUrl::StrictMode)};
    return {};
}

} // namespace

StationDrop::StationDrop(QWidget& window, Actions actions)
    : QObject(&window), m_actions(std::move(actions))
{
    window.setAcceptDrops(true);
    window.installEventFilter(this);
    auto* paste = new QShortcut(QKeySequence::Paste, &window);
    connect(paste, &QShortcut::activated, this, [this] {
        if (const auto take = stationIn(QGuiApplication::clipboard()->mimeData()))
            runGuarded(take);
    });
}

bool StationDrop::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    const auto take = stationIn(drop->mimeData());
    if (!take)
        return true;
    drop->acceptProposedAction();
    // The source waits for the drop to end: the dialogs open once it has.
    if (type == QEvent::Drop)
        QTimer::singleShot(0, this, guarded(take));
    return true;
}

std::function<void()> StationDrop::stationIn(const QMimeData* data) const
{
    if (!data)
        return {};
    for (const QUrl& url : addressesIn(*data)) {
        if (url.isLocalFile() && isPlaylistFileName(url.toLocalFile()))
            return [this, file = url.toLocalFile()] { m_actions.importPlaylist(file); };
        if (url.isValid() && isNetworkStream(url) && !url.host().isEmpty())
            return [this, url] { m_actions.newStation(url); };
    }
    return {};
}

} // namespace wavelark
