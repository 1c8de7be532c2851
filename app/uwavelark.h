#pragma once

#include "platform/settings_store.h"

#include <QWidget>
#include <memory>

class QSystemTrayIcon;
class QTimer;

namespace Ui {
class TForm1;
}

namespace wavelark {

class MediaPlayer;
class StationCatalogue;
class StationList;
class TAbout;
class TFindFile;
class TNewEdit;
class TUpdateForm;

// What the main window takes from its surroundings; tests give their own.
struct ProgramContext
{
    QString executablePath; // full file name of the executable
    SettingsLocation settings;
};

// The main window: the station list, the transport, the volume, and the program's run-time
// state. Its creation runs the start-up sequence.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    TForm1(ProgramContext context, MediaPlayer& player, QWidget* parent = nullptr);
    ~TForm1() override;

    // The windows that the buttons open; they are created after the main window.
    void setDialogs(TNewEdit* channelManager, TAbout* about, TUpdateForm* update);

    const StationCatalogue& catalogue() const { return *m_catalogue; }
    QSystemTrayIcon& trayIcon() const { return *CoolTrayIcon1; }

    // Internal commands and handlers, named after the controls that run them.
    void SavePathClick();
    void MSNClick();
    void QualityClick();
    void Button4Click();
    void StartupChannelClick();
    void RadiostationsClick();
    void RadiostationsClickButtonClick();
    void Button5Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button12Click();
    void StartRadioClick();
    void StopRadioClick();
    void Timer1Timer();
    void Timer2Timer();
    void ListUpdateTimer();
    void MinimizeTimer();
    void SaveStatusTimer();
    void VolChange();
    void Vol_100Click() { applyVolumePreset(100); }
    void Vol_75Click() { applyVolumePreset(75); }
    void Vol_50Click() { applyVolumePreset(50); }
    void Vol_25Click() { applyVolumePreset(25); }
    void Vol_0Click() { applyVolumePreset(0); }
    void FormCloseQuery();

    // The run-time state of the program.
    QString AppPath;
    QString StationName;
    QString StationLowURL;
    QString StationHighURL;
    QString RegKey;
    QString RegValue;
    QString AppVersionText;
    QString MsnSetting;
    QString QualitySetting;
    qint32 AppVersionNumber = 0;
    qint32 TimeOnline = 0;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void loadStartupVolume();
    void readStartMinimized();
    void createTimers();
    QTimer* addTimer(const char* name, int interval, void (TForm1::*handler)());
    void connectControls();
    void showCatalogue();
    void tune();
    void setVolumeBar(int position);
    void applyVolumePreset(int volume);
    QString settingsText(const QString& name);
    void loadSettingCopy(const QString& name, QString& copy);
    void resetNowPlayingLog(bool nameFirst);
    QString nowPlayingLogPath() const;

    std::unique_ptr<Ui::TForm1> ui;
    ProgramContext m_context;
    MediaPlayer& m_player;
    std::unique_ptr<StationCatalogue> m_catalogue;
    TFindFile* FindFile1 = nullptr;
    StationList* m_stationList = nullptr;
    QSystemTrayIcon* CoolTrayIcon1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* ListUpdate = nullptr;
    QTimer* Minimize = nullptr;
    QTimer* SaveStatus = nullptr;
    TNewEdit* m_channelManager = nullptr;
    TAbout* m_about = nullptr;
    TUpdateForm* m_update = nullptr;
};

} // namespace wavelark
