// The main window's playback commands: tuning, transport, status line, volume and play clock.
#include "app/uwavelark.h"
#include "playback/media_player.h"
#include "playback/now_playing_log.h"
#include "settings/settings_values.h"
#include "stations/station_catalogue.h"
#include "stations/station_file.h"
#include "stations/station_list.h"
#include "ui_uwavelark.h"

#include <QSystemTrayIcon>
#include <QTimer>

namespace wavelark {

namespace {

// Stands alone as the tray hint after Button9Click; tune() appends " - " and the station's name to
// it.
const QString TrayHintPrefix = QStringLiteral("Wavelark 2006 v.1.0");

} // namespace

void TForm1::RadiostationsClick()
{
    tune();
}

void TForm1::RadiostationsClickButtonClick()
{
    tune();
}

// Both click handlers end here. A selected row without a station returns before anything is
// touched, so the play clock, the tray hint and the player stay as they were.
void TForm1::tune()
{
    const std::optional<QByteArray> station = m_catalogue->stationAt(m_stationList->selectedRow());
    if (!station)
        return;
    TimeOnline = 0;
    SaveStatus->start();
    StationName = readStationKey(*station, StationKeys::Name);
    CoolTrayIcon1->setToolTip(TrayHintPrefix + QStringLiteral(" - ") + StationName);
    StationLowURL = readStationKey(*station, StationKeys::LowUrl);
    StationHighURL = readStationKey(*station, StationKeys::HighUrl);
    // The quality setting is read at each tuning, so a change to it takes effect here with the
    // next station tuned. The address must be set before play().
    m_player.setUrl(selectsLowQuality(QualitySetting) ? StationLowURL : StationHighURL);
    m_player.play();
    MSNClick();
}

// Tunes through the same path as a click, by exact, case-sensitive comparison with the saved name;
// a name that no row bears tunes nothing.
void TForm1::StartupChannelClick()
{
    resetNowPlayingLog(false);
    RegKey = SettingsValues::KeyPath;
    SettingsAccess access(m_context.settings);
    if (access.openKey())
        RegValue = SettingsValues::StartupChannel;
    const QString channel = access.readString(RegValue);
    const QStringList names = m_stationList->names();
    for (int row = 0; row < names.size(); ++row) {
        if (names[row] == channel) {
            m_stationList->selectRow(row);
            RadiostationsClickButtonClick();
        }
    }
}

void TForm1::Button9Click()
{
    TimeOnline = 0;
    SaveStatus->stop();
    resetNowPlayingLog(true);
    CoolTrayIcon1->setToolTip(TrayHintPrefix);
    m_player.stop();
}

// Unlike Button9Click, this leaves the tray hint as it is. StationName and the player's address
// stay too, so StartRadioClick can play again without tuning.
void TForm1::StopRadioClick()
{
    m_player.stop();
    SaveStatus->stop();
    TimeOnline = 0;
    resetNowPlayingLog(false);
}

void TForm1::StartRadioClick()
{
    m_player.play();
    SaveStatus->start();
    TimeOnline = 0;
}

void TForm1::Timer1Timer()
{
    const QString status = m_player.status();
    ui->Status->setText(status.isEmpty() ? QStringLiteral("Ready") : status);
}

void TForm1::SaveStatusTimer()
{
    // Advanced before the write, so the log gets the new time. The address comes from the player,
    // whichever quality tune() chose.
    TimeOnline = advanceTimeOnline(TimeOnline);
    NowPlayingLog(nowPlayingLogPath())
        .write(StationName, m_player.url(), formatTimeOnline(TimeOnline));
}

void TForm1::FormCloseQuery()
{
    resetNowPlayingLog(false);
}

void TForm1::resetNowPlayingLog(bool nameFirst)
{
    NowPlayingLog(nowPlayingLogPath())
        .reset(nameFirst ? NowPlayingLog::ResetOrder::NameFirst
                         : NowPlayingLog::ResetOrder::TimeFirst);
}

QString TForm1::nowPlayingLogPath() const
{
    // Joined without a separator, so one of the two parts must bring it.
    return AppPath + NowPlayingKeys::FileName;
}

void TForm1::VolChange()
{
    // One step of the bar is ten units of volume: position 37 sets 370 and is saved as "370". The
    // player changes even when the settings key can't be opened.
    m_player.setVolume(ui->Vol->value() * 10);
    RegKey = SettingsValues::KeyPath;
    RegValue = SettingsValues::Volume;
    SettingsAccess access(m_context.settings);
    if (access.openKey())
        access.writeString(RegValue, QString::number(ui->Vol->value() * 10));
}

void TForm1::setVolumeBar(int position)
{
    // The bar clamps to its range and runs VolChange only when the position really changes.
    ui->Vol->setValue(position);
}

void TForm1::applyVolumePreset(int volume)
{
    m_player.setVolume(volume);
    // Whole-number division: 455 gives position 45. If that moves the bar, VolChange runs, sets
    // the player to 450 and saves it; if the bar already stands there, nothing is saved.
    setVolumeBar(volume / 10);
}

} // namespace wavelark
