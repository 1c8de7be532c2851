/*
 * Pins down, byte for byte, how INI files are read, updated and refused. Most tests are tables: a
 * row gives the file's bytes and a call, and one shared test body runs it in a fresh temporary
 * folder. The reading tables cover line breaks, headers, names, quotes, encodings and length
 * limits. The writing tables compare the whole file afterwards, so a change to an unrelated byte
 * fails as well. The last tests make writes fail and check that the old content survives, and that
 * a write which changes nothing leaves the file alone.
 */
#include "platform/error.h"
#include "platform/ini_file.h"
#include "platform/local_file.h"
#include "tests/support/temp_folder.h"

#include <QDateTime>
#include <QDir>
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

// Takes the length from the array and drops only the closing NUL. A QByteArray made from the bare
// pointer would stop at the first NUL inside the data, which several cases contain.
template <qsizetype N> QByteArray raw(const char (&bytes)[N])
{
    return QByteArray(bytes, N - 1);
}

// Two bytes of little-endian mark, then two for each UTF-16 unit: "[W]" makes 2 + 3 * 2 = 8 bytes.
// The conversion gives the same bytes whatever the byte order of the machine.
QByteArray utf16File(QStringView text)
{
    QByteArray bytes("\xFF\xFE");
    bytes.resize(2 + text.size() * 2);
    qToLittleEndian<char16_t>(text.data(), text.size(), bytes.data() + 2);
    return bytes;
}

// GoogleTest wants these names as std::string, unique within a table and made of letters, digits
// and underscores only.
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
    // A question mark is not a value in any of the files, so a result of "?" tells a missing key
    // from one that is present but empty.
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

// CR, LF and CR LF all end a line, even mixed in one file. The key ends at the first equals sign,
// so a URL with "?a=1" stays whole. A semicolon starts a comment only at the beginning of a line,
// after blanks at most; a hash sign is an ordinary character of the key.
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

// The section name runs from the opening bracket to the first closing one, or to the end of the
// line if there is none: "[a]b]" is section "a". What follows the bracket is ignored, even if it
// looks like a key. A UTF-8 mark glued to the first header keeps that line from counting as a
// header, but does no harm on a line of its own.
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

// The second header differs only in case, so it names the same section again. Only the first block
// is searched, which is why LowURL is not found.
const QByteArray duplicates = raw("[Wavelark]\r\nName=A\r\nName=B\r\n[wavelark]\r\nLowURL=u\r\n");

// Spaces around the names a caller asks for are ignored, but a tab is not. In the file itself,
// tabs around a key are trimmed as well.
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

// Blanks are trimmed first, then one pair of equal outer quotes is removed, so blanks inside the
// quotes survive. A lone quote is no pair and stays. Bytes that are not valid UTF-8 are read as
// Windows-1252: C3 A9 and a single E9 both give é, and 80 gives €. Only the little-endian mark FF
// FE switches to UTF-16.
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

// A default loses its trailing spaces too, but keeps its tabs and its leading spaces.
INSTANTIATE_TEST_SUITE_P(
    Defaults, ReadString,
    testing::Values(ReadCase{"TrailingSpacesDropped", station, u"W"_s, u"K"_s, u"x"_s, u"x  "_s},
                    ReadCase{"OtherBlanksKept", station, u"W"_s, u"K"_s, u"\tx\t"_s, u"\tx\t"_s},
                    ReadCase{"LeadingSpacesKept", station, u"W"_s, u"K"_s, u"  x"_s, u"  x"_s},
                    ReadCase{"EmptyFile", {}, u"W"_s, u"K"_s, u""_s, u""_s}),
    [](const auto& info) { return caseName(info.param.name); });

// A file that is not there is no error when reading, and the default is still trimmed: "d " comes
// back as "d".
TEST(ReadStringFile, MissingFileGivesTheDefault)
{
    test::TempFolder folder;
    EXPECT_EQ(IniFile(folder.filePath(u"none.ini"_s)).readString(u"W"_s, u"K"_s, u"d "_s), u"d"_s);
    EXPECT_EQ(IniFile(u""_s).readString(u"W"_s, u"K"_s, u"d"_s), u"d"_s);
}

// ---- What is read as a file ------------------------------------------------------------------

QByteArray localPath(const QString& path)
{
    // The POSIX calls below take the name in the file system's encoding, not as a QString.
    return QFile::encodeName(path);
}

