#include "app/station_drop.h"

#include "platform/error.h"
#include "platform/handler_guard.h"
#include "playlists/stream_address.h"
#include "stations/playlist_import.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace wavelark {

namespace {

// Far above any stream address; a longer text would cost its size many times over in parsing.
constexpr qsizetype MaxAddressLength = 4096;
QString tooLongText()
{
    return QCoreApplication::translate("StationDrop", "The text is too long for a stream address");
}

QString controlCharactersText()
{
    return QCoreApplication::translate(
        "StationDrop", "Line breaks, tabs and other control characters are no part of an address");
}

// File managers and browsers give addresses; a text editor or a chat gives the text of one.
// Throws Error where the text is refused with a word.
QList<QUrl> addressesIn(const QMimeData& data)
{
    if (data.hasUrls()) {
        // A file manager's selection of a few dozen files, not megabytes.
        if (data.data(QStringLiteral("text/uri-list")).size() > 16 * MaxAddressLength)
            throw Error(tooLongText());
        return data.urls();
    }
    if (!data.hasText())
        return {};
    const QString text = data.text();
    if (text.size() > MaxAddressLength)
        throw Error(tooLongText());
    const QString address = text.trimmed();
    const bool hasControl = std::any_of(address.cbegin(), address.cend(), [](QChar c) {
        return c.category() == QChar::Other_Control;
    });
    // Only what starts as a stream address is refused with a word; other text is no address.
    if (hasControl && isNetworkStream(QUrl(address.section(u':', 0, 0) + QStringLiteral(":"))))
        throw Error(controlCharactersText());
    return {QUrl(address, QUrl::StrictMode)};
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
    QList<QUrl> addresses;
    try {
        addresses = addressesIn(*data);
    } catch (const Error& refused) {
        return [message = refused.message()] { throw Error(message); };
    }
    for (const QUrl& url : addresses) {
        if (url.isLocalFile() && isPlaylistFileName(url.toLocalFile()))
            return [this, file = url.toLocalFile()] { m_actions.importPlaylist(file); };
        if (url.isValid() && isNetworkStream(url) && !url.host().isEmpty())
            return [this, url] { m_actions.newStation(url); };
    }
    return {};
}

} // namespace wavelark
