#include "radio/radio_core.h"

#include "platform/data_folder.h"
#include "platform/error.h"
#include "platform/handler_guard.h"
#include "radio/media_player.h"
#include "radio/now_playing_log.h"
#include "settings/settings_values.h"
#include "stations/station_file.h"
#include "stations/station_folder.h"

#include <algorithm>
#include <chrono>

namespace wavelark {

MonotonicClock steadyClock()
{
    return [] {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    };
}

RadioCore::RadioCore(const QString& executablePath, SettingsLocation settings, MediaPlayer& player,
                     MonotonicClock clock, QObject* parent)
    : QObject(parent), m_executablePath(executablePath), m_settings(std::move(settings)),
      m_player(player), m_clock(std::move(clock)), SaveStatus(new QTimer(this))
{
    // The folder is known from the start, so nothing is ever written outside it.
    m_state.AppPath = dataFolderFor(m_executablePath);
    findStationsIn(m_finder, m_state.AppPath);
    // Left by log, station and settings writes of an earlier run that was killed halfway.
    removeStrayLogTemporaries(m_state.AppPath);
    removeStrayStationTemporaries(m_state.AppPath);
    removeStraySettingsTemporaries(m_settings);
    SaveStatus->setObjectName(QStringLiteral("SaveStatus"));
    SaveStatus->setSingleShot(true);
    SaveStatus->setTimerType(Qt::PreciseTimer);
    connect(SaveStatus, &QTimer::timeout, this, guarded([this] { SaveStatusTimer(); }));
    connect(&m_player, &MediaPlayer::statusChanged, this, &RadioCore::statusChanged);
    connect(&m_player, &MediaPlayer::streamTitleChanged, this, &RadioCore::streamTitleChanged);
    connect(&m_player, &MediaPlayer::stateChanged, this, &RadioCore::playerStateChanged);
    connect(&m_player, &MediaPlayer::urlChanged, this, [this](const QString& url) {
        emit urlChanged(url);
        if (m_clockRunning)
            scheduleClock(0);
    });
}

RadioCore::~RadioCore() = default;

QString RadioCore::status() const
{
    return m_player.status();
}

QString RadioCore::url() const
{
    return m_player.url();
}

QString RadioCore::streamTitle() const
{
    return m_player.streamTitle();
}

PlayerState RadioCore::playerState() const
{
    return m_player.state();
}

bool RadioCore::isPlaying() const
{
    return m_player.isActive();
}

// --- settings copies and start-up ---

QString RadioCore::settingsText(const QString& name)
{
    SettingsAccess access(m_settings);
    access.openKey();
    return access.readString(name);
}

// The copy keeps its value when the settings key cannot be opened.
void RadioCore::loadSettingCopy(const QString& name, QString& copy)
{
    SettingsAccess access(m_settings);
    if (access.openKey())
        copy = access.readString(name);
}

void RadioCore::SavePathClick()
{
    SettingsAccess access(m_settings);
    if (access.openKey())
        access.writeString(SettingsValues::WavelarkPath, m_executablePath);
}

void RadioCore::MSNClick()
{
    loadSettingCopy(SettingsValues::MsnSongInformations, m_state.MsnSetting);
}

void RadioCore::QualityClick()
{
    loadSettingCopy(SettingsValues::StreamQuality, m_state.QualitySetting);
}

void RadioCore::loadStartupVolume()
{
    SettingsAccess access(m_settings);
    const std::optional<qint32> stored =
        access.openKey() ? parseStoredVolume(access.readString(SettingsValues::Volume))
                         : std::optional<qint32>(0);
    setVolumePosition(volumeBarPosition(stored));
}

bool RadioCore::startsMinimized()
{
    return isOn(settingsText(SettingsValues::StartMinimized));
}

void RadioCore::Button4Click()
{
    const QStringList before = m_catalogue.names();
    const QStringList iconsBefore = m_catalogue.icons();
    m_catalogue.scan(m_finder);
    if (m_catalogue.names() != before)
        emit stationsChanged(m_catalogue.names());
    if (m_catalogue.icons() != iconsBefore)
        emit stationIconsChanged(m_catalogue.icons());
    // A new list has no selected row.
    selectRow(-1);
}

void RadioCore::ListUpdateTimer()
{
    MSNClick();
    QualityClick();
    // Unlike a tune, the list update announces only a station that plays: after a stop, or
    // once the player has given up, it withdraws.
    tellMessenger(isOn(m_state.MsnSetting) && isPlaying());
    Button4Click();
}

void RadioCore::StartupChannelClick()
{
    // The log is for other programs: a program folder it cannot be written in still plays.
    runGuarded([this] { resetLog(false); });
    const QString channel = settingsText(SettingsValues::StartupChannel);
    const QStringList names = m_catalogue.names();
    for (int row = 0; row < names.size(); ++row) {
        if (names[row] == channel)
            RadiostationsClick(row);
    }
}

// --- tuning and the transport ---

void RadioCore::RadiostationsClick(int row)
{
    selectRow(row);
    tuneSelected();
}

void RadioCore::selectRow(int row)
{
    if (row == m_selectedRow)
        return;
    m_selectedRow = row;
    emit selectedRowChanged(row);
}

void RadioCore::tuneSelected()
{
    const auto station = m_catalogue.stationAt(m_selectedRow);
    if (!station)
        return;
    restartClock();
    const Station keys = readStation(*station);
    tune(keys.name, keys.lowUrl, keys.highUrl, keys.icon.value_or(QString()));
}

// A station from outside the list plays the way a click on a row plays it; the list shows no
// row as the one playing, since none is.
void RadioCore::tuneStation(const QString& name, const QString& lowUrl, const QString& highUrl,
                            const QString& icon)
{
    selectRow(-1);
    restartClock();
    tune(name, lowUrl, highUrl, icon);
}

void RadioCore::tune(const QString& name, const QString& lowUrl, const QString& highUrl,
                     const QString& icon)
{
    if (name != std::exchange(m_state.StationName, name))
        emit stationChanged(name);
    if (icon != std::exchange(m_stationIcon, icon))
        emit stationIconChanged(icon);
    setAnnounced(name);
    m_state.StationLowURL = lowUrl;
    m_state.StationHighURL = highUrl;
    m_player.setUrl(addressFor(m_state.StationLowURL, m_state.StationHighURL));
    m_player.play();
    MSNClick();
    tellMessenger(isOn(m_state.MsnSetting));
}

QString RadioCore::addressFor(const QString& lowUrl, const QString& highUrl) const
{
    return selectsLowQuality(m_state.QualitySetting) ? lowUrl : highUrl;
}

void RadioCore::Button9Click()
{
    setClockRunning(false);
    m_state.TimeOnline = 0;
    // The radio stops even where the log cannot be blanked.
    runGuarded([this] { resetLog(true); });
    tellMessenger(false);
    setAnnounced(std::nullopt);
    m_player.stop();
    emit stopped();
}

void RadioCore::StopRadioClick()
{
    m_player.stop();
    // Told before the log, which may fail to be written: the radio has stopped all the same.
    emit stopped();
    setClockRunning(false);
    m_state.TimeOnline = 0;
    resetLog(false);
}

void RadioCore::StartRadioClick()
{
    m_player.play();
    restartClock();
}

void RadioCore::FormCloseQuery()
{
    resetLog(false);
    // A program that goes on running after the close query fills the log again.
    if (m_clockRunning)
        scheduleClock(PlayClockStepMs);
}

void RadioCore::closeDown()
{
    SaveStatus->stop();
}

void RadioCore::setAnnounced(std::optional<QString> name)
{
    if (name == m_announced)
        return;
    m_announced = std::move(name);
    emit announcedStationChanged(m_announced);
}

// The station last tuned, or a withdrawal.
void RadioCore::tellMessenger(bool announce)
{
    emit messengerAnnouncement(announce ? std::optional(m_state.StationName) : std::nullopt);
}

// --- volume ---

void RadioCore::setVolumePosition(int position)
{
    position = std::clamp(position, 0, 10);
    if (position == m_volumePosition)
        return;
    m_volumePosition = position;
    emit volumeChanged(position);
    applyChosenVolume(position * 10);
    SettingsAccess access(m_settings);
    if (access.openKey())
        access.writeString(SettingsValues::Volume, QString::number(position * 10));
}

void RadioCore::applyVolumePreset(int volume)
{
    applyChosenVolume(volume);
    setVolumePosition(volume / 10);
}

void RadioCore::holdSoundLevel(std::optional<int> level)
{
    if (level)
        level = std::clamp(*level, 0, 100);
    if (level == m_heldSoundLevel)
        return;
    m_heldSoundLevel = level;
    m_player.setVolume(level.value_or(m_chosenVolume));
}

void RadioCore::applyChosenVolume(int volume)
{
    m_chosenVolume = volume;
    m_heldSoundLevel.reset();
    m_player.setVolume(volume);
}

// --- the play clock and the now-playing log ---

void RadioCore::restartClock()
{
    m_state.TimeOnline = 0;
    m_clockStart = m_clock();
    setClockRunning(true);
    scheduleClock(PlayClockStepMs);
}

void RadioCore::setClockRunning(bool running)
{
    if (!running)
        SaveStatus->stop();
    m_clockRunning = running;
}

void RadioCore::scheduleClock(qint64 delayMs)
{
    SaveStatus->start(static_cast<int>(delayMs));
}

// The log changes with the time text, once a second, and with the station or the address; the
// clock sleeps in between. A write whose failure is reported is tried again after one step; while
// the failure lasts, once a second.
void RadioCore::SaveStatusTimer()
{
    updateTimeOnline();
    scheduleClock(PlayClockStepMs);
    writeLogIfChanged();
    const qint64 elapsed = m_clock() - m_clockStart;
    scheduleClock(std::max(PlayClockStepMs, 1000 - elapsed % 1000));
}

void RadioCore::updateTimeOnline()
{
    m_state.TimeOnline = timeOnlineAfter(m_clock() - m_clockStart);
    const QString text = formatTimeOnline(m_state.TimeOnline);
    if (text != std::exchange(m_timeText, text))
        emit timeTextChanged(text);
}

void RadioCore::writeLogIfChanged()
{
    const QStringList content{m_state.StationName, m_player.url(), m_timeText};
    if (m_written == content)
        return;
    if (writeLog([&](const NowPlayingLog& log) { log.write(content[0], content[1], content[2]); }))
        m_written = content;
}

void RadioCore::resetLog(bool nameFirst)
{
    m_written.reset();
    writeLog([nameFirst](const NowPlayingLog& log) {
        log.reset(nameFirst ? NowPlayingLog::ResetOrder::NameFirst
                            : NowPlayingLog::ResetOrder::TimeFirst);
    });
}

// A log that cannot be written mostly stays so for a while: a program folder on a read-only file
// system, a full disk. The failure is reported once, and again only after a write has gone
// through in between; an error box after every tick would be back at once after each OK and keep
// the window out of reach.
bool RadioCore::writeLog(const std::function<void(const NowPlayingLog&)>& write)
{
    try {
        write(NowPlayingLog(logPath()));
    } catch (const Error&) {
        if (std::exchange(m_logFailureReported, true))
            return false;
        throw;
    }
    m_logFailureReported = false;
    return true;
}

QString RadioCore::logPath() const
{
    return m_state.AppPath + NowPlayingKeys::FileName;
}

} // namespace wavelark
