#pragma once

#include "platform/settings_store.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <functional>

class QDBusPendingCallWatcher;

namespace wavelark {

class RadioCore;

// Shows each new stream title of the radio core as a desktop notification, with the station as
// its body, while the "Notify New Titles" switch is on and the main window is not the active
// window (the owner tells which through `windowActive`). Each notification replaces the one
// shown before. Calls never wait for the notification server: no server, one that fails and one
// that never answers cost nothing and show no error.
class TitleNotifier : public QObject
{
    Q_OBJECT

public:
    static const QString ServiceName;
    static const QString ObjectPath;

    TitleNotifier(RadioCore& radio, SettingsLocation settings, std::function<bool()> windowActive,
                  QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    ~TitleNotifier() override;

    // The picture of the station that plays, as an image file; empty for none, and the program's
    // icon stands for the station.
    void setStationIcon(const QString& file) { m_stationIcon = file; }

private:
    void titleChanged(const QString& title);
    bool wanted() const;
    void notify(const QString& summary, const QString& body);
    void answered(QDBusPendingCallWatcher* watcher, quint64 call, uint replaced);
    void close(uint id);

    RadioCore& m_radio;
    SettingsLocation m_settings;
    QString m_stationIcon;
    std::function<bool()> m_windowActive;
    QDBusConnection m_bus;
    // The notification on screen as far as the server's answers tell; 0 for none.
    uint m_shownId = 0;
    // Calls are numbered as they are sent; m_shownId came with the answer to m_answeredCall.
    quint64 m_sentCalls = 0;
    quint64 m_answeredCall = 0;
};

} // namespace wavelark
