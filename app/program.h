#pragma once

#include "app/uabout.h"
#include "app/uwavelark.h"
#include "directory/find_stations_dialog.h"
#include "mpris/mpris_service.h"
#include "platform/autostart.h"
#include "platform/session_end.h"
#include "radio/radio_core.h"
#include "settings/uoptions.h"
#include "stations/unewedit.h"
#include "update/uupdate.h"

namespace wavelark {

class MessengerNotifier;

// What the program takes from its surroundings; tests give their own.
struct ProgramContext
{
    QString executablePath; // full file name of the executable
    SettingsLocation settings;
    AutostartLocation autostart = AutostartLocation::standard();
};

// The radio core and the program's windows over it, created in their order (main window,
// Channel Manager, About, Options, Update) and wired together, the media-player interface for the
// desktop, and what ends them. They live until the program ends; their end gives up the
// program's names on the session bus and hands the signals that end a session back to their
// default, which ends the program at once.
class Program
{
public:
    // The messenger, if any, follows the radio from the start-up channel on.
    Program(const ProgramContext& context, MediaPlayer& player,
            MessengerNotifier* messenger = nullptr);

    TForm1& mainWindow() { return m_form1; }
    RadioCore& radio() { return m_radio; }
    // Shows the main window, centred on the screen.
    void show();

private:
    // The end of the session runs the same shutdown as Exit, whatever window is open.
    void endSession();

    SessionEnd m_sessionEnd;
    RadioCore m_radio;
    TForm1 m_form1;
    TNewEdit m_newEdit;
    TAbout m_about;
    TOptions m_options;
    TUpdateForm m_updateForm;
    FindStationsDialog m_findStations;
    MprisService m_mpris;
};

} // namespace wavelark
