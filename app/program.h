#pragma once

#include "history/title_history.h"
#include "platform/autostart.h"
#include "platform/session_end.h"
#include "platform/settings_store.h"
#include "recording/recording_names.h"

#include <QString>
#include <memory>

namespace wavelark {

class AlarmClock;
class AlarmDialog;
class FindStationsDialog;
class HistoryDialog;
class MediaPlayer;
class MessengerNotifier;
class MprisService;
class ProgramLanguage;
class PlayingStationIcon;
class TitleNotifier;
class RadioCore;
class SleepTimer;
class StationRecording;
class SleepTimerMenu;
class TAbout;
class TForm1;
class TNewEdit;
class TOptions;
class TrayPresence;
class TUpdateForm;

// What the program takes from its surroundings; tests give their own.
struct ProgramContext
{
    QString executablePath; // full file name of the executable
    SettingsLocation settings;
    AutostartLocation autostart = AutostartLocation::standard();
    QString historyFile = TitleHistory::standardFile();
    QString musicFolder = standardMusicFolder();
};

// The program put together: the radio core, the language of the texts, then the features that
// follow it (the tray, the desktop's media controls, the title notifications, the title history,
// the recording, the alarm, the messenger), then the main window, the core's start-up, which the
// window shows, and the dialogs. Every feature listens before the start-up, so none has to catch up
// with it. They live until the program ends, in the reverse order; their end gives up the
// program's names on the session bus and hands the signals that end a session back to their
// default, which ends the program at once.
class Program
{
public:
    Program(const ProgramContext& context, MediaPlayer& player,
            MessengerNotifier* messenger = nullptr);
    ~Program();

    TForm1& mainWindow() { return *m_form1; }
    RadioCore& radio() { return *m_radio; }
    // Shows the main window, centred on the screen.
    void show();

private:
    void createAlarmDialog(const ProgramContext& context);

    SessionEnd m_sessionEnd;
    std::unique_ptr<RadioCore> m_radio;
    std::unique_ptr<ProgramLanguage> m_language;
    std::unique_ptr<PlayingStationIcon> m_playingIcon;
    std::unique_ptr<TrayPresence> m_tray;
    std::unique_ptr<MprisService> m_mpris;
    std::unique_ptr<TitleNotifier> m_titleNotifier;
    std::unique_ptr<TitleHistory> m_history;
    std::unique_ptr<StationRecording> m_recording;
    std::unique_ptr<AlarmClock> m_alarm;
    std::unique_ptr<SleepTimer> m_sleepTimer;
    std::unique_ptr<SleepTimerMenu> m_sleepTimerMenu;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TNewEdit> m_newEdit;
    std::unique_ptr<TAbout> m_about;
    std::unique_ptr<TOptions> m_options;
    std::unique_ptr<TUpdateForm> m_updateForm;
    std::unique_ptr<FindStationsDialog> m_findStations;
    std::unique_ptr<HistoryDialog> m_historyDialog;
    std::unique_ptr<AlarmDialog> m_alarmDialog;
};

} // namespace wavelark
