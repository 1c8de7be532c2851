#pragma once

#include <QPoint>
#include <QWidget>
#include <memory>
#include <optional>

class QSystemTrayIcon;
class QTimer;

namespace Ui {
class TForm1;
}

namespace wavelark {

class FindStationsDialog;
class HistoryDialog;
class RadioCore;
class SleepTimerMenu;
class StationRecording;
class StationList;
class TAbout;
class TNewEdit;
class TOptions;
class TrayPresence;
class TUpdateForm;

// The main window: shows what the radio core tells (the station list, the status line, the
// volume) and hands the user's actions to it. It holds
// the program's one way back to the front and its one way out, which the tray, the desktop's
// media controls and the session's end use alike. Minimized, it hides in the tray while a tray
// shows the icon; where the desktop has no tray it stays minimized on the taskbar, so it can
// always be reached, and goes into a tray that appears later.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    TForm1(RadioCore& radio, TrayPresence& tray, QWidget* parent = nullptr);
    ~TForm1() override;

    // The start-up asked to start minimized: the window goes to the tray a moment after it
    // shows.
    void startMinimized();
    // The windows that the buttons open; they are created after the main window.
    void setDialogs(TNewEdit* channelManager, TAbout* about, TOptions* options,
                    TUpdateForm* update);
    // The station directory's dialog, which the button "Find Stations" and the tray open.
    void setFindStations(FindStationsDialog* findStations);
    // The title history's dialog, which the button "History" and the tray open.
    void setHistory(HistoryDialog* history) { m_history = history; }
    // Offers the sleep timer in the station list's context menu and shows its time left.
    void followSleepTimer(SleepTimerMenu& sleepTimer);
    // "Record" and Ctrl+R record the station that plays; the window says while it does.
    void followRecording(StationRecording& recording);

    RadioCore& radio() const { return m_radio; }
    TrayPresence& tray() const { return m_tray; }
    // Once a tray has appeared.
    QSystemTrayIcon& trayIcon() const;
    bool isInTray() const { return m_inTray; }

    // The platform's application restore: brings the window back from the tray or the taskbar
    // at its former place, with the dialogs minimized with it, the one that holds the input in
    // front; nothing while the window shows.
    void restoreApplication();
    // The shutdown: the close query runs, the window closes and the message loop ends.
    void endProgram();
    // The window was minimized, by any route.
    void MinimizeToTray();

    QString AppVersionText;
    qint32 AppVersionNumber = 0;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void setVersionAndTitles();
    void showTexts();
    void createTimers();
    QTimer* addTimer(const char* name, int interval, void (TForm1::*handler)());
    void connectControls();
    void followRadio();
    void takeDroppedStations();
    void RadiostationsClick();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button12Click();
    void FindStationsClick();
    void HistoryClick();
    void VolChange();
    void MinimizeTimer();
    void showStatus(const QString& status);
    void showChannelCount();
    void showSelectedRow(int row);
    void showSleepTimeLeft(std::optional<int> minutesLeft);
    void showRecording(bool recording);
    void followTrays();
    void bringBack();
    void leaveTray();

    std::unique_ptr<Ui::TForm1> ui;
    RadioCore& m_radio;
    StationList* m_stationList = nullptr;
    TrayPresence& m_tray;
    bool m_inTray = false;
    QPoint m_placeBeforeTray;
    QTimer* Minimize = nullptr;
    TNewEdit* m_channelManager = nullptr;
    TAbout* m_about = nullptr;
    TOptions* m_options = nullptr;
    TUpdateForm* m_update = nullptr;
    FindStationsDialog* m_findStations = nullptr;
    HistoryDialog* m_history = nullptr;
    StationRecording* m_recording = nullptr;
};

} // namespace wavelark
