#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace wavelark {

class RadioCore;

// The icon in the desktop's tray, with its hint and its menu, for the whole run; a window that
// is minimized goes there and comes back from there. Where the desktop has no tray, nothing is
// hidden into it: the window stays minimized on the taskbar, so it can always be reached.
class TrayPresence : public QObject
{
    Q_OBJECT

public:
    TrayPresence(QWidget& window, RadioCore& radio);
    ~TrayPresence() override;

    QSystemTrayIcon& icon() const { return *CoolTrayIcon1; }
    QMenu& menu() const { return *PopupMenu1; }
    bool isInTray() const { return m_inTray; }
    // Whether the desktop has a tray now; tests give their own.
    void setTrayAvailability(std::function<bool()> available)
    {
        m_trayAvailable = std::move(available);
    }

    // The window was minimized, by any route.
    void MinimizeToTray();
    // Open Window: brings the window back from the tray or the taskbar; nothing while it shows.
    void RestoreClick();
    // Exit: the program's shutdown, without showing the window first.
    void ExitClick();

private:
    void createMenu();
    void addItem(QMenu& menu, const QString& name, const QString& caption,
                 std::function<void()> handler);
    void showHint(const std::optional<QString>& station);
    void leaveTray();
    void checkTrayStillThere();

    QWidget& m_window;
    RadioCore& m_radio;
    QSystemTrayIcon* CoolTrayIcon1;
    QMenu* PopupMenu1;
    bool m_inTray = false;
    // Qt keeps telling of a tray whose host has left the session bus.
    bool m_hostGone = false;
    QPoint m_placeBeforeTray;
    // While the window is in the tray, whether the tray is still there.
    QTimer m_trayWatch;
    std::function<bool()> m_trayAvailable;
};

} // namespace wavelark
