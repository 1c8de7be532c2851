#include "mpris/mpris_adaptors.h"

#include "mpris/mpris_service.h"

namespace wavelark {

MprisRootAdaptor::MprisRootAdaptor(MprisService& service)
    : QDBusAbstractAdaptor(&service), m_service(service)
{
}

QString MprisRootAdaptor::identity() const
{
    return QStringLiteral("Wavelark");
}

// The launcher entry's basename, so the desktop shows the player with its icon and name.
QString MprisRootAdaptor::desktopEntry() const
{
    return QStringLiteral("quillmoor-wavelark");
}

void MprisRootAdaptor::Raise()
{
    m_service.raise();
}

void MprisRootAdaptor::Quit()
{
    m_service.quit();
}

MprisPlayerAdaptor::MprisPlayerAdaptor(MprisService& service)
    : QDBusAbstractAdaptor(&service), m_service(service)
{
}

QString MprisPlayerAdaptor::playbackStatus() const
{
    return m_service.view().playbackStatus();
}

QVariantMap MprisPlayerAdaptor::metadata() const
{
    return trackMetadata(m_service.view().track);
}

double MprisPlayerAdaptor::volume() const
{
    return m_service.view().volume();
}

void MprisPlayerAdaptor::setVolume(double volume)
{
    m_service.setVolume(volume);
}

bool MprisPlayerAdaptor::canGoNext() const
{
    return m_service.view().canGoNext;
}

void MprisPlayerAdaptor::Next()
{
    m_service.step(1);
}

void MprisPlayerAdaptor::Previous()
{
    m_service.step(-1);
}

// A radio stream cannot be held where it is; pausing it stops it.
void MprisPlayerAdaptor::Pause()
{
    m_service.stop();
}

void MprisPlayerAdaptor::PlayPause()
{
    m_service.playPause();
}

void MprisPlayerAdaptor::Stop()
{
    m_service.stop();
}

void MprisPlayerAdaptor::Play()
{
    m_service.play();
}

// CanSeek is false: the interface says these do nothing then.
void MprisPlayerAdaptor::Seek(qlonglong) {}

void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath&, qlonglong) {}

void MprisPlayerAdaptor::OpenUri(const QString&, const QDBusMessage& message)
{
    m_service.refuse(message, QStringLiteral("Wavelark plays only the stations of its list"));
}

} // namespace wavelark
