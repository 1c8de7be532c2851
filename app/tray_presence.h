#pragma once

#include "app/tray_host.h"

#include <QObject>
#include <QPoint>
#include <QSystemTrayIcon>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QWidget;

namespace wavelark {

class RadioCore;

// The icon in the desktop's tray, with its hint and its menu; a window that is minimized goes
// there and comes back from there. The icon is made once a tray is there to hold it, so start-up
// never waits on a panel. Where the desktop has no tray, nothing is hidden into it: the window
// stays minimized on the taskbar, so it can always be reached, and goes into the tray that
// appears later.
class TrayPresence : public QObject
{
    Q_OBJECT

public:
    TrayPresence(QWidget& window, RadioCore& radio);
    ~TrayPresence() override;

    // The icon, once a tray has appeared.
    QSystemTrayIcon* icon() const { return CoolTrayIcon1; }
    QMenu& menu() const { return *PopupMenu1; }
    bool isInTray() const { return m_inTray; }
    // The desktop's trays by default; tests give their own.
    void setTrayHost(std::unique_ptr<TrayHost> host);

    // The window was minimized, by any route.
    void MinimizeToTray();
    // Open Window: brings the window back from the tray or the taskbar; nothing while it shows.
    void RestoreClick();
    // Exit: the program's shutdown, without showing the window first.
    void ExitClick();

signals:
    // The menu's "Find Stations".
    void findStationsRequested();

private:
    void createMenu();
    void addItem(QMenu& menu, const QString& name, const QString& caption,
                 std::function<void()> handler);
    void showHint(const std::optional<QString>& station);
    void followTrays();
    void createIcon(TrayKind kind);
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    bool trayHoldsIcon() const;
    void bringBack();
    void leaveTray();

    QWidget& m_window;
    RadioCore& m_radio;
    QMenu* PopupMenu1;
    QSystemTrayIcon* CoolTrayIcon1 = nullptr;
    // Which tray serves the icon is fixed when the icon is made.
    TrayKind m_iconKind = TrayKind::XEmbed;
    std::unique_ptr<TrayHost> m_host;
    QString m_hint;
    bool m_inTray = false;
    QPoint m_placeBeforeTray;
};

} // namespace wavelark
