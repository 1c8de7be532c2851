/*
 * Tunes stations, drives the player and passes on what it reports. Every tune ends in tune(),
 * which updates the station state, hands the chosen address to the player and then tells the
 * messenger. The player's signals are relayed outward, and its address also goes to the play clock
 * for the log. Rows index m_catalogue, so rescanStations() has to fill it before a row can be
 * tuned, and it clears the selection whenever it replaces the list. Steps whose failure must not
 * hold up the rest run through runGuarded.
 */
#include "radio/radio_core.h"

#include "platform/error.h"
#include "platform/handler_guard.h"
#include "platform/logging.h"
#include "radio/media_player.h"
#include "radio/now_playing_log.h"
#include "settings/settings_values.h"
#include "stations/station_file.h"
#include "stations/station_folder.h"

#include <algorithm>

namespace wavelark {

namespace {

// The platform's shortest timer interval, as the window timer that ran it had.
constexpr int ListUpdateDelayMs = 10;

} // namespace

// Members are built in the order the header declares them. m_copies takes m_settings, as the
// parameter has been moved from by then, and programFolder() reads m_library, so both must stay
// declared before their users.
RadioCore::RadioCore(const QString& executablePath, SettingsLocation settings, MediaPlayer& player,
                     MonotonicClock clock, QObject* parent)
    : QObject(parent), m_executablePath(executablePath), m_settings(std::move(settings)),
      m_player(player), m_library(StationLibrary::forExecutable(executablePath)),
      m_copies(m_settings), m_playClock(new PlayClock(programFolder() + NowPlayingKeys::FileName,
                                                      std::move(clock), this)),
      m_listUpdate(new QTimer(this))
{
    // Left by log and settings writes of an earlier run that was killed halfway.
    removeStrayLogTemporaries(programFolder());
    removeStraySettingsTemporaries(m_settings);
    connect(m_playClock, &PlayClock::timeTextChanged, this, &RadioCore::timeTextChanged);
    // The urlChanged signal reports later changes only, so an address the player already holds is
    // passed on here.
    m_playClock->setUrl(m_player.url());
    m_listUpdate->setObjectName(QStringLiteral("listUpdate"));
    // Calling start() on a running QTimer begins the wait anew, so a burst of requests ends in one
    // list update.
    m_listUpdate->setSingleShot(true);
    m_listUpdate->setInterval(ListUpdateDelayMs);
    connect(m_listUpdate, &QTimer::timeout, this, guarded([this] { updateList(); }));
    connect(&m_player, &MediaPlayer::statusChanged, this, &RadioCore::statusChanged);
    connect(&m_player, &MediaPlayer::streamTitleChanged, this, &RadioCore::streamTitleChanged);
    connect(&m_player, &MediaPlayer::stateChanged, this, &RadioCore::playerStateChanged);
    connect(&m_player, &MediaPlayer::urlChanged, this, [this](const QString& url) {
        emit urlChanged(url);
        m_playClock->setUrl(url);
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

void RadioCore::storeProgramPath()
{
    SettingsAccess access(m_settings);
    if (access.openKey())
        access.writeString(SettingsValues::WavelarkPath, m_executablePath);
}

void RadioCore::reloadMessengerSetting()
{
    m_copies.reloadMessenger();
}

void RadioCore::reloadQualitySetting()
{
    m_copies.reloadQuality();
}

void RadioCore::reloadSettingCopies()
{
    m_copies.reload();
}

bool RadioCore::startUp()
{
    qCDebug(radioLog) << "start-up in" << programFolder();
    bool minimized = false;
    // Order matters: the quality copy must be loaded and the catalogue filled before
    // tuneStartupChannel() picks a row and an address. The two copies are separate steps because
    // an Error from the first half of reload() would skip the second.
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
    // A key that cannot be opened counts as a stored 0, while text that is no number reaches
    // volumeBarPosition() as nullopt.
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
    qCDebug(radioLog) << "list update";
    reloadSettingCopies();
    // Unlike a tune, the list update announces only a station that plays: after a stop, or
    // once the player has given up, it withdraws.
    tellMessenger(m_copies.announces() && isPlaying());
    rescanStations();
}

void RadioCore::requestListUpdate()
{
    m_listUpdate->start();
}

void RadioCore::tuneStartupChannel()
{
    // The log is for other programs: a program folder it cannot be written in still plays.
    runGuarded([this] { m_playClock->blankLog(false); });
    const QString channel = settingsText(SettingsValues::StartupChannel);
    // A copy, so the loop stays valid if a listener to a tune's signals has the stations
    // rescanned.
    const QStringList names = m_catalogue.names();
    for (int row = 0; row < names.size(); ++row) {
        if (names[row] == channel)
            tuneRow(row);
    }
}

// --- tuning and the transport ---

void RadioCore::tuneRow(int row)
{
    // A click on the row already selected raises no selectedRowChanged, but its station is still
    // tuned afresh.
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
    m_playClock->restart();
    const Station keys = readStation(*station);
    tune(keys.name, keys.lowUrl, keys.highUrl, keys.icon.value_or(QString()));
}

// A station from outside the list plays the way a click on a row plays it; the list shows no
// row as the one playing, since none is.
void RadioCore::tuneStation(const QString& name, const QString& lowUrl, const QString& highUrl,
                            const QString& icon)
{
    selectRow(-1);
    m_playClock->restart();
    tune(name, lowUrl, highUrl, icon);
}

void RadioCore::tune(const QString& name, const QString& lowUrl, const QString& highUrl,
                     const QString& icon)
{
    // std::exchange stores the new name and returns the old one, so listeners already find the new
    // name in state(), and tuning the same station again is silent. StationRecording ends its
    // recording on this signal, before the player gets the new address.
    if (name != std::exchange(m_state.stationName, name))
        emit stationChanged(name);
    // Must come before m_player.setUrl(): a urlChanged raised there reaches PlayClock::setUrl(),
    // which writes at once while the clock runs and would pair the new address with the old name.
    m_playClock->setStation(name);
    if (icon != std::exchange(m_stationIcon, icon))
        emit stationIconChanged(icon);
    // Compared apart from stationName, which stop() keeps: after a stop, tuning the same station
    // raises announcedStationChanged but not stationChanged.
    setAnnounced(name);
    m_state.stationLowUrl = lowUrl;
    m_state.stationHighUrl = highUrl;
    const QString address = addressFor(m_state.stationLowUrl, m_state.stationHighUrl);
    qCDebug(radioLog) << "tune" << name << address;
    m_player.setUrl(address);
    m_player.play();
    // Only the messenger copy is refreshed by a tune; the address above was chosen by the quality
    // copy as last reloaded.
    m_copies.reloadMessenger();
    tellMessenger(m_copies.announces());
}

QString RadioCore::addressFor(const QString& lowUrl, const QString& highUrl) const
{
    return m_copies.playsLowQuality() ? lowUrl : highUrl;
}

void RadioCore::stop()
{
    qCDebug(radioLog) << "stop";
    // Stopped before the log is blanked, since a running clock would fill it again.
    m_playClock->stop();
    // The radio stops even where the log cannot be blanked.
    runGuarded([this] { m_playClock->blankLog(true); });
    tellMessenger(false);
    setAnnounced(std::nullopt);
    m_player.stop();
    emit stopped();
}

void RadioCore::stopFromTray()
{
    qCDebug(radioLog) << "stop, the station kept";
    m_player.stop();
    // Told before the log, which may fail to be written: the radio has stopped all the same.
    emit stopped();
    m_playClock->stop();
    // Not guarded, unlike in stop(): an Error goes to the caller, with the player and the clock
    // already stopped.
    m_playClock->blankLog(false);
}

void RadioCore::resume()
{
    qCDebug(radioLog) << "resume" << m_player.url();
    m_player.play();
    m_playClock->restart();
}

void RadioCore::blankLogForClose()
{
    // A program that goes on running after the close query fills the log again.
    m_playClock->blankForClose();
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
    // Clamped before the comparison, so 14 counts as 10 and does nothing when the bar is already
    // there. A change to 7 plays at 70 and stores "70"; if the key cannot be opened, the volume
    // still applies but is not stored.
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
    // Integer division picks the position: a preset of 75 gives 7. If the bar stood elsewhere, its
    // move then sets the player to 70 and stores that; if it stood at 7, nothing more happens and
    // 75 stays.
    setVolumePosition(volume / 10);
}

void RadioCore::holdSoundLevel(std::optional<int> level)
{
    if (level)
        level = std::clamp(*level, 0, 100);
    if (level == m_heldSoundLevel)
        return;
    m_heldSoundLevel = level;
    // m_chosenVolume is left alone while a level is held, which is what lets nullopt restore it.
    m_player.setVolume(level.value_or(m_chosenVolume));
}

void RadioCore::applyChosenVolume(int volume)
{
    m_chosenVolume = volume;
    // Forgets the held level, so that holding the same level again later is not taken for no
    // change.
    m_heldSoundLevel.reset();
    m_player.setVolume(volume);
}

} // namespace wavelark
