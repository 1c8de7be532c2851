#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QImage;

namespace wavelark {

class RadioCore;
class StationIcons;

// The icon of the station last tuned, as the file the icon cache holds, for the tray's hint and
// the title notifications. Empty while the station has none, while its icon is on its way, and
// where it cannot be had: those then show the program's own icon.
class PlayingStationIcon : public QObject
{
    Q_OBJECT

public:
    explicit PlayingStationIcon(RadioCore& radio, QObject* parent = nullptr);

    const QString& file() const { return m_file; }

signals:
    void changed(const QString& file);

private:
    void follow(const QString& address);
    void iconReady(const QUrl& address);
    void setFile(const QString& file);

    StationIcons* m_icons;
    QUrl m_address;
    QString m_file;
};

} // namespace wavelark
