#include "radio/radio_core.h"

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

namespace {

// The platform's shortest timer interval, as the window timer that ran it had.
constexpr int ListUpdateDelayMs = 10;

} // namespace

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
      m_player(player), m_clock(std::move(clock)),
      m_library(StationLibrary::forExecutable(executablePath)), m_playClock(new QTimer(this)),
      m_listUpdate(new QTimer(this))
{
    // Left by log and settings writes of an earlier run that was killed halfway.
    removeStrayLogTemporaries(programFolder());
    removeStraySettingsTemporaries(m_settings);
    m_playClock->setObjectName(QStringLiteral("playClock"));
    m_playClock->setSingleShot(true);
    m_playClock->setTimerType(Qt::PreciseTimer);
    connect(m_playClock, &QTimer::timeout, this, guarded([this] { tickPlayClock(); }));
    m_listUpdate->setObjectName(QStringLiteral("listUpdate"));
    m_listUpdate->setSingleShot(true);
    m_listUpdate->setInterval(ListUpdateDelayMs);
    connect(m_listUpdate, &QTimer::timeout, this, guarded([this] { updateList(); }));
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

void RadioCore::storeProgramPath()
{
    SettingsAccess access(m_settings);
    if (access.openKey())
        access.writeString(SettingsValues::WavelarkPath, m_executablePath);
}

void RadioCore::reloadMessengerSetting()
{
    loadSettingCopy(SettingsValues::MsnSongInformations, m_state.messengerSetting);
}

void RadioCore::reloadQualitySetting()
{
    loadSettingCopy(SettingsValues::StreamQuality, m_state.qualitySetting);
}

void RadioCore::reloadSettingCopies()
{
    reloadMessengerSetting();
    reloadQualitySetting();
}

bool RadioCore::startUp()
{
    bool minimized = false;
    const std::function<void()> steps[] = {
        [this] { storeProgramPath(); },
        [this] { reloadMessengerSetting(); },
        [this] { reloadQualitySetting(); },
        [this] { loadStartupVolume(); },
        [this, &minimized] { minimized = startsMinimized(); },
        [this] { rescanStations(); },
        [this] { tuneStartupChannel(); },
    };
    for (const auto& step : steps)
        runGuarded(step);
    return minimized;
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

void RadioCore::rescanStations()
{
    const QStringList before = m_catalogue.names();
    const QStringList iconsBefore = m_catalogue.icons();
    m_catalogue = m_library.scan();
    if (m_catalogue.names() != before)
        emit stationsChanged(m_catalogue.names());
    if (m_catalogue.icons() != iconsBefore)
        emit stationIconsChanged(m_catalogue.icons());
    // A new list has no selected row.
    selectRow(-1);
}

void RadioCore::updateList()
{
    reloadSettingCopies();
    // Unlike a tune, the list update announces only a station that plays: after a stop, or
    // once the player has given up, it withdraws.
    tellMessenger(isOn(m_state.messengerSetting) && isPlaying());
    rescanStations();
}

void RadioCore::requestListUpdate()
{
    m_listUpdate->start();
}

void RadioCore::tuneStartupChannel()
{
    // The log is for other programs: a program folder it cannot be written in still plays.
    runGuarded([this] { resetLog(false); });
    const QString channel = settingsText(SettingsValues::StartupChannel);
    const QStringList names = m_catalogue.names();
    for (int row = 0; row < names.size(); ++row) {
        if (names[row] == channel)
            tuneRow(row);
    }
}

// --- tuning and the transport ---

void RadioCore::tuneRow(int row)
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
    if (name != std::exchange(m_state.stationName, name))
        emit stationChanged(name);
    if (icon != std::exchange(m_stationIcon, icon))
        emit stationIconChanged(icon);
    setAnnounced(name);
    m_state.stationLowUrl = lowUrl;
    m_state.stationHighUrl = highUrl;
    m_player.setUrl(addressFor(m_state.stationLowUrl, m_state.stationHighUrl));
    m_player.play();
    reloadMessengerSetting();
    tellMessenger(isOn(m_state.messengerSetting));
}

QString RadioCore::addressFor(const QString& lowUrl, const QString& highUrl) const
{
    return selectsLowQuality(m_state.qualitySetting) ? lowUrl : highUrl;
}

void RadioCore::stop()
{
    setClockRunning(false);
    m_state.timeOnlineMs = 0;
    // The radio stops even where the log cannot be blanked.
    runGuarded([this] { resetLog(true); });
    tellMessenger(false);
    setAnnounced(std::nullopt);
    m_player.stop();
    emit stopped();
}

void RadioCore::stopFromTray()
{
    m_player.stop();
    // Told before the log, which may fail to be written: the radio has stopped all the same.
    emit stopped();
    setClockRunning(false);
    m_state.timeOnlineMs = 0;
    resetLog(false);
}

void RadioCore::resume()
{
    m_player.play();
    restartClock();
}

void RadioCore::blankLogForClose()
{
    resetLog(false);
    // A program that goes on running after the close query fills the log again.
    if (m_clockRunning)
        scheduleClock(PlayClockStepMs);
}

void RadioCore::closeDown()
{
    m_playClock->stop();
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
    emit messengerAnnouncement(announce ? std::optional(m_state.stationName) : std::nullopt);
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
    m_state.timeOnlineMs = 0;
    m_clockStart = m_clock();
    setClockRunning(true);
    scheduleClock(PlayClockStepMs);
}

void RadioCore::setClockRunning(bool running)
{
    if (!running)
        m_playClock->stop();
    m_clockRunning = running;
}

void RadioCore::scheduleClock(qint64 delayMs)
{
    m_playClock->start(static_cast<int>(delayMs));
}

// The log changes with the time text, once a second, and with the station or the address; the
// clock sleeps in between. A write whose failure is reported is tried again after one step; while
// the failure lasts, once a second.
void RadioCore::tickPlayClock()
{
    updateTimeOnline();
    scheduleClock(PlayClockStepMs);
    writeLogIfChanged();
    const qint64 elapsed = m_clock() - m_clockStart;
    scheduleClock(std::max(PlayClockStepMs, 1000 - elapsed % 1000));
}

void RadioCore::updateTimeOnline()
{
    m_state.timeOnlineMs = timeOnlineAfter(m_clock() - m_clockStart);
    const QString text = formatTimeOnline(m_state.timeOnlineMs);
    if (text != std::exchange(m_timeText, text))
        emit timeTextChanged(text);
}

void RadioCore::writeLogIfChanged()
{
    const QStringList content{m_state.stationName, m_player.url(), m_timeText};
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
    return programFolder() + NowPlayingKeys::FileName;
}

} // namespace wavelark
