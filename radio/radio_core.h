#pragma once

#include "platform/settings_store.h"
#include "radio/media_player.h"
#include "radio/play_clock.h"
#include "radio/setting_copies.h"
#include "settings/settings_values.h"
#include "stations/station_catalogue.h"
#include "stations/station_library.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

namespace wavelark {

// The playback state of the program, under the names the rest of the program knows it by.
struct RadioState
{
    QString stationName;
    QString stationLowUrl;
    QString stationHighUrl;
};

// The radio without its window: tuning, the transport, the volume and the announcement, over
// the station library, the setting copies and the play clock, which it owns. It tells of every
// change by a signal, and only of a change, so a window, the tray menu or a remote control can
// follow it and drive it without polling; what the messenger is to be told goes out on every
// call that tells it, changed or not. Operations throw Error where a step fails; what the steps
// before did stays done. Failures of its own timer work go to the error box through the handler
// guard. A log that cannot be written keeps neither the Stop button nor the start-up channel
// from their work.
class RadioCore : public QObject
{
    Q_OBJECT

public:
    // The station files and the log are in the data folder of the executable (dataFolderFor);
    // the settings are read and written where given.
    RadioCore(const QString& executablePath, SettingsLocation settings, MediaPlayer& player,
              MonotonicClock clock = steadyClock(), QObject* parent = nullptr);
    ~RadioCore() override;

    const RadioState& state() const { return m_state; }
    const SettingCopies& settingCopies() const { return m_copies; }
    PlayClock& playClock() const { return *m_playClock; }
    // The station files, which the dialogs that list or change them share.
    const StationLibrary& stationLibrary() const { return m_library; }
    // Where the station files, the now-playing log and the version file live (see
    // dataFolderFor), with a trailing slash.
    const QString& programFolder() const { return m_library.folder(); }
    const QStringList& stationNames() const { return m_catalogue.names(); }
    // Per row, the icon address of the station a click on that row plays; empty for none.
    const QStringList& stationIcons() const { return m_catalogue.icons(); }
    // The icon address of the station last tuned; empty for none.
    const QString& stationIcon() const { return m_stationIcon; }
    int selectedRow() const { return m_selectedRow; }
    PlayerState playerState() const;
    // Whether the player is at a stream: connecting, buffering, playing or about to connect
    // again; not once it has given up or was stopped.
    bool isPlaying() const;
    int volumePosition() const { return m_volumePosition; }
    QString status() const;
    QString url() const;
    QString streamTitle() const;

    // Start-up and the list update.
    // The program's start-up: stores the executable's path, loads both setting copies and the
    // stored volume, reads whether to start minimized, scans the stations and tunes the
    // start-up channel. Each step runs even when one before it failed: a stored value that is
    // not text shows its error box, and the list and the start-up channel still come up.
    // Returns whether the window is to start minimized.
    bool startUp();
    // Stores the executable's path under "Wavelark Path".
    void storeProgramPath();
    // Reloads the copy of the messenger setting; a key that cannot be opened keeps the old one.
    void reloadMessengerSetting();
    // Reloads the copy of the quality setting, as reloadMessengerSetting does the messenger's.
    void reloadQualitySetting();
    // Both of the above.
    void reloadSettingCopies();
    // Moves the bar to the stored volume (a value that is no number counts as none).
    void loadStartupVolume();
    // Whether the stored setting asks to start minimized.
    bool startsMinimized();
    // Scans the program folder for station files and lists their names, sorted; no row is
    // selected afterwards. Unlike updateList it leaves the settings and the messenger alone.
    void rescanStations();
    // Blanks the log and tunes the stored start-up channel if the list holds it.
    void tuneStartupChannel();
    // The list update after an edit: reloads both setting copies, tells the messenger (a
    // withdrawal unless the player is at a stream), then rescans as rescanStations.
    void updateList();
    // An edit's list update, run once the event that asked for it has ended; asks made
    // meanwhile run it once.
    void requestListUpdate();

    // Tuning and the transport.
    // A click in the list: selects the row and tunes its station (the address for the chosen
    // quality), starts the clock, and announces the station.
    void tuneRow(int row);
    // Tunes a station that has no file (one found in the station directory) as a click on a row
    // does, everything that follows a tune included; no row is selected then.
    void tuneStation(const QString& name, const QString& lowUrl, const QString& highUrl,
                     const QString& icon = {});
    // Which of a station's two addresses a tune plays, by the quality setting.
    QString addressFor(const QString& lowUrl, const QString& highUrl) const;
    // The window's Stop button: stops the clock, blanks the log with the name first, withdraws
    // the announcement and stops the player. Unlike stopFromTray it ends what the program
    // presents as playing.
    void stop();
    // The tray's Stop Radio: stops the player and the clock and blanks the log, but the station
    // stays announced and the messenger is not told.
    void stopFromTray();
    // The tray's Start Radio: plays the address last set again and restarts the clock; unlike a
    // tune it reads no station file and tells nobody.
    void resume();
    // The main window's close query: blanks the log; it never refuses the close.
    void blankLogForClose();
    // The program ends: the clock stops and leaves the log as it is.
    void closeDown();

    // The volume bar's position rule: clamped to 0..10; a change sets the player to ten times
    // the position and stores that, the same position does nothing.
    void setVolumePosition(int position);
    // A preset sets the player to its own number first, then moves the bar.
    void applyVolumePreset(int volume);
    // The volume, 0..100, that the bar or a preset gave the player last.
    int chosenVolume() const { return m_chosenVolume; }
    // Plays at that level, 0..100, for a while (a fade, a rising alarm) without moving the bar or
    // the stored volume; nullopt, a move of the bar or a preset hands the sound back to the
    // chosen volume.
    void holdSoundLevel(std::optional<int> level);
    std::optional<int> heldSoundLevel() const { return m_heldSoundLevel; }

signals:
    void stationsChanged(const QStringList& names);
    void stationIconsChanged(const QStringList& icons);
    void stationIconChanged(const QString& icon);
    void selectedRowChanged(int row);
    void stationChanged(const QString& name);
    void announcedStationChanged(const std::optional<QString>& name);
    // On every tune, list update and Stop button, repeats included: the station to announce to
    // the messenger, or nothing for a withdrawal.
    void messengerAnnouncement(const std::optional<QString>& station);
    void statusChanged(const QString& status);
    void urlChanged(const QString& url);
    void streamTitleChanged(const QString& title);
    void volumeChanged(int position);
    void playerStateChanged(PlayerState state);
    void timeTextChanged(const QString& text);
    // The Stop button or the tray's Stop Radio stopped the radio; not a tune, nor a player that
    // gave up.
    void stopped();

private:
    void tuneSelected();
    void tune(const QString& name, const QString& lowUrl, const QString& highUrl,
              const QString& icon);
    void selectRow(int row);
    void setAnnounced(std::optional<QString> name);
    void tellMessenger(bool announce);
    QString settingsText(const QString& name);
    void applyChosenVolume(int volume);

    QString m_executablePath;
    SettingsLocation m_settings;
    MediaPlayer& m_player;
    RadioState m_state;
    StationLibrary m_library;
    StationCatalogue m_catalogue;
    SettingCopies m_copies;
    PlayClock* m_playClock;
    int m_selectedRow = -1;
    QString m_stationIcon;
    std::optional<QString> m_announced;
    int m_volumePosition = InitialVolumePosition;
    int m_chosenVolume = InitialVolumePosition * 10;
    std::optional<int> m_heldSoundLevel;
    QTimer* m_listUpdate;
};

} // namespace wavelark