// The target need not exist, which the dangling link relies on. A failed assertion leaves only
// this helper, not the test that called it.
void makeLink(const QString& target, const QString& link)
{
    ASSERT_EQ(symlink(localPath(target).constData(), localPath(link).constData()), 0);
}

// A station with its keys, then filler up to the size: the keys come first, so only the cap
// can hide them.
void makeBigStation(const QString& path, qint64 size)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(station), station.size());
    // A hole does not take the space it stands for.
    ASSERT_TRUE(file.resize(size));
}

struct EntryCase
{
    const char* name;
    // Creates the entry to be read at the given path, and whatever that entry points to beside it.
    std::function<void(const QString& path)> make;
    QString expected;
};

class ReadEntry : public testing::TestWithParam<EntryCase>
{
};

// Nothing read may block or run on without end: a FIFO would wait for a writer forever, a
// device would give bytes forever. Only a regular file up to the cap counts.
TEST_P(ReadEntry, OnlyARegularFileUpToTheCapIsRead)
{
    test::TempFolder folder;
    const QString path = folder.filePath(u"x.station"_s);
    GetParam().make(path);
    EXPECT_EQ(IniFile(path).readString(u"Wavelark"_s, u"Name"_s, u"?"_s), GetParam().expected);
}

// Links are followed, and what they lead to decides. The last two rows bracket the size limit: ten
// megabytes is still read, while one byte over MaxReadBytes gives the default although the key
// stands at the very start. A file over the limit is therefore refused whole and not read up to
// the limit.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadEntry,
    testing::Values(
        EntryCase{"Fifo", [](const QString& path) { ASSERT_EQ(mkfifo(localPath(path), 0644), 0); },
                  u"?"_s},
        EntryCase{"LinkToFifo",
                  [](const QString& path) {
                      ASSERT_EQ(mkfifo(localPath(path + u".fifo"_s), 0644), 0);
                      makeLink(path + u".fifo"_s, path);
                  },
                  u"?"_s},
        EntryCase{"LinkToDevZero", [](const QString& path) { makeLink(u"/dev/zero"_s, path); },
                  u"?"_s},
        EntryCase{"LinkToDevUrandom",
                  [](const QString& path) { makeLink(u"/dev/urandom"_s, path); }, u"?"_s},
        EntryCase{"Folder", [](const QString& path) { QDir().mkpath(path); }, u"?"_s},
        EntryCase{"DanglingLink", [](const QString& path) { makeLink(path + u".gone"_s, path); },
                  u"?"_s},
        EntryCase{"LinkToFile",
                  [](const QString& path) {
                      makeBigStation(path + u".real"_s, station.size());
                      makeLink(path + u".real"_s, path);
                  },
                  u"Jazz"_s},
        EntryCase{"TenMegabytes",
                  [](const QString& path) { makeBigStation(path, 10 * 1024 * 1024); }, u"Jazz"_s},
        EntryCase{"OverTheCap", [](const QString& path) { makeBigStation(path, MaxReadBytes + 1); },
                  u"?"_s}),
    [](const auto& info) { return caseName(info.param.name); });

