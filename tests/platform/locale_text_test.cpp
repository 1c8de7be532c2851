/*
 * Checks how bytes become text and text becomes bytes. A table drives decodeLocalText: valid UTF-8
 * decodes as UTF-8, while a single invalid sequence makes the whole input decode as Windows-1252.
 * The writing tests expect UTF-8 from encodeLocalText and feed it back through the decoder.
 */
#include "platform/locale_text.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wavelark {
namespace {

// N counts the literal's terminating NUL, so N - 1 bytes are kept. Taking the length from the
// array type lets "a\0b" give three bytes instead of ending at the inner NUL.
template <qsizetype N> QByteArray raw(const char (&bytes)[N])
{
    return QByteArray(bytes, N - 1);
}

struct DecodeCase
{
    const char* name;
    QByteArray bytes;
    QString expected;
};

class DecodeLocalText : public testing::TestWithParam<DecodeCase>
{
};

TEST_P(DecodeLocalText, GivesTheText)
{
    EXPECT_EQ(decodeLocalText(GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DecodeLocalText,
    testing::Values(
        DecodeCase{"Empty", {}, {}}, DecodeCase{"Ascii", raw("Jazz FM"), u"Jazz FM"_s},
        DecodeCase{"NulKept", raw("a\0b"), u"a\0b"_s},
        DecodeCase{"Utf8", raw("Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"),
                   u"Café € \U0001F600"_s},
        DecodeCase{"Utf8MarkKept", raw("\xEF\xBB\xBFx"), u"\uFEFFx"_s},
        DecodeCase{"Latin1Byte", raw("Caf\xE9"), u"Café"_s},
        DecodeCase{"Windows1252Range", raw("\x80\x85\x8A\x91\x92\x99\x9F"), u"€…Š‘’™Ÿ"_s},
        DecodeCase{"UndefinedBytesAsControls", raw("\x81\x8D\x8F\x90\x9D"),
                   u"\u0081\u008D\u008F\u0090\u009D"_s},
        DecodeCase{"OneBadByteMakesAllWindows1252", raw("Caf\xC3\xA9 \xE9"), u"CafÃ© é"_s},
        DecodeCase{"OverlongIsNotUtf8", raw("\xC0\xAF"), u"À¯"_s},
        DecodeCase{"EncodedSurrogateIsNotUtf8", raw("\xED\xA0\x80"), u"í\u00A0€"_s},
        DecodeCase{"CutSequenceAtEndIsNotUtf8", raw("Caf\xC3"), u"CafÃ"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EncodeLocalText, WritesUtf8)
{
    EXPECT_EQ(encodeLocalText(u"Café € \U0001F600"),
              raw("Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"));
}

TEST(EncodeLocalText, RoundTripsThroughDecode)
{
    // U+0081 is encoded as C2 81, which is valid UTF-8, so it comes back through the UTF-8 path
    // and not as two Windows-1252 characters.
    const QString text = u"Ünïcödé \u0081 \U0001F600"_s;
    EXPECT_EQ(decodeLocalText(encodeLocalText(text)), text);
}

} // namespace
} // namespace wavelark
