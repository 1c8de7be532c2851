/*
 * Follows the core's station icon address and turns it into the path of a cached file, announced
 * when the path changes.
 */
#include "app/playing_station_icon.h"

#include "directory/station_icons.h"
#include "radio/radio_core.h"

#include <QFileInfo>

namespace wavelark {

PlayingStationIcon::PlayingStationIcon(RadioCore& radio, QObject* parent)
    : QObject(parent), m_icons(new StationIcons(this))
{
    connect(m_icons, &StationIcons::iconReady, this,
            [this](const QUrl& address) { iconReady(address); });
    connect(&radio, &RadioCore::stationIconChanged, this, &PlayingStationIcon::follow);
    // The signal tells only of later changes, so the present address is taken here.
    follow(radio.stationIcon());
}

void PlayingStationIcon::follow(const QString& address)
{
    m_icons->cancel();
    m_address = QUrl(address);
    // Emptied before the request, so the last station's icon does not stand for the new one
    // meanwhile.
    setFile({});
    if (!address.isEmpty())
        m_icons->request(m_address);
}

// A cache that could not be written has no file to show.
void PlayingStationIcon::iconReady(const QUrl& address)
{
    // An answer for another address than the present one is dropped.
    if (address != m_address)
        return;
    const QString file = StationIcons::cachedFile(address);
    setFile(QFileInfo(file).isFile() ? file : QString());
}

void PlayingStationIcon::setFile(const QString& file)
{
    if (file != std::exchange(m_file, file))
        emit changed(m_file);
}

} // namespace wavelark
