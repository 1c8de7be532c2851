/*
 * Builds the program's parts in the order they depend on each other and wires them together: the
 * radio core, the features that listen to it, the main window, then the dialogs. The signals
 * joined here carry news between parts, such as a new armed time from the alarm to the tray, or a
 * stored alarm from its dialog to the clock. Some callbacks made early reach for the window made
 * later, so they count on running only after construction. show() comes last and puts the window
 * on the screen.
 */
#include "app/program.h"

#include "alarm/alarm_clock.h"
#include "alarm/alarm_dialog.h"
#include "app/playing_station_icon.h"
#include "app/tray_presence.h"
#include "app/uabout.h"
#include "app/uwavelark.h"
#include "directory/find_stations_dialog.h"
#include "history/history_dialog.h"
#include "messenger/umsninfo.h"
#include "mpris/mpris_service.h"
#include "notifications/title_notifier.h"
#include "platform/error.h"
#include "platform/handler_guard.h"
#include "radio/radio_core.h"
#include "recording/station_recording.h"
#include "settings/program_language.h"
#include "settings/uoptions.h"
#include "sleep/sleep_timer.h"
#include "sleep/sleep_timer_menu.h"
#include "stations/unewedit.h"
#include "update/uupdate.h"

#include <QGuiApplication>
#include <QScreen>

