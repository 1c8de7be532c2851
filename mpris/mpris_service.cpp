#include "mpris/mpris_service.h"

#include "mpris/mpris_object.h"
#include "platform/handler_guard.h"
#include "platform/logging.h"
#include "radio/radio_core.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <algorithm>
#include <cmath>
#include <utility>

namespace wavelark {

namespace {

const QString ServiceName = QStringLiteral("org.mpris.MediaPlayer2.wavelark");
const QString PlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

} // namespace

const QString MprisService::ObjectPath = QStringLiteral("/org/mpris/MediaPlayer2");

// Connecting, buffering and waiting to reconnect are on the way to sound, as a client's play
// button shows it; a player that gave up plays nothing.
QString PlayerView::playbackStatus() const
{
    return isActiveState(state) ? QStringLiteral("Playing") : QStringLiteral("Stopped");
}

MprisService::MprisService(RadioCore& radio, MprisActions actions, QDBusConnection bus,
                           QObject* parent)
    : QObject(parent), m_radio(radio), m_actions(std::move(actions)), m_bus(std::move(bus))
{
    Q_ASSERT(m_actions.raise && m_actions.quit);
    m_announced = view();
    if (publish())
        followRadio();
}

MprisService::~MprisService()
{
    if (m_busName.isEmpty())
        return;
    m_bus.unregisterService(m_busName);
    m_bus.unregisterObject(ObjectPath);
}

// The object is there before the name, so a client that sees the name can call at once. A
// second running program takes a name of its own, as the interface asks of several instances.
bool MprisService::publish()
{
    if (!m_bus.isConnected() || !m_bus.registerVirtualObject(ObjectPath, new MprisObject(*this)))
        return false;
    for (const QString& name :
         {ServiceName,
          ServiceName + QStringLiteral(".instance%1").arg(QCoreApplication::applicationPid())}) {
        if (m_bus.registerService(name)) {
            m_busName = name;
            return true;
        }
    }
    m_bus.unregisterObject(ObjectPath);
    return false;
}

void MprisService::followRadio()
{
    const auto changed = [this] { scheduleAnnouncement(); };
    connect(&m_radio, &RadioCore::stationsChanged, this, changed);
    connect(&m_radio, &RadioCore::stationChanged, this, changed);
    connect(&m_radio, &RadioCore::streamTitleChanged, this, changed);
    connect(&m_radio, &RadioCore::urlChanged, this, changed);
    connect(&m_radio, &RadioCore::volumeChanged, this, changed);
    connect(&m_radio, &RadioCore::playerStateChanged, this, changed);
}

PlayerView MprisService::view() const
{
    const RadioState& state = m_radio.state();
    const QString url = m_radio.url();
    // A tune sets both and nothing clears them: a stopped station stays the current track.
    return PlayerView{
        m_radio.playerState(),
        NowPlaying{!state.stationName.isEmpty() || !url.isEmpty(), state.stationName,
                   m_radio.streamTitle(), url},
        m_radio.volumePosition(),
        !m_radio.stationNames().isEmpty(),
    };
}

// One operation of the core emits several signals (a tune: the station, then the address);
// clients hear of the outcome once, after the operation, not of every step on the way.
void MprisService::scheduleAnnouncement()
{
    if (std::exchange(m_announcementPending, true))
        return;
    QMetaObject::invokeMethod(this, &MprisService::announceChanges, Qt::QueuedConnection);
}

void MprisService::announceChanges()
{
    m_announcementPending = false;
    const PlayerView now = view();
    QVariantMap changed;
    if (now.playbackStatus() != m_announced.playbackStatus())
        changed.insert(QStringLiteral("PlaybackStatus"), now.playbackStatus());
    if (now.track != m_announced.track)
        changed.insert(QStringLiteral("Metadata"), trackMetadata(now.track));
    if (now.volumePosition != m_announced.volumePosition)
        changed.insert(QStringLiteral("Volume"), now.volume());
    if (now.canGoNext != m_announced.canGoNext) {
        changed.insert(QStringLiteral("CanGoNext"), now.canGoNext);
        changed.insert(QStringLiteral("CanGoPrevious"), now.canGoNext);
    }
    m_announced = now;
    if (changed.isEmpty())
        return;
    QDBusMessage signal =
        QDBusMessage::createSignal(ObjectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    signal << PlayerInterface << changed << QStringList();
    m_bus.send(signal);
}

// Errors of the core's operations go to the error box like those of the window's buttons; the
// client gets its reply all the same.
void MprisService::play()
{
    qCDebug(mprisLog) << "Play";
    runGuarded([this] { m_radio.resume(); });
}

void MprisService::stop()
{
    qCDebug(mprisLog) << "Stop";
    runGuarded([this] { m_radio.stop(); });
}

void MprisService::playPause()
{
    if (m_radio.isPlaying())
        stop();
    else
        play();
}

void MprisService::step(int direction)
{
    const int row =
        neighbourRow(m_radio.selectedRow(), int(m_radio.stationNames().size()), direction);
    qCDebug(mprisLog) << (direction > 0 ? "Next" : "Previous") << "to row" << row;
    if (row >= 0)
        runGuarded([this, row] { m_radio.tuneRow(row); });
}

void MprisService::setVolume(double volume)
{
    if (!std::isfinite(volume))
        return;
    const int position = int(std::lround(std::clamp(volume, 0.0, 1.0) * 10));
    qCDebug(mprisLog) << "Volume" << volume << "bar" << position;
    runGuarded([this, position] { m_radio.setVolumePosition(position); });
}

void MprisService::raise()
{
    qCDebug(mprisLog) << "Raise";
    runGuarded(m_actions.raise);
}

// After the reply: the program may be gone once Quit has run.
void MprisService::quit()
{
    qCDebug(mprisLog) << "Quit";
    QMetaObject::invokeMethod(
        this, [this] { runGuarded(m_actions.quit); }, Qt::QueuedConnection);
}

} // namespace wavelark