// Ten megabytes of random bytes: no section to find, but every byte gets scanned.
TEST(ReadStringFile, JunkFileGivesTheDefault)
{
    // The fixed seed makes the same junk on each run, so a failure can be repeated.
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
    // The new section is added behind the junk and leaves all of it as it was. Comparing only the
    // start leaves room for a line break before the new header.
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

// A value of 2048 characters loses one, and 3000 times é, which is 6000 bytes, still keeps 2047
// characters. An emoji takes two UTF-16 units: after 2046 letters the cut would fall between its
// halves, so it is dropped whole and 2046 remain. Quotes are removed before the cut, or the long
// quoted value would keep its opening quote.
TEST_P(LongValue, IsCutTo2047Characters)
{
    test::TempFolder folder;
    // The key after the long value shows that only the value is shortened and reading goes on at
    // the next line.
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

// ---- Writing ----------------------------------------------------------------------------------

using Call = std::function<void(IniFile&)>;

// The call is carried out later, when the test runs, so the lambda holds copies: the table's
// temporary strings are gone by then.
Call write(const QString& section, const QString& key, const QString& value)
{
    return [=](IniFile& file) { file.writeString(section, key, value); };
}

// Passes several entries in one call, where write() above passes a single one.
Call writeAll(const QString& section, const IniFile::Entries& entries)
{
    return [=](IniFile& file) { file.writeStrings(section, entries); };
}

struct WriteCase
{
    const char* name;
    std::optional<QByteArray> before; // nullopt: no file
    Call call;
    QByteArray after;
};

class WriteFile : public testing::TestWithParam<WriteCase>
{
};

TEST_P(WriteFile, GivesTheseBytes)
{
    const WriteCase& row = GetParam();
    test::TempFolder folder;
    // Without earlier bytes no file is made, so the write has to create it.
    if (row.before)
        folder.write(u"x.ini"_s, *row.before);
    IniFile file(folder.filePath(u"x.ini"_s));
    row.call(file);
    EXPECT_EQ(folder.read(u"x.ini"_s), row.after);
}

// A section that is not found goes to the end of the file. A last line without a break gets one
// first, but no blank line is put in between. Names lose their outer spaces while the value keeps
// its own. In the last row the mark hides the first header, as it does when reading, so a second
// [Wavelark] is appended.
INSTANTIATE_TEST_SUITE_P(
    NewFileOrSection, WriteFile,
    testing::Values(
        WriteCase{"MissingFile", std::nullopt, write(u"Status"_s, u"A"_s, u"1"_s),
                  raw("[Status]\r\nA=1\r\n")},
        WriteCase{"EmptyFile", QByteArray(), write(u"Status"_s, u"A"_s, u"1"_s),
                  raw("[Status]\r\nA=1\r\n")},
        WriteCase{"NamesLoseOuterSpaces", std::nullopt, write(u" Status "_s, u" A  "_s, u" 1 "_s),
                  raw("[Status]\r\nA= 1 \r\n")},
        WriteCase{"NewStationInCallOrder", std::nullopt,
                  writeAll(u"Wavelark"_s, {{u"Name"_s, u"Click Here!"_s},
                                           {u"LowURL"_s, u"http://"_s},
                                           {u"HighURL"_s, u"http://"_s}}),
                  raw("[Wavelark]\r\nName=Click Here!\r\nLowURL=http://\r\nHighURL=http://\r\n")},
        WriteCase{"AfterLastLineBreak", raw("[Wavelark]\r\nName=x\r\n"),
                  write(u"Status"_s, u"A"_s, u"1"_s),
                  raw("[Wavelark]\r\nName=x\r\n[Status]\r\nA=1\r\n")},
        WriteCase{"NoFinalLineBreak", raw("[Wavelark]\r\nName=x"),
                  write(u"Status"_s, u"A"_s, u"1"_s),
                  raw("[Wavelark]\r\nName=x\r\n[Status]\r\nA=1\r\n")},
        WriteCase{"NoBlankLineAdded", raw("[Wavelark]\r\n\r\n"), write(u"Status"_s, u"A"_s, u"1"_s),
                  raw("[Wavelark]\r\n\r\n[Status]\r\nA=1\r\n")},
        WriteCase{"Utf8MarkHidesFirstSection", raw("\xEF\xBB\xBF[Wavelark]\r\nName=x\r\n"),
                  write(u"Wavelark"_s, u"Name"_s, u"y"_s),
                  raw("\xEF\xBB\xBF[Wavelark]\r\nName=x\r\n[Wavelark]\r\nName=y\r\n")}),
    [](const auto& info) { return caseName(info.param.name); });

// An update replaces only what follows the equals sign: "NAME = old " becomes "NAME =new", with
// the key's spelling and the line's own break kept. A new key goes below the last key of the
// section's first block, above any comments and blank lines that end it, or right under a bare
// header. Several entries act like single writes in turn: b is added after a, A then updates a in
// place, and c follows b.
INSTANTIATE_TEST_SUITE_P(
    ExistingSection, WriteFile,
    testing::Values(
        WriteCase{"UpdateKeepsEveryOtherByte",
                  raw(";top\n\n[WAVELARK]\nNAME = old \r\n\0x\r\n; c\r\n[Other]\rk=v"),
                  write(u"Wavelark"_s, u"Name"_s, u"new"_s),
                  raw(";top\n\n[WAVELARK]\nNAME =new\r\n\0x\r\n; c\r\n[Other]\rk=v")},
        WriteCase{"UpdateKeepsLfBreak", raw("[S]\nName=a\nX=1\n"), write(u"S"_s, u"Name"_s, u"b"_s),
                  raw("[S]\nName=b\nX=1\n")},
        WriteCase{"UpdateOfUnbrokenLastLine", raw("[S]\r\nName=a"),
                  write(u"S"_s, u"Name"_s, u"b"_s), raw("[S]\r\nName=b\r\n")},
        WriteCase{"UpdateFirstDuplicateKey", raw("[S]\r\nk=1\r\nk=2\r\n"),
                  write(u"S"_s, u"K"_s, u"9"_s), raw("[S]\r\nk=9\r\nk=2\r\n")},
        WriteCase{"NewKeyInFirstBlock", raw("[S]\r\na=1\r\n[s]\r\nb=2\r\n"),
                  write(u"s"_s, u"b"_s, u"3"_s), raw("[S]\r\na=1\r\nb=3\r\n[s]\r\nb=2\r\n")},
        WriteCase{"NewKeyAboveTrailingComments",
                  raw("[Status]\r\nRadiostationTimeOnline=00:00\r\n; note\r\n\r\n[Other]\r\n"),
                  write(u"Status"_s, u"RadiostationName"_s, u"Jazz"_s),
                  raw("[Status]\r\nRadiostationTimeOnline=00:00\r\nRadiostationName=Jazz\r\n; "
                      "note\r\n\r\n[Other]\r\n")},
        WriteCase{"NewKeyUnderBareHeader", raw("[S]\r\n;c\r\n"), write(u"S"_s, u"K"_s, u"V"_s),
                  raw("[S]\r\nK=V\r\n;c\r\n")},
        WriteCase{"NewKeyAfterUnbrokenHeader", raw("[S]"), write(u"S"_s, u"K"_s, u"V"_s),
                  raw("[S]\r\nK=V\r\n")},
        WriteCase{"NewKeyAfterUnbrokenKey", raw("[S]\r\na=1"), write(u"S"_s, u"K"_s, u"V"_s),
                  raw("[S]\r\na=1\r\nK=V\r\n")},
        WriteCase{"EntriesAsSequentialWrites", raw("[S]\r\na=1\r\n;c\r\n"),
                  writeAll(u"S"_s, {{u"b"_s, u"2"_s}, {u"A"_s, u"3"_s}, {u"c"_s, u"4"_s}}),
                  raw("[S]\r\na=3\r\nb=2\r\nc=4\r\n;c\r\n")}),
    [](const auto& info) { return caseName(info.param.name); });

// Each line break character in a value becomes a space, so CR LF gives two; otherwise the rest of
// the value would turn into a key line of its own. Quotes are written as given, although reading
// strips an outer pair. A UTF-16 file stays UTF-16, and one that holds only its mark gets a line
// break before the new header.
INSTANTIATE_TEST_SUITE_P(
    Values, WriteFile,
    testing::Values(WriteCase{"EmptyValueKeepsKey", raw("[S]\r\nk=v\r\n"),
                              write(u"S"_s, u"k"_s, u""_s), raw("[S]\r\nk=\r\n")},
                    WriteCase{"BlanksAndQuotesVerbatim", std::nullopt,
                              write(u"S"_s, u"Name"_s, u"  \"Jazz\"  "_s),
                              raw("[S]\r\nName=  \"Jazz\"  \r\n")},
                    WriteCase{"LineBreaksBecomeSpaces", raw("[S]\r\nName=x\r\n"),
                              write(u"S"_s, u"Name"_s, u"A\r\nLowURL=x\rB\nC"_s),
                              raw("[S]\r\nName=A  LowURL=x B C\r\n")},
                    WriteCase{"Utf8Encoded", std::nullopt, write(u"S"_s, u"Name"_s, u"Café €"_s),
                              raw("[S]\r\nName=Caf\xC3\xA9 \xE2\x82\xAC\r\n")},
                    WriteCase{"Utf16MarkOnly", utf16File(u""), write(u"S"_s, u"K"_s, u"Ü"_s),
                              utf16File(u"\r\n[S]\r\nK=Ü\r\n")},
                    WriteCase{"Utf16Update", utf16File(u"[S]\r\nK=a\r\nL=\U0001F600"),
                              write(u"S"_s, u"K"_s, u"\U0001F600"_s),
                              utf16File(u"[S]\r\nK=\U0001F600\r\nL=\U0001F600")}),
    [](const auto& info) { return caseName(info.param.name); });

// ---- Refusals and replacement ----------------------------------------------------------------

struct RefusalCase
{
    const char* name;
    QString path; // relative to the folder, which holds "plain" (a file) and "dir"
};

class Refusal : public testing::TestWithParam<RefusalCase>
{
protected:
    // Gives each case a regular file and a folder to collide with. Both must look the same after
    // the refused write.
    void SetUp() override
    {
        m_folder.write(u"plain"_s, station);
        m_folder.makeFolder(u"dir"_s);
    }

    test::TempFolder m_folder;
};

TEST_P(Refusal, RaisesUnableToWriteAndChangesNothing)
{
    const QString path = m_folder.filePath(GetParam().path);
    // Made outside the try block: naming an unusable path is allowed, and only the write may raise
    // the error.
    IniFile file(path);
    try {
        file.writeString(u"S"_s, u"K"_s, u"V"_s);
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), u"Unable to write to "_s + path);
    }
    EXPECT_EQ(m_folder.read(u"plain"_s), station);
    EXPECT_TRUE(QFileInfo(m_folder.filePath(u"dir"_s)).isDir());
    // The write must not create a folder that is not there.
    EXPECT_FALSE(QFileInfo::exists(m_folder.filePath(u"missing"_s)));
}

