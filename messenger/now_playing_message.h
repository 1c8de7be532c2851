#pragma once

#include <QByteArray>
#include <QString>

namespace wavelark {

// The messenger's now-playing message: the window class that receives it, its dwData, and the
// 256-byte buffer of UTF-16LE text it carries.
namespace NowPlayingMessage {
inline const QString ReceiverClass = QStringLiteral("MsnMsgrUIManager");
constexpr quint64 DataKind = 0x547;
constexpr int BufferBytes = 256;
} // namespace NowPlayingMessage

struct NowPlayingEntry
{
    QString first;  // text {0}
    QString second; // text {2}, carried but named by neither format
    QString third;  // text {1}
    QString category = QStringLiteral("Music");
    QString format;
    bool set = false;
};

// The text: "\0"-separated pieces, "WMContentID" and a closing NUL character.
QString nowPlayingText(const NowPlayingEntry& message);

// The zeroed buffer with the text in it. A text of more than 127 code units would not fit, and
// a station name longer than about 34 characters would never be announced: the second and
// third texts (the station's name) are shortened instead, as little as makes it fit.
QByteArray nowPlayingBuffer(NowPlayingEntry message);

// The three messages the program sends.
NowPlayingEntry publishedNowPlaying(const QString& first, const QString& second,
                                    const QString& third);
NowPlayingEntry clearedNowPlaying();

} // namespace wavelark
