#pragma once

#include <QString>

namespace wavelark {

// CurrentPlaying.log beside the executable tells other programs what plays and for how long.
namespace NowPlayingKeys {
inline const QString FileName = QStringLiteral("CurrentPlaying.log");
inline const QString Section = QStringLiteral("Status");
inline const QString Name = QStringLiteral("RadiostationName");
inline const QString Url = QStringLiteral("RadiostationURL");
inline const QString TimeOnline = QStringLiteral("RadiostationTimeOnline");
} // namespace NowPlayingKeys

// Removes the temporaries "CurrentPlaying.log.XXXXXX" that a write of the log left behind in
// the program folder when the program was killed in the middle of it; the one of a write
// going on in another copy stays.
void removeStrayLogTemporaries(const QString& appPath);

// The play clock counts in steps of 10 ms, and the log is written at that pace.
inline constexpr qint64 PlayClockStepMs = 10;

// "nn:ss" below an hour, "hh:nn:ss" from then on; the hours are those of the day.
QString formatTimeOnline(qint32 timeOnline);

// The play clock after `elapsedMs` of playing: whole steps, in milliseconds. Past the
// 32-bit range it goes back by whole days, which keeps the time text (hours of the day) running
// on without a jump.
qint32 timeOnlineAfter(qint64 elapsedMs);

// Writes go key by key in the order given, so a new file gets the keys in that order; an
// existing file keeps its order and only the values change. Throws Error("Unable to write to
// <path>") when the file cannot be written.
class NowPlayingLog
{
public:
    enum class ResetOrder { NameFirst, TimeFirst };

    explicit NowPlayingLog(QString fileName) : m_fileName(std::move(fileName)) {}

    void reset(ResetOrder order) const;
    void write(const QString& name, const QString& url, const QString& timeText) const;

private:
    QString m_fileName;
};

} // namespace wavelark