// Three ways for the path to be unusable: its folder does not exist, its folder is really a file,
// or the path itself is a folder. None of them depends on permissions, so the cases hold for root
// too.
INSTANTIATE_TEST_SUITE_P(Table, Refusal,
                         testing::Values(RefusalCase{"MissingFolder", u"missing/x.ini"_s},
                                         RefusalCase{"FileAsFolder", u"plain/x.ini"_s},
                                         RefusalCase{"FolderAsFile", u"dir"_s}),
                         [](const auto& info) { return caseName(info.param.name); });

TEST(RefusalOfEmptyPath, RaisesUnableToWrite)
{
    try {
        IniFile(u""_s).writeString(u"S"_s, u"K"_s, u"V"_s);
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), u"Unable to write to "_s);
    }
}

// A file-size limit makes the data write itself fail, as a full disk would, even for root.
TEST(RefusalWhileWriting, KeepsTheOldFile)
{
    test::TempFolder folder;
    folder.write(u"x.ini"_s, station);
    IniFile file(folder.filePath(u"x.ini"_s));
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an ordinary error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so it can be raised again without privileges. The value
    // written below has 5000 characters and so cannot fit in 4096 bytes.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(file.writeString(u"Wavelark"_s, u"Name"_s, QString(5000, u'x')), Error);
    // The limit and the signal handler apply to the whole process, so both are put back before
    // anything else is checked.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(folder.read(u"x.ini"_s), station);
    // A failed write must not leave a partly written file beside the old one either.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{u"x.ini"_s});
}

