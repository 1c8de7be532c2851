#include "platform/error.h"
#include "platform/ini_file.h"
#include "tests/support/temp_folder.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace wavelark {
namespace {

template <qsizetype N> QByteArray raw(const char (&bytes)[N])
{
    return QByteArray(bytes, N - 1);
}

QByteArray utf16File(QStringView text)
{
    QByteArray bytes("\xFF\xFE");
    bytes.resize(2 + text.size() * 2);
    qToLittleEndian<char16_t>(text.data(), text.size(), bytes.data() + 2);
    return bytes;
}

std::string caseName(const char* name)
{
    return name;
}

// ---- Reading ----------------------------------------------------------------------------------

struct ReadCase
{
    const char* name;
    QByteArray bytes;
    QString section;
    QString key;
    QString expected; // "?" is the default passed in, unless the case gives its own
    QString defaultValue = u"?"_s;
};

class ReadString : public testing::TestWithParam<ReadCase>
{
};

TEST_P(ReadString, GivesTheValueOrTheDefault)
{
    const ReadCase& row = GetParam();
    test::TempFolder folder;
    folder.write(u"x.ini"_s, row.bytes);
    EXPECT_EQ(
        IniFile(folder.filePath(u"x.ini"_s)).readString(row.section, row.key, row.defaultValue),
        row.expected);
}

const QByteArray station = raw("[Wavelark]\r\nName=Jazz\r\n");

INSTANTIATE_TEST_SUITE_P(
    Lines, ReadString,
    testing::Values(
        ReadCase{"CrLf", station, u"Wavelark"_s, u"Name"_s, u"Jazz"_s},
        ReadCase{"LfWithoutLastBreak", raw("[Wavelark]\nName=Jazz"), u"Wavelark"_s, u"Name"_s,
                 u"Jazz"_s},
        ReadCase{"CrOnly", raw("[Wavelark]\rName=Jazz\r"), u"Wavelark"_s, u"Name"_s, u"Jazz"_s},
        ReadCase{"MixedBreaks", raw("[A]\r\nx=1\n[Wavelark]\rName=Jazz\n\r\n"), u"Wavelark"_s,
                 u"Name"_s, u"Jazz"_s},
        ReadCase{"BlanksAroundKeyAndValue", raw("[Wavelark]\r\n\t Name \v=  Jazz FM \t\r\n"),
                 u"Wavelark"_s, u"Name"_s, u"Jazz FM"_s},
        ReadCase{"SeveralEquals", raw("[W]\r\nHighURL=http://h/x?a=1\r\n"), u"W"_s, u"HighURL"_s,
                 u"http://h/x?a=1"_s},
        ReadCase{"EmptyKeyName", raw("[W]\r\n=foo\r\n"), u"W"_s, u""_s, u"foo"_s},
        ReadCase{"EmptyValue", raw("[W]\r\nName=\r\n"), u"W"_s, u"Name"_s, u""_s},
        ReadCase{"BlankValue", raw("[W]\r\nName=  \t\r\n"), u"W"_s, u"Name"_s, u""_s},
        ReadCase{"LineWithoutEquals", raw("[W]\r\nName\r\n"), u"W"_s, u"Name"_s, u"?"_s},
        ReadCase{"NoTrailingComment", raw("[W]\r\nName=Jazz ;best\r\n"), u"W"_s, u"Name"_s,
                 u"Jazz ;best"_s},
        ReadCase{"CommentNeverMatches", raw("[W]\r\n;Name=x\r\n"), u"W"_s, u";Name"_s, u"?"_s},
        ReadCase{"CommentSkipped", raw("[W]\r\n  ;Name=x\r\nName=y\r\n"), u"W"_s, u"Name"_s,
                 u"y"_s},
        ReadCase{"HashIsAKeyCharacter", raw("[W]\r\n#Name=x\r\n"), u"W"_s, u"#Name"_s, u"x"_s},
        ReadCase{"NulBytesElsewhere", raw("\0\0\r\n[W]\r\n\0junk\0\r\nName=Jazz"), u"W"_s,
                 u"Name"_s, u"Jazz"_s},
        ReadCase{"BeforeFirstHeaderUnreachable", raw("Name=x\r\n[W]\r\n"), u""_s, u"Name"_s,
                 u"?"_s}),
    [](const auto& info) { return caseName(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Headers, ReadString,
    testing::Values(
        ReadCase{"OuterBlanks", raw("  [Wavelark]  \r\nName=Jazz"), u"Wavelark"_s, u"Name"_s,
                 u"Jazz"_s},
        ReadCase{"InnerBlanks", raw("[ Wavelark\t]\r\nName=Jazz"), u"Wavelark"_s, u"Name"_s,
                 u"Jazz"_s},
        ReadCase{"NoClosingBracket", raw("[Wavelark\r\nName=Jazz"), u"Wavelark"_s, u"Name"_s,
                 u"Jazz"_s},
        ReadCase{"TextAfterBracketIgnored", raw("[Wavelark]Name=x\r\nName=Jazz"), u"Wavelark"_s,
                 u"Name"_s, u"Jazz"_s},
        ReadCase{"NameEndsAtFirstBracket", raw("[a]b]\r\nk=v"), u"a"_s, u"k"_s, u"v"_s},
        ReadCase{"NotTheWholeBracketText", raw("[a]b]\r\nk=v"), u"a]b"_s, u"k"_s, u"?"_s},
        ReadCase{"SemicolonInsideBrackets", raw("[;x]\r\nk=v"), u";x"_s, u"k"_s, u"v"_s},
        ReadCase{"NoOpeningBracket", raw("Wavelark]\r\nName=Jazz"), u"Wavelark"_s, u"Name"_s,
                 u"?"_s},
        ReadCase{"EmptyName", raw("k=x\r\n[]\r\nk=v"), u""_s, u"k"_s, u"v"_s},
        ReadCase{"Utf8MarkBreaksLineOne", raw("\xEF\xBB\xBF[Wavelark]\r\nName=Jazz\r\n"),
                 u"Wavelark"_s, u"Name"_s, u"?"_s},
        ReadCase{"Utf8MarkBeforeLaterSection", raw("\xEF\xBB\xBF\r\n[Wavelark]\r\nName=Jazz\r\n"),
                 u"Wavelark"_s, u"Name"_s, u"Jazz"_s}),
    [](const auto& info) { return caseName(info.param.name); });

const QByteArray duplicates = raw("[Wavelark]\r\nName=A\r\nName=B\r\n[wavelark]\r\nLowURL=u\r\n");

INSTANTIATE_TEST_SUITE_P(
    Names, ReadString,
    testing::Values(
        ReadCase{"CaseInsensitive", station, u"WAVELARK"_s, u"nAME"_s, u"Jazz"_s},
        ReadCase{"OuterSpacesOfNamesIgnored", station, u" Wavelark  "_s, u"  Name "_s, u"Jazz"_s},
        ReadCase{"TabInNameSignificant", station, u"Wavelark"_s, u"Name\t"_s, u"?"_s},
        ReadCase{"MissingSection", station, u"Other"_s, u"Name"_s, u"?"_s},
        ReadCase{"MissingKey", station, u"Wavelark"_s, u"LowURL"_s, u"?"_s},
        ReadCase{"FirstDuplicateKeyWins", duplicates, u"Wavelark"_s, u"Name"_s, u"A"_s},
        ReadCase{"LaterBlockInvisible", duplicates, u"Wavelark"_s, u"LowURL"_s, u"?"_s}),
    [](const auto& info) { return caseName(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Values, ReadString,
    testing::Values(
        ReadCase{"QuotesStripped", raw("[W]\r\nName=  \"  Jazz  \"  "), u"W"_s, u"Name"_s,
                 u"  Jazz  "_s},
        ReadCase{"SingleQuotesStripped", raw("[W]\r\nName='Jazz'"), u"W"_s, u"Name"_s, u"Jazz"_s},
        ReadCase{"OnlyOuterPair", raw("[W]\r\nName=\"'Jazz'\""), u"W"_s, u"Name"_s, u"'Jazz'"_s},
        ReadCase{"DifferentQuotesKept", raw("[W]\r\nName=\"Jazz'"), u"W"_s, u"Name"_s,
                 u"\"Jazz'"_s},
        ReadCase{"MismatchedEndsKept", raw("[W]\r\nName='\"Jazz'\""), u"W"_s, u"Name"_s,
                 u"'\"Jazz'\""_s},
        ReadCase{"InnerQuotesKept", raw("[W]\r\nName=Jazz \"FM\""), u"W"_s, u"Name"_s,
                 u"Jazz \"FM\""_s},
        ReadCase{"EmptyQuotes", raw("[W]\r\nName=\"\""), u"W"_s, u"Name"_s, u""_s},
        ReadCase{"LoneQuote", raw("[W]\r\nName=\""), u"W"_s, u"Name"_s, u"\""_s},
        ReadCase{"Utf8Value", raw("[W]\r\nName=Caf\xC3\xA9"), u"W"_s, u"Name"_s, u"Café"_s},
        ReadCase{"Windows1252Value", raw("[W]\r\nName=Caf\xE9 \x80"), u"W"_s, u"Name"_s,
                 u"Café €"_s},
        ReadCase{"Utf16File", utf16File(u"[W]\r\nName= \"Ünï \U0001F600\" \r\n"), u"W"_s, u"Name"_s,
                 u"Ünï \U0001F600"_s},
        ReadCase{"Utf16BigEndianMarkIsAnsi", raw("\xFE\xFF\0[\0W\0]"), u"W"_s, u"Name"_s, u"?"_s}),
    [](const auto& info) { return caseName(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Defaults, ReadString,
    testing::Values(ReadCase{"TrailingSpacesDropped", station, u"W"_s, u"K"_s, u"x"_s, u"x  "_s},
                    ReadCase{"OtherBlanksKept", station, u"W"_s, u"K"_s, u"\tx\t"_s, u"\tx\t"_s},
                    ReadCase{"LeadingSpacesKept", station, u"W"_s, u"K"_s, u"  x"_s, u"  x"_s},
                    ReadCase{"EmptyFile", {}, u"W"_s, u"K"_s, u""_s, u""_s}),
    [](const auto& info) { return caseName(info.param.name); });

TEST(ReadStringFile, MissingFileGivesTheDefault)
{
    test::TempFolder folder;
    EXPECT_EQ(IniFile(folder.filePath(u"none.ini"_s)).readString(u"W"_s, u"K"_s, u"d "_s), u"d"_s);
    EXPECT_EQ(IniFile(u""_s).readString(u"W"_s, u"K"_s, u"d"_s), u"d"_s);
}

TEST(ReadStringFile, DirectoryGivesTheDefault)
{
    test::TempFolder folder;
    folder.makeFolder(u"dir.ini"_s);
    EXPECT_EQ(IniFile(folder.filePath(u"dir.ini"_s)).readString(u"W"_s, u"K"_s, u"d"_s), u"d"_s);
}

// Ten megabytes of random bytes: no section to find, but every byte gets scanned.
TEST(ReadStringFile, JunkFileGivesTheDefault)
{
    std::mt19937 random(20060101);
    QByteArray junk(10 * 1024 * 1024, Qt::Uninitialized);
    for (char& byte : junk)
        byte = static_cast<char>(random());
    test::TempFolder folder;
    folder.write(u"junk.ini"_s, junk);
    IniFile file(folder.filePath(u"junk.ini"_s));

    EXPECT_EQ(file.readString(u"Wavelark"_s, u"Name"_s, u""_s), u""_s);
    file.writeString(u"Wavelark"_s, u"Name"_s, u"Jazz"_s);
    EXPECT_EQ(file.readString(u"Wavelark"_s, u"Name"_s, u""_s), u"Jazz"_s);
    EXPECT_TRUE(folder.read(u"junk.ini"_s).startsWith(junk));
}

struct LongValueCase
{
    const char* name;
    QByteArray value;
    QString expected;
};

class LongValue : public testing::TestWithParam<LongValueCase>
{
};

TEST_P(LongValue, IsCutTo2047Characters)
{
    test::TempFolder folder;
    folder.write(u"x.ini"_s, "[W]\r\nK=" + GetParam().value + "\r\nNext=1\r\n");
    IniFile file(folder.filePath(u"x.ini"_s));
    EXPECT_EQ(file.readString(u"W"_s, u"K"_s, u""_s), GetParam().expected);
    EXPECT_EQ(file.readString(u"W"_s, u"Next"_s, u""_s), u"1"_s);
}

// The cut counts characters of the decoded text, so a UTF-8 value keeps 2047 whole characters.
INSTANTIATE_TEST_SUITE_P(
    Table, LongValue,
    testing::Values(
        LongValueCase{"Length2046", QByteArray(2046, 'a'), QString(2046, u'a')},
        LongValueCase{"Length2047", QByteArray(2047, 'a'), QString(2047, u'a')},
        LongValueCase{"Length2048", QByteArray(2048, 'a'), QString(2047, u'a')},
        LongValueCase{"Length3000", QByteArray(3000, 'a'), QString(2047, u'a')},
        LongValueCase{"Utf8Characters", raw("\xC3\xA9").repeated(3000), QString(2047, u'é')},
        LongValueCase{"SurrogatePairNotSplit",
                      QByteArray(2046, 'a') + raw("\xF0\x9F\x98\x80") + "b", QString(2046, u'a')},
        LongValueCase{"QuotedLongValue", '"' + QByteArray(3000, 'a') + '"', QString(2047, u'a')}),
    [](const auto& info) { return caseName(info.param.name); });

} // namespace
} // namespace wavelark
