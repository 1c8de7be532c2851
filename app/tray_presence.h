#pragma once

#include "app/tray_host.h"
#include "platform/settings_store.h"

#include <QObject>
#include <QSystemTrayIcon>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;

namespace wavelark {

class RadioCore;
class SleepTimerMenu;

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
    QSystemTrayIcon* icon() const { return CoolTrayIcon1; }
    QMenu& menu() const { return *PopupMenu1; }
    // Whether a tray shows the icon now, so a window can hide in it.
    bool holdsIcon() const;
    // Offers the sleep timer in the menu, below the volume, and its time left in the hint.
    void followSleepTimer(SleepTimerMenu& sleepTimer);

    // Open Window, and the icon's own gesture for it.
    void RestoreClick() { emit openWindowRequested(); }
    // Exit: the program's shutdown.
    void ExitClick() { emit exitRequested(); }

signals:
    void openWindowRequested();
    void exitRequested();
    // A tray appeared or went away.
    void traysChanged();
    // The menu's "Find Stations".
    void findStationsRequested();

private:
    void createMenu();
    void addItem(QMenu& menu, const QString& name, const QString& caption,
                 std::function<void()> handler);
    void showHint(const std::optional<QString>& station);
    void showSleepHint(std::optional<int> minutesLeft);
    void updateHint();
    void showNotifySwitch();
    void storeNotifySwitch(bool on);
    void followTrays();
    void createIcon(TrayKind kind);
    void iconActivated(QSystemTrayIcon::ActivationReason reason);

    RadioCore& m_radio;
    SettingsLocation m_settings;
    std::unique_ptr<QMenu> PopupMenu1;
    QAction* m_notifyItem = nullptr;
    QSystemTrayIcon* CoolTrayIcon1 = nullptr;
    // Which tray serves the icon is fixed when the icon is made.
    TrayKind m_iconKind = TrayKind::XEmbed;
    std::unique_ptr<TrayHost> m_host;
    // The hint's lines as plain text: the station, and the sleep timer's time left.
    QString m_stationHint;
    std::optional<QString> m_sleepHint;
    QString m_hint;
};

} // namespace wavelark
