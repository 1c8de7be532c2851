/*
 * Checks the 256-byte buffer that carries the now-playing text. One test compares whole buffers
 * with literals, padding included; the other gives station names too long for the buffer and reads
 * back what is left of them.
 */
#include "messenger/now_playing_message.h"

#include <gtest/gtest.h>

using namespace wavelark;

namespace {

// The buffer as the messenger reads it: UTF-16LE up to the first zero unit.
QString textIn(const QByteArray& buffer)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer.constData()));
}

// A "\\0" in these literals is a backslash and the digit 0, two ordinary characters, so the loop
// ends only at the literal's own terminator. Low byte first; whatever the text leaves over stays
// zero.
QByteArray golden(const char16_t* text)
{
    QByteArray buffer(256, '\0');
    for (int i = 0; text[i]; ++i) {
        buffer[2 * i] = char(text[i] & 0xff);
        buffer[2 * i + 1] = char(text[i] >> 8);
    }
    return buffer;
}

TEST(NowPlayingMessage, GoldenBuffers)
{
    EXPECT_EQ(nowPlayingBuffer(publishedNowPlaying({}, {}, {})),
              golden(u"\\0Music\\01\\0{0}\\0\\0\\0\\0WMContentID"));
    EXPECT_EQ(nowPlayingBuffer(publishedNowPlaying("Quillmoor Wavelark", "Jazz One", "Jazz One")),
              golden(u"\\0Music\\01\\0{0} - {1}\\0Quillmoor Wavelark\\0Jazz One\\0Jazz One\\0"
                     u"WMContentID"));
    EXPECT_EQ(nowPlayingBuffer(clearedNowPlaying()),
              golden(u"\\0Music\\00\\0{0} - {1}\\0\\0\\0\\0WMContentID"));
    EXPECT_EQ(nowPlayingBuffer(publishedNowPlaying("Quillmoor Wavelark", "", "")),
              golden(u"\\0Music\\01\\0{0} - {1}\\0Quillmoor Wavelark\\0\\0\\0WMContentID"))
        << "no station yet: the long format all the same";
    EXPECT_EQ(nowPlayingText(publishedNowPlaying("a", "b", "c")).back(), QChar(u'\0'));
}

TEST(NowPlayingMessage, StationNamesAreShortenedToFitTheBuffer)
{
    struct Case
    {
        const char* what;
        QString name;
        QString sent;
    };
    const QString program = QStringLiteral("Quillmoor Wavelark");    // 18 characters
    // The 41 are the fixed parts of the long format, 40 characters, and the closing zero unit. The
    // name is sent twice, so one more character would make 129 units.
    const QString fits = QString(34, u'x');                          // 41 + 18 + 2 * 34 = 127
    const QString tooLong = QString(34, u'x') + QStringLiteral("é"); // 129 units
    // 35 units, the last two one surrogate pair: a cut at 34 would split it, so the whole pair
    // goes.
    const QString smile = QString(33, u'x') + QString::fromUtf16(u"\U0001F600");
    const Case cases[] = {
        {"86 characters of texts fit exactly", fits, fits},
        {"87 are cut to fit, not sent empty", fits + "y", fits},
        {"a long name keeps its start", tooLong + QString(60, u'z'), fits},
        {"no half of a surrogate pair", smile, QString(33, u'x')},
    };
    for (const Case& c : cases) {
        const QByteArray buffer = nowPlayingBuffer(publishedNowPlaying(program, c.name, c.name));
        const QString expected = nowPlayingText(publishedNowPlaying(program, c.sent, c.sent));
        // The expected text ends in a zero unit, where textIn stops, hence the chopped one.
        EXPECT_EQ(textIn(buffer), expected.chopped(1)) << c.what;
        EXPECT_LE(expected.size(), 127) << c.what;
        EXPECT_TRUE(textIn(buffer).endsWith("\\0WMContentID")) << c.what;
    }
}

} // namespace
