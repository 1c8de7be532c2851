/*
 * Gives the rows of the station list their pictures, looked up by icon address. A new list of
 * addresses is shown at once with the icons that have already come, and only then are addresses
 * not yet seen requested. An icon that arrives later is stored under its address and the whole
 * list is set again.
 */
#include "app/station_row_icons.h"

#include "directory/station_icons.h"
#include "radio/radio_core.h"
#include "stations/station_list.h"

namespace wavelark {

StationRowIcons::StationRowIcons(RadioCore& radio, StationList& list, QObject* parent)
    : QObject(parent), m_radio(radio), m_list(list), m_icons(new StationIcons(this)),
      m_plain(plainRadio(StationList::RowHeight))
{
    connect(m_icons, &StationIcons::iconReady, this, &StationRowIcons::iconReady);
    // The rows are new after a change of names even where the icons are the same.
    connect(&m_radio, &RadioCore::stationsChanged, this,
            [this] { follow(m_radio.stationIcons()); });
    connect(&m_radio, &RadioCore::stationIconsChanged, this, &StationRowIcons::follow);
    follow(m_radio.stationIcons());
}

QPixmap StationRowIcons::plainRadio(int size)
{
    return QPixmap(QStringLiteral(":/wavelark/radio.png"))
        .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void StationRowIcons::follow(const QStringList& addresses)
{
    m_addresses = addresses;
    show();
    for (const QString& text : addresses) {
        const QUrl address(text);
        // Two stations with one address cause one request, and show() gives both rows the icon.
        // Nothing leaves the set, so an address that failed is not requested again.
        if (!text.isEmpty() && !m_asked.contains(address)) {
            m_asked.insert(address);
            m_icons->request(address);
        }
    }
}

void StationRowIcons::iconReady(const QUrl& address, const QImage& icon)
{
    m_ready.insert(address,
                   QPixmap::fromImage(icon).scaled(StationList::RowHeight, StationList::RowHeight,
                                                   Qt::KeepAspectRatio, Qt::SmoothTransformation));
    show();
}

void StationRowIcons::show()
{
    QList<QPixmap> icons;
    icons.reserve(m_addresses.size());
    // One picture per address, in the same order, even for an empty address, so the pictures stay
    // in step with the addresses.
    for (const QString& address : std::as_const(m_addresses))
        icons.append(m_ready.value(QUrl(address), m_plain));
    m_list.setIcons(icons);
}

} // namespace wavelark