// Two signs of a write: the inode changes when the file is replaced by another, the time when it
// is rewritten in place.
struct FileIdentity
{
    ino_t inode;
    QDateTime modified;
};

FileIdentity identityOf(const QString& path)
{
    // The word struct is needed because the function stat hides the type of the same name. The
    // empty braces zero the fields, so the inode reads 0 if the call fails.
    struct stat status
    {
    };
    stat(QFile::encodeName(path).constData(), &status);
    return {status.st_ino, QFileInfo(path).lastModified()};
}

TEST(UnchangedWrite, LeavesTheFileAlone)
{
    test::TempFolder folder;
    const QString path = folder.filePath(u"CurrentPlaying.log"_s);
    folder.write(u"CurrentPlaying.log"_s, raw("[Status]\r\nName=Jazz\r\nTime=00:01\r\n"));
    // A full day back, so that any rewrite shows in the time however coarse the file system's
    // clock is.
    const QDateTime past = QDateTime::currentDateTime().addDays(-1);
    {
        // The inner block closes the file before its identity is taken. Opening it for reading and
        // writing keeps the content.
        QFile touched(path);
        ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
        ASSERT_TRUE(touched.setFileTime(past, QFileDevice::FileModificationTime));
    }
    const FileIdentity before = identityOf(path);
    IniFile file(path);

    // The names differ from the file only in case and the values are equal. As an update keeps the
    // spelling in the file, the result would be the same bytes, and nothing may be written.
    file.writeStrings(u"status"_s, {{u"NAME"_s, u"Jazz"_s}, {u"Time"_s, u"00:01"_s}});
    const FileIdentity unchanged = identityOf(path);
    EXPECT_EQ(unchanged.inode, before.inode);
    EXPECT_EQ(unchanged.modified, before.modified);

    // The counterpart: one changed value is enough for a write, and it must show in the time.
    file.writeString(u"Status"_s, u"Time"_s, u"00:02"_s);
    EXPECT_NE(identityOf(path).modified, before.modified);
    EXPECT_EQ(folder.read(u"CurrentPlaying.log"_s), raw("[Status]\r\nName=Jazz\r\nTime=00:02\r\n"));
}

} // namespace
} // namespace wavelark