namespace wavelark {

Program::Program(const ProgramContext& context, MediaPlayer& player, MessengerNotifier* messenger)
{
    // First, since the parts below take the core by reference, and the language folder's path
    // comes from it.
    m_radio = std::make_unique<RadioCore>(context.executablePath, context.settings, player);
    // Before the first window, so that every window is made in the stored language.
    m_language =
        std::make_unique<ProgramLanguage>(m_radio->programFolder() + QStringLiteral("Languages/"));
    m_language->useStored(context.settings);
    m_tray = std::make_unique<TrayPresence>(*m_radio, context.settings);
    // Raise and Quit come in through the bus only once the message loop runs, when the window is
    // there.
    m_mpris = std::make_unique<MprisService>(
        *m_radio,
        MprisActions{[this] { m_form1->restoreApplication(); }, [this] { m_form1->endProgram(); }});
    // Titles come once the message loop runs, when the window is there.
    m_titleNotifier = std::make_unique<TitleNotifier>(
        *m_radio, context.settings, [this] { return m_form1 && m_form1->isActiveWindow(); });
    m_history = std::make_unique<TitleHistory>(*m_radio, context.historyFile);
    // Its messages come once the message loop runs, and go to the error box as any failure.
    QObject::connect(m_history.get(), &TitleHistory::problem, [](const QString& message) {
        // Thrown inside the guard, so a problem told by signal takes the path of an exception from
        // a handler.
        runGuarded([&message] { throw Error(message); });
    });
    m_recording =
        std::make_unique<StationRecording>(*m_radio, player.recorder(), context.musicFolder);
    QObject::connect(m_recording.get(), &StationRecording::problem, [](const QString& message) {
        runGuarded([&message] { throw Error(message); });
    });
    m_tray->followRecording(*m_recording);
    m_alarm = std::make_unique<AlarmClock>(*m_radio, context.settings);
    // The clock already looks at the settings in its constructor, before anything is connected to
    // it. An alarm armed there would be missed by the signal below, so the tray is told once by
    // hand.
    m_tray->showAlarm(m_alarm->armedTime());
    QObject::connect(m_alarm.get(), &AlarmClock::armedTimeChanged, m_tray.get(),
                     &TrayPresence::showAlarm);
    m_playingIcon = std::make_unique<PlayingStationIcon>(*m_radio);
    QObject::connect(m_playingIcon.get(), &PlayingStationIcon::changed, m_tray.get(),
                     &TrayPresence::setStationIcon);
    QObject::connect(m_playingIcon.get(), &PlayingStationIcon::changed, m_titleNotifier.get(),
                     &TitleNotifier::setStationIcon);
    // A feature like the others, offered by the tray now and by the main window once it is there.
    m_sleepTimer = std::make_unique<SleepTimer>(*m_radio);
    // One menu object serves both the tray and the main window, so both act on the same timer.
    m_sleepTimerMenu = std::make_unique<SleepTimerMenu>(*m_sleepTimer);
    m_tray->followSleepTimer(*m_sleepTimerMenu);
    // The notifier is optional: with null the program runs without it.
    if (messenger)
        messenger->follow(*m_radio);
    m_form1 = std::make_unique<TForm1>(*m_radio, *m_tray);
    m_form1->followSleepTimer(*m_sleepTimerMenu);
    m_form1->followRecording(*m_recording);
    if (m_radio->startUp())
        m_form1->startMinimized();
    m_newEdit = std::make_unique<TNewEdit>(m_radio->stationLibrary(), m_form1.get());
    m_about = std::make_unique<TAbout>(m_form1.get());
    m_options = std::make_unique<TOptions>(m_radio->stationLibrary(), context.executablePath,
                                           context.settings, context.autostart, m_form1.get());
    m_updateForm = std::make_unique<TUpdateForm>(context.settings, m_form1.get());
    // After an edit, the core's list update follows.
    QObject::connect(m_newEdit.get(), &TNewEdit::listUpdateRequested, m_radio.get(),
                     &RadioCore::requestListUpdate);
    QObject::connect(m_options.get(), &TOptions::listUpdateRequested, m_radio.get(),
                     &RadioCore::requestListUpdate);
    QObject::connect(m_options.get(), &TOptions::languageChosen, m_form1.get(),
                     [this](const QString& language) { m_language->use(language); });
    m_form1->setDialogs(m_newEdit.get(), m_about.get(), m_options.get(), m_updateForm.get());
    m_findStations =
        std::make_unique<FindStationsDialog>(*m_radio, context.settings, m_form1.get());
    m_form1->setFindStations(m_findStations.get());
    m_historyDialog = std::make_unique<HistoryDialog>(*m_history, *m_radio, m_form1.get());
    m_form1->setHistory(m_historyDialog.get());
    // Needs the window as parent, and the tray and the clock as the ends of its connections, so it
    // comes after all three.
    createAlarmDialog(context);
    // The end of the session runs the same shutdown as Exit, whatever window is open.
    const auto endProgram = [this] { m_form1->endProgram(); };
    QObject::connect(&m_sessionEnd, &SessionEnd::requested, m_form1.get(), endProgram);
    // The window is the context object of both connections, so neither calls into it once it is
    // destroyed.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, m_form1.get(), endProgram);
}

Program::~Program() = default;

void Program::createAlarmDialog(const ProgramContext& context)
{
    // The dialog is owned here and is also a Qt child of the window. It has to be destroyed before
    // the window, which would otherwise delete it as well.
    m_alarmDialog =
        std::make_unique<AlarmDialog>(context.settings, context.autostart, m_form1.get());
    // The names are fetched at each opening, so the dialog offers the list as it is then. Guarded,
    // since reading the stored alarm can throw.
    QObject::connect(m_tray.get(), &TrayPresence::alarmRequested, m_alarmDialog.get(),
                     guarded([this] { m_alarmDialog->showAlarm(m_radio->stationNames()); }));
    // Without this the clock would find the new settings only at its next coarse look, up to 30
    // seconds later, and not at all while an alarm sounds.
    QObject::connect(m_alarmDialog.get(), &AlarmDialog::alarmStored, m_alarm.get(),
                     guarded([this] { m_alarm->reload(); }));
}

void Program::show()
{
    const QRect screen = m_form1->screen()->availableGeometry();
    // Moves the window by the distance between the two centres, with the frame counted in. On a
    // free area of 1920 by 1040 at the origin, centre (959, 519), a 400 by 300 frame at (100, 100)
    // has its centre at (299, 249) and goes to (760, 370).
    m_form1->move(screen.center() - m_form1->frameGeometry().center() + m_form1->pos());
    m_form1->show();
}

} // namespace wavelark
