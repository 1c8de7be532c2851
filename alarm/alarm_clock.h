#pragma once

#include "alarm/alarm_schedule.h"
#include "platform/settings_store.h"
#include "radio/media_player.h"
#include "radio/radio_core.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

namespace wavelark {

class ClockChange;

// The wall clock: the date and time of day where the user is. Tests set their own.
using WallClock = std::function<QDateTime()>;
WallClock systemWallClock();

// Where the alarm is.
enum class AlarmStage {
    Off,     // not armed: disabled, or without a time or a day
    Armed,   // waits for its moment
    Waking,  // the station is tuned; its sound has not come yet
    Ringing, // the station is heard
    Tone,    // no station sound came: the player's tone sounds
};

// The alarm, over the radio core: waits for its moment on the wall clock, then tunes its station
// with the sound rising from silence to its volume, and plays the tone instead where the station
// gives no sound in time. It holds the level through the core, so the bar and the stored volume
// stay; the user's own move of the volume ends the rise, and Stop, or a station the user tunes,
// ends the alarm. Knows no widgets.
class AlarmClock final : public QObject
{
    Q_OBJECT

public:
    AlarmClock(RadioCore& radio, SettingsLocation settings, WallClock wallClock = systemWallClock(),
               MonotonicClock clock = steadyClock(), QObject* parent = nullptr);
    ~AlarmClock() override;

    AlarmStage stage() const { return m_stage; }
    // The time of day it waits for, while armed.
    std::optional<QTime> armedTime() const;

    // Reads the settings afresh and looks at the clocks; after the alarm's settings were stored.
    void reload();
    // Looks at the clocks and does what is due. Its timer runs it; a jump of the wall clock, a
    // resume, and tests run it at once.
    void update();

signals:
    void stageChanged(AlarmStage stage);
    // The time it waits for, or none once it is off.
    void armedTimeChanged(const std::optional<QTime>& time);

private:
    bool isSounding() const;
    void readSettings();
    void checkWallClock();
    void sound();
    void tuneStation();
    void tuneTone();
    void startRise();
    void followSound();
    void followPlayer(PlayerState state);
    void endSounding();
    void enter(AlarmStage stage);
    void scheduleUpdate();
    void tellArmedTime();

    RadioCore& m_radio;
    SettingsLocation m_settings;
    WallClock m_wallClock;
    MonotonicClock m_clock;
    ClockChange* m_clockChange = nullptr;
    QTimer m_timer;
    AlarmSettings m_alarm;
    AlarmStage m_stage = AlarmStage::Off;
    std::optional<QDateTime> m_expected;
    std::optional<QDateTime> m_lastSounded;
    std::optional<QTime> m_toldTime;
    // While sounding: the address the alarm tuned, when the stage began, and the level it holds
    // while the sound rises (none once the user has taken the volume over).
    QString m_ownUrl;
    qint64 m_stageStart = 0;
    std::optional<qint64> m_riseStart;
    std::optional<int> m_riseLevel;
};

} // namespace wavelark
