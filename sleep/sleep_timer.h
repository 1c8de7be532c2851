#pragma once

#include "radio/radio_core.h"

#include <QObject>
#include <QString>
#include <optional>

class QTimer;

namespace wavelark {

// The lengths that the menus offer, and the bounds of a length of one's own, in minutes.
inline constexpr int SleepMinutesOffered[] = {15, 30, 45, 60, 90};
inline constexpr int SleepMinutesLeast = 1;
inline constexpr int SleepMinutesMost = 720;
// The sound fades out over the last stretch of the timer.
inline constexpr qint64 SleepFadeMs = 30'000;
// Steps of the fade: short enough that no step is heard as one.
inline constexpr qint64 SleepFadeStepMs = 100;

// Off: no timer, or its time is up. Counting: the time left is shown. Fading: the last stretch,
// in which the timer holds the sound below the chosen volume.
enum class SleepStage { Off, Counting, Fading };

// What a timer with this much time left shows and does.
struct SleepStep
{
    SleepStage stage = SleepStage::Off;
    int minutesLeft = 0;           // as shown, rounded up; 0 when the time is up
    std::optional<int> soundLevel; // while fading, the part of the chosen volume still heard
    qint64 nextCheckMs = 0;        // until the next change worth a look; 0 when the time is up

    friend bool operator==(const SleepStep&, const SleepStep&) = default;
};

SleepStep sleepStepAt(qint64 remainingMs, int chosenVolume);

// "Sleep in 12 min", for the tray hint and the main window alike.
QString sleepTimeLeftText(int minutes);

// Stops the radio after a while, as the Stop button does, fading the sound out over the last
// 30 s through the core's held sound level, so the volume bar and the stored volume stay where
// the user put them. A move of the bar during the fade is heard at once, and the fade goes on
// from there. Tuning another station keeps the timer; Off, and the Stop button or the tray's Stop
// Radio, end it and give the sound back. It keeps time on a monotonic clock: the machine's sleep
// does not count, and a change of the wall clock does not move it.
class SleepTimer : public QObject
{
    Q_OBJECT

public:
    explicit SleepTimer(RadioCore& radio, MonotonicClock clock = steadyClock(),
                        QObject* parent = nullptr);
    ~SleepTimer() override;

    // Starts it anew, whether it runs or not.
    void start(int minutes);
    void turnOff();
    SleepStage stage() const { return m_stage; }
    std::optional<int> minutesLeft() const { return m_minutesLeft; }

    // The timer's tick: looks at the clock, shows the time left, fades, and stops the radio once
    // the time is up.
    void check();

signals:
    // The minutes shown, or none once the timer is off.
    void minutesLeftChanged(std::optional<int> minutes);

private:
    void timeUp();
    // Leaves the running stages; the sound is handed back by the caller.
    void leave();
    void giveSoundBack(SleepStage left);
    void showMinutesLeft(std::optional<int> minutes);

    RadioCore& m_radio;
    MonotonicClock m_clock;
    SleepStage m_stage = SleepStage::Off;
    qint64 m_endsAt = 0;
    std::optional<int> m_minutesLeft;
    QTimer* m_tick;
};

} // namespace wavelark
