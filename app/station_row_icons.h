#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QStringList>
#include <QUrl>

class QImage;

namespace wavelark {

class RadioCore;
class StationIcons;
class StationList;

// Each row of the main list shows the icon of the station it plays, the plain radio where the
// station has none, until its icon has come, and where the icon cannot be had (a dead address,
// no image): nothing else shows of a broken icon. Icons come from the cache and the network
// without holding up the window; an address is asked for once a run.
class StationRowIcons : public QObject
{
public:
    StationRowIcons(RadioCore& radio, StationList& list, QObject* parent = nullptr);

    static QPixmap plainRadio(int size);

private:
    void follow(const QStringList& addresses);
    void iconReady(const QUrl& address, const QImage& icon);
    void show();

    RadioCore& m_radio;
    StationList& m_list;
    StationIcons* m_icons;
    QStringList m_addresses;
    QSet<QUrl> m_asked;
    QHash<QUrl, QPixmap> m_ready;
    QPixmap m_plain;
};

} // namespace wavelark
