/*
 * Joins an entry's pieces into one text and lays that text into a buffer of fixed size.
 * nowPlayingBuffer measures the joined text first and shortens the second and third pieces only
 * when it is too long.
 */
#include "messenger/now_playing_message.h"

#include <QtEndian>

namespace wavelark {

namespace {

// Two characters, a backslash and a zero, not a NUL.
const QString Separator = QStringLiteral("\\0");
// 256 / 2 - 1 = 127 code units; the closing NUL that the text itself carries counts among them.
constexpr qsizetype MaxUnits = NowPlayingMessage::BufferBytes / 2 - 1;

// The first `length` code units, without a half of a surrogate pair at the end.
QString cutTo(const QString& text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    // A high surrogate in last place has lost its partner to the cut, so it goes too.
    if (length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

// Lowers one common cap for both texts, so the shorter stays whole until the cap reaches it. With
// 59 units fixed and a 40-character name in both, 59 + 80 = 139 is too long; the cap stops at 34,
// where 59 + 68 = 127.
void shortenToFit(NowPlayingEntry& message)
{
    const qsizetype fixed =
        nowPlayingText(message).size() - message.second.size() - message.third.size();
    qsizetype longest = std::max(message.second.size(), message.third.size());
    while (longest > 0 && fixed + std::min(message.second.size(), longest) +
                                  std::min(message.third.size(), longest) >
                              MaxUnits)
        --longest;
    message.second = cutTo(message.second, longest);
    message.third = cutTo(message.third, longest);
}

} // namespace

QString nowPlayingText(const NowPlayingEntry& message)
{
    return Separator + message.category + Separator + (message.set ? u'1' : u'0') + Separator +
           message.format + Separator + message.first + Separator + message.third + Separator +
           message.second + Separator + QStringLiteral("WMContentID") + QChar(u'\0');
}

QByteArray nowPlayingBuffer(NowPlayingEntry message)
{
    if (nowPlayingText(message).size() > MaxUnits)
        shortenToFit(message);
    const QString text = nowPlayingText(message);
    QByteArray buffer(NowPlayingMessage::BufferBytes, '\0');
    // Still too long when the other pieces alone exceed the limit: the buffer then stays all
    // zeros.
    if (text.size() > MaxUnits)
        return buffer;
    auto* units = reinterpret_cast<char16_t*>(buffer.data());
    for (qsizetype i = 0; i < text.size(); ++i)
        units[i] = qToLittleEndian(text.at(i).unicode());
    return buffer;
}

NowPlayingEntry publishedNowPlaying(const QString& first, const QString& second,
                                    const QString& third)
{
    // The third text does not count here: given alone, it is carried but the format "{0}" does not
    // show it.
    const bool named = !first.isEmpty() || !second.isEmpty();
    return {first,
            second,
            third,
            QStringLiteral("Music"),
            named ? QStringLiteral("{0} - {1}") : QStringLiteral("{0}"),
            true};
}

NowPlayingEntry clearedNowPlaying()
{
    return {{}, {}, {}, QStringLiteral("Music"), QStringLiteral("{0} - {1}"), false};
}

} // namespace wavelark
