#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class QMimeData;
class QWidget;

namespace wavelark {

// Takes stations the user drops onto the main window or pastes into it (Ctrl+V): a playlist
// file is imported whole, a stream address becomes a new station in the Channel Manager.
// Text too long for an address, or an address with control characters in it, is taken only to be
// refused with a message; anything else is refused at the drag already.
class StationDrop : public QObject
{
public:
    struct Actions
    {
        std::function<void(const QString& playlistFile)> importPlaylist;
        std::function<void(const QUrl& address)> newStation;
    };

    StationDrop(QWidget& window, Actions actions);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What taking the data does; nothing when it holds no station.
    std::function<void()> stationIn(const QMimeData* data) const;

    Actions m_actions;
};

} // namespace wavelark
