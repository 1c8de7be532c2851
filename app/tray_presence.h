#pragma once

#include "app/tray_host.h"
#include "platform/settings_store.h"

#include <QObject>
#include <QSystemTrayIcon>
#include <QTime>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;

namespace wavelark {

class RadioCore;
class SleepTimerMenu;
class StationRecording;

// The icon in the desktop's tray, with its hint and its menu; it follows the radio core and
// drives it. The icon is made once a tray is there to hold it, so start-up never waits on a
// panel. Opening and leaving the program are the main window's: the menu asks for them.
class TrayPresence : public QObject
{
    Q_OBJECT

public:
    // The desktop's trays by default; tests give their own. The settings hold the switches that
    // the menu shows.
    TrayPresence(RadioCore& radio, SettingsLocation settings,
                 std::unique_ptr<TrayHost> host = desktopTrayHost());
    ~TrayPresence() override;

    // The icon, once a tray has appeared.
    QSystemTrayIcon* icon() const { return m_icon; }
    QMenu& menu() const { return *m_menu; }
    // Whether a tray shows the icon now, so a window can hide in it.
    bool holdsIcon() const;
    // The hint's line "Alarm 07:00" while an alarm is armed.
    void showAlarm(const std::optional<QTime>& time);
    // Offers the sleep timer in the menu, below the volume, and its time left in the hint.
    void followSleepTimer(SleepTimerMenu& sleepTimer);
    // Offers "Record" in the menu, below History, checked while it records, as the hint says.
    void followRecording(StationRecording& recording);

    // Open Window, and the icon's own gesture for it.
    void openWindow() { emit openWindowRequested(); }
    // Exit: the program's shutdown.
    void exitProgram() { emit exitRequested(); }
    // The picture of the station that plays, as an image file, for the hint; empty for none.
    void setStationIcon(const QString& file);

signals:
    void openWindowRequested();
    void exitRequested();
    // A tray appeared or went away.
    void traysChanged();
    // The menu's "Find Stations".
    void findStationsRequested();
    // The menu's "History".
    void historyRequested();
    // The menu's "Alarm…".
    void alarmRequested();

private:
    void createMenu();
    void showMenuTexts();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void addItem(QMenu& menu, const QString& name, std::function<void()> handler);
    void showHint(const std::optional<QString>& station);
    void showSleepHint(std::optional<int> minutesLeft);
    void showRecording(bool recording);
    void setToolTip();
    QString toolTip() const;
    void showNotifySwitch();
    void storeNotifySwitch(bool on);
    void followTrays();
    void createIcon(TrayKind kind);
    void iconActivated(QSystemTrayIcon::ActivationReason reason);

    RadioCore& m_radio;
    SettingsLocation m_settings;
    std::unique_ptr<QMenu> m_menu;
    QAction* m_notifyItem = nullptr;
    QAction* m_recordItem = nullptr;
    QMenu* m_volumeMenu = nullptr;
    QSystemTrayIcon* m_icon = nullptr;
    // Which tray serves the icon is fixed when the icon is made.
    TrayKind m_iconKind = TrayKind::XEmbed;
    std::unique_ptr<TrayHost> m_host;
    // The hint's lines: the station, the recording, the sleep timer's time left, the alarm;
    // empty for none.
    QString m_hint;
    QString m_recordingHint;
    QString m_sleepHint;
    QString m_alarmHint;
    // Shown in the hint beside the station's name.
    std::optional<QString> m_station;
    QString m_stationIcon;
};

} // namespace wavelark
