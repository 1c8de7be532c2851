/*
 * Maps the two MPRIS interfaces onto the service by way of QtDBus adaptors, which publish Qt
 * properties and public slots under the interface named in Q_CLASSINFO. Values that cannot change
 * are answered inline; the others come from a PlayerView that the service builds anew for the
 * call, so two reads in a row may reflect different moments. The adaptors keep no playback state
 * of their own.
 */
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QStringList>
#include <QVariantMap>

namespace wavelark {

class MprisService;

// org.mpris.MediaPlayer2: who the player is, and the window and the program as a whole.
class MprisRootAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ canQuit CONSTANT)
    Q_PROPERTY(bool CanRaise READ canRaise CONSTANT)
    Q_PROPERTY(bool HasTrackList READ hasTrackList CONSTANT)
    Q_PROPERTY(QString Identity READ identity CONSTANT)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry CONSTANT)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supportedUriSchemes CONSTANT)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supportedMimeTypes CONSTANT)

public:
    // The service becomes the QObject parent as well: it deletes the adaptor, so the reference
    // stays valid for the adaptor's life.
    explicit MprisRootAdaptor(MprisService& service);

    bool canQuit() const { return true; }
    bool canRaise() const { return true; }
    bool hasTrackList() const { return false; }
    QString identity() const;
    QString desktopEntry() const;
    QStringList supportedUriSchemes() const { return {}; }
    QStringList supportedMimeTypes() const { return {}; }

public slots:
    void Raise();
    void Quit();

private:
    MprisService& m_service;
};

// org.mpris.MediaPlayer2.Player: the transport, the station as the track, the volume bar.
class MprisPlayerAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(double Rate READ rate)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(double MinimumRate READ rate)
    Q_PROPERTY(double MaximumRate READ rate)
    // The list wraps around: wherever Next can go, Previous can too.
    Q_PROPERTY(bool CanGoNext READ canGoNext)
    Q_PROPERTY(bool CanGoPrevious READ canGoNext)
    Q_PROPERTY(bool CanPlay READ canControl)
    Q_PROPERTY(bool CanPause READ canControl)
    Q_PROPERTY(bool CanSeek READ canSeek)
    Q_PROPERTY(bool CanControl READ canControl)

public:
    explicit MprisPlayerAdaptor(MprisService& service);

    QString playbackStatus() const;
    // Backs Rate, MinimumRate and MaximumRate alike; equal limits tell a client that the speed
    // cannot be changed.
    double rate() const { return 1.0; }
    QVariantMap metadata() const;
    double volume() const;
    // Takes 0.0 to 1.0. The service ignores NaN and infinities, clamps the rest and rounds to
    // tenths: 0.47 becomes bar position 5, which would read back as 0.5.
    void setVolume(double volume);
    // A stream has no position a client could use.
    qlonglong position() const { return 0; }
    bool canGoNext() const;
    bool canSeek() const { return false; }
    // Backs CanPlay and CanPause too, so these stay true while the station list is empty.
    bool canControl() const { return true; }

public slots:
    void Next();
    void Previous();
    void Pause();
    void PlayPause();
    void Stop();
    void Play();
    void Seek(qlonglong offset);
    void SetPosition(const QDBusObjectPath& track, qlonglong position);
    void OpenUri(const QString& uri, const QDBusMessage& message);

signals:
    void Seeked(qlonglong position);

private:
    MprisService& m_service;
};

} // namespace wavelark
