/*
 * Holds SettingsText, which reads and edits the bytes of an INI file in memory, to the behaviour
 * of QSettings. Reading tests give the same bytes to both, and writing tests compare the output
 * byte for byte. Editing tests spell out the whole file after a change, and the last group edits
 * malformed files again and again. For comparison, qtReading puts the bytes into a temporary file
 * and turns Qt's answer into a StoredValue, and describe makes a plain string of either side's
 * value.
 */
#include "platform/settings_text.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

#include <QDate>
#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <ostream>

using namespace wavelark;
using namespace Qt::Literals::StringLiterals;
using wavelark::test::TempFolder;

namespace {

// Qt's own reading of the file is the reference: the settings file is QSettings' INI format.
StoredValue qtReading(const QByteArray& bytes, const QString& name)
{
    TempFolder folder;
    folder.write("Wavelark.conf", bytes);
    const QVariant value =
        QSettings(folder.filePath("Wavelark.conf"), QSettings::IniFormat).value(name);
    // An invalid variant stands for an absent key, and also for a value stored as @Invalid().
    if (!value.isValid())
        return {};
    // The INI format keeps plain numbers and booleans as text, so a stored 42 comes back as a
    // QString. Lists, byte arrays and rectangles come back as types of their own and count as
    // Other.
    if (value.typeId() != QMetaType::QString)
        return {StoredValue::Kind::Other, {}};
    return {StoredValue::Kind::Text, value.toString()};
}

// Keeps an absent value apart from an empty one: the first gives "missing", the second "text ''".
// Failed comparisons then show the kind as well as the text.
QString describe(const StoredValue& value)
{
    switch (value.kind) {
    case StoredValue::Kind::Missing:
        return "missing";
    case StoredValue::Kind::Other:
        return "not text";
    case StoredValue::Kind::Text:
        break;
    }
    return "text '" + value.text + "'";
}

struct ReadCase
{
    const char* name;
    QByteArray file;
    QString key;
    QString expected; // as describe() gives it
};

void PrintTo(const ReadCase& value, std::ostream* out)
{
    *out << value.name;
}

class SettingsTextRead : public testing::TestWithParam<ReadCase>
{
};

TEST_P(SettingsTextRead, ReadsAValueAsQtDoes)
{
    const ReadCase& row = GetParam();
    EXPECT_EQ(describe(SettingsText(row.file).value(row.key)), row.expected);
    // The same written-out expectation is checked against Qt, so a wrong row in the table shows up
    // here and not only as a failure of SettingsText.
    EXPECT_EQ(describe(qtReading(row.file, row.key)), row.expected) << "Qt reads it otherwise";
}

// Files as QSettings writes them and as people edit them by hand.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsTextRead,
    testing::Values(
        ReadCase{"General", "[General]\nVolume=50\n", "Volume", "text '50'"},
        ReadCase{"BeforeAnySection", "Volume=50\n[Other]\nx=1\n", "Volume", "text '50'"},
        ReadCase{"GeneralInAnyCaseAndBlanks", " [ gEnErAl ] \r\n\tVolume = 50 \r\n", "Volume",
                 "text '50'"},
        ReadCase{"GroupNamedGeneral", "[%General]\nVolume=50\n", "Volume", "missing"},
        ReadCase{"OtherSection", "[Other]\nVolume=50\n", "Volume", "missing"},
        ReadCase{"NamesAreExact", "[General]\nvolume=50\n", "Volume", "missing"},
        ReadCase{"LastLineCounts", "[General]\nVolume=1\n[Other]\nVolume=2\n[General]\nVolume=3\n",
                 "Volume", "text '3'"},
        ReadCase{"Comments", "; Volume=1\n[General]\n;Volume=2\nVolume=3 ; Volume=4\n", "Volume",
                 "text '3'"},
        ReadCase{"EscapedName", "[General]\nStartup%20Channel=Jazz\n", "Startup Channel",
                 "text 'Jazz'"},
        ReadCase{"PlainBlankInName", "[General]\nStartup Channel=Jazz\n", "Startup Channel",
                 "text 'Jazz'"},
        ReadCase{"WideName", "[General]\n%U00C4rger%U2602=1\n", u"Ärger☂"_s, "text '1'"},
        ReadCase{"QuotedSeparators", "[General]\nName=\" a;b,c=d \" \n", "Name",
                 "text ' a;b,c=d '"},
        ReadCase{"QuoteOverALineBreak", "[General]\nName=\"two\nlines\"\nx=1\n", "Name",
                 "text 'two\nlines'"},
        ReadCase{"ContinuedLine", "[General]\nName=two\\\r\n  lines\n", "Name",
                 "text 'two  lines'"},
        ReadCase{"Escapes", "[General]\nName=\\x41\\102\\t\\\"\\\\\\q\\n\n", "Name",
                 "text 'AB\t\"\\\n'"},
        ReadCase{"Utf8", "\xEF\xBB\xBF[General]\nName=caf\xC3\xA9 \xE2\x98\x82\n", "Name",
                 u"text 'café ☂'"_s},
        ReadCase{"List", "[General]\nVolume=10, 20\n", "Volume", "not text"},
        ReadCase{"ByteArray", "[General]\nVolume=@ByteArray(50)\n", "Volume", "not text"},
        ReadCase{"Rect", "[General]\nVolume=@Rect(1 2 3 4)\n", "Volume", "not text"},
        ReadCase{"RectOfTwo", "[General]\nVolume=@Rect(1 2)\n", "Volume", "text '@Rect(1 2)'"},
        ReadCase{"DoubledAt", "[General]\nVolume=@@50\n", "Volume", "text '@50'"},
        ReadCase{"UnknownMarker", "[General]\nVolume=@Foo(50)\n", "Volume", "text '@Foo(50)'"},
        ReadCase{"Invalid", "[General]\nVolume=@Invalid()\n", "Volume", "missing"},
        ReadCase{"Empty", "[General]\nVolume=\n", "Volume", "text ''"},
        ReadCase{"Junk", QByteArray(1, '\0') + "\xff[[=\n]]\nVolume=5\n", "Volume", "text '5'"}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// Values that other tools store through QSettings read as Qt reads them.
TEST(SettingsTextRead, ValuesStoredByQtAreTextOrNotAsForQt)
{
    // No expected readings are listed for these; SettingsText and Qt only have to agree on each.
    // The values mix types that need a marker or a list with plain ones, and strings with
    // characters that need quotes or escapes.
    const QVariant values[] = {QStringList{"a", "b"},
                               QByteArray("bytes"),
                               QDate(2006, 1, 2),
                               QDateTime(QDate(2006, 1, 2), QTime(3, 4)),
                               QRect(1, 2, 3, 4),
                               QSize(5, 6),
                               QPoint(7, 8),
                               42,
                               true,
                               QString("@at"),
                               QString("nul") + QChar(0) + "1",
                               QVariant::fromValue(QStringList()),
                               QString(" blanks, and; more = \"quotes\" \\ \n\t\x01☂😀 ")};
    TempFolder folder;
    const QString fileName = folder.filePath("Wavelark.conf");
    int index = 0;
    for (const QVariant& value : values) {
        // The object lives for one pass only. Its destructor writes the value to the file, so the
        // bytes read after the loop hold all of them, from "Value 1" to "Value 13".
        QSettings settings(fileName, QSettings::IniFormat);
        settings.setValue(QString("Value %1").arg(++index), value);
    }
    const QByteArray bytes = folder.read("Wavelark.conf");
    for (int i = 1; i <= index; ++i) {
        const QString name = QString("Value %1").arg(i);
        EXPECT_EQ(describe(SettingsText(bytes).value(name)), describe(qtReading(bytes, name)))
            << name.toStdString() << " in\n"
            << bytes.toStdString();
    }
}

// ---- Writing --------------------------------------------------------------------------------

class SettingsTextWrite : public testing::TestWithParam<QString>
{
};

// A text value comes out as QSettings writes it, byte for byte, and reads back the same.
TEST_P(SettingsTextWrite, WritesATextAsQtDoes)
{
    TempFolder folder;
    {
        // The inner block ends the life of the QSettings object, which writes its file then.
        // Without the block Qt.conf might not exist yet when it is read below.
        QSettings settings(folder.filePath("Qt.conf"), QSettings::IniFormat);
        settings.setValue("Startup Channel", GetParam());
    }
    // Starting from no bytes makes the output a complete file, so the comparison covers the
    // section header and the escaped key name as well as the value.
    SettingsText text({});
    text.setText("Startup Channel", GetParam());
    EXPECT_EQ(text.bytes(), folder.read("Qt.conf"));
    // Both parsers read the bytes that SettingsText wrote, so an error shared by its writer and
    // its reader cannot go unnoticed.
    EXPECT_EQ(describe(qtReading(text.bytes(), "Startup Channel")), "text '" + GetParam() + "'");
    EXPECT_EQ(describe(text.value("Startup Channel")), "text '" + GetParam() + "'");
}

// In the control character row a hex digit follows each control character: "\x01" and then "a"
// must not be stored so that it reads back as the single character 0x1A. The C++ literal is split
// for the same reason. The rows with a leading @ need it doubled in the file, or the value could
// be taken for a type marker.
INSTANTIATE_TEST_SUITE_P(Table, SettingsTextWrite,
                         testing::Values("Jazz", "", " leading", "trailing ", "a,b", "a;b", "a=b",
                                         "say \"hi\"", "back\\slash", "two\nlines\r", "tab\tin",
                                         QString("nul") + QChar(0) + "1",
                                         "\x01"
                                         "a\x02"
                                         "9",
                                         "\x7f", u"café ☂ 😀"_s, "@at", "@@", "@Variant(x)",
                                         "/usr/lib/wavelark/wavelark"));

struct EditCase
{
    const char* name;
    QByteArray before;
    std::function<void(SettingsText&)> edit;
    QByteArray after;
};

void PrintTo(const EditCase& value, std::ostream* out)
{
    *out << value.name;
}

// The lambda captures by value because it runs long after the call, when the temporary strings
// passed in the table are gone.
std::function<void(SettingsText&)> set(const QString& name, const QString& text)
{
    return [=](SettingsText& settings) { settings.setText(name, text); };
}

class SettingsTextEdit : public testing::TestWithParam<EditCase>
{
};

// An edit touches the lines of its value only.
TEST_P(SettingsTextEdit, ChangesOnlyThatValue)
{
    SettingsText text(GetParam().before);
    GetParam().edit(text);
    EXPECT_EQ(text.bytes(), GetParam().after);
}

// The rows fix where a value goes and what stays around it. A replaced line keeps its CRLF, and a
// new section goes behind the byte order mark. Of several lines for one name the first keeps its
// place and the others go: in DuplicatesGo the second Volume spans two lines, because its quotes
// enclose the break, and both disappear. In the comment row the blank before the semicolon belongs
// to the replaced part, so "1 ; note" becomes "50; note".
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsTextEdit,
    testing::Values(
        EditCase{"NewFile", "", set("Volume", "50"), "[General]\nVolume=50\n"},
        EditCase{"Replaced", "[General]\r\nA=1\r\nVolume=10\r\nB=2\r\n", set("Volume", "50"),
                 "[General]\r\nA=1\r\nVolume=50\r\nB=2\r\n"},
        EditCase{"AddedBelowTheLastTopLevelValue", "; mine\n[General]\nA=1\n\n[Other]\nVolume=9\n",
                 set("Volume", "50"), "; mine\n[General]\nA=1\nVolume=50\n\n[Other]\nVolume=9\n"},
        EditCase{"AddedBelowTheHeader", "[General]\n\n[Other]\nx=1\n", set("Volume", "50"),
                 "[General]\nVolume=50\n\n[Other]\nx=1\n"},
        EditCase{"SectionAddedFirst", "\xEF\xBB\xBF[Other]\nx=1\n", set("Volume", "50"),
                 "\xEF\xBB\xBF[General]\nVolume=50\n\n[Other]\nx=1\n"},
        EditCase{"LastLineWithoutBreak", "A=1", set("Volume", "50"), "A=1\nVolume=50\n"},
        EditCase{"DuplicatesGo", "[General]\nVolume=1\nB=2\nVolume=\"3,\n4\"\nC=5\n",
                 set("Volume", "50"), "[General]\nVolume=50\nB=2\nC=5\n"},
        EditCase{"CommentAfterTheValueStays", "[General]\nVolume=1 ; note\n", set("Volume", "50"),
                 "[General]\nVolume=50; note\n"}),
    [](const testing::TestParamInfo<EditCase>& info) { return info.param.name; });

struct MalformedCase
{
    const char* name;
    QByteArray file;
};

void PrintTo(const MalformedCase& value, std::ostream* out)
{
    *out << value.name;
}

class SettingsTextMalformed : public testing::TestWithParam<MalformedCase>
{
};

// Includes names that some of the files lack; those must go on reading as "missing" until the test
// itself writes them.
const QStringList ReadNames{"Volume", "Language", "Startup Channel", "Start Minimized", "List"};

// A file edited by hand may hold a line that swallows whatever is added after it. Writes keep
// every other value as it read and read back themselves, as Qt reads the file, and the file
// stops growing.
TEST_P(SettingsTextMalformed, WritesKeepTheOtherValuesAndReadBack)
{
    SettingsText text(GetParam().file);
    // The first reading is the measure, however odd the malformed file makes it. An edit may not
    // change what the other names read as, even where a stray quote has swallowed a line.
    std::map<QString, QString> expected;
    for (const QString& name : ReadNames)
        expected[name] = describe(text.value(name));
    qsizetype firstSize = -1;
    for (int round = 0; round < 21; ++round) {
        // Gives 10 in round 0, 90 in round 8 and 10 again in round 9. The text is two digits long
        // in each round, so a change of the value alone cannot change the size of the file.
        const QString volume = QString::number(10 + round % 9 * 10);
        text.setText("Volume", volume);
        expected["Volume"] = "text '" + volume + "'";
        // Halfway through, a second name is written, and the size is taken after that. The ten
        // rounds that follow, 11 to 20, change only Volume and must leave the size as it is.
        if (round == 10) {
            text.setText("Startup Channel", "Jazz FM");
            expected["Startup Channel"] = "text 'Jazz FM'";
            firstSize = text.bytes().size();
        }
        // All names are checked after each round, so a failure points to the first edit that did
        // damage.
        for (const QString& name : ReadNames) {
            ASSERT_EQ(describe(text.value(name)), expected[name])
                << "round " << round << ", " << name.toStdString();
        }
    }
    EXPECT_EQ(text.bytes().size(), firstSize) << text.bytes().toStdString();
    // Qt reads only the final bytes. By then expected holds the last Volume, 30 from round 20, the
    // written channel and the first readings of the other names.
    for (const QString& name : ReadNames)
        EXPECT_EQ(describe(qtReading(text.bytes(), name)), expected[name]) << name.toStdString();
    // The value x in the section Other is outside the top level. It is compared with Qt's reading
    // of the untouched file, since repairs for the top level must not alter other groups.
    EXPECT_EQ(describe(qtReading(text.bytes(), "Other/x")),
              describe(qtReading(GetParam().file, "Other/x")))
        << "another group";
}

// An open quote runs on over line breaks, so a Volume line put below Language="English would
// become part of that value. A backslash at the end of a line joins the next line to it in the
// same way. Other rows place the fault in a key, in an earlier section, or in a file whose lines
// end with a carriage return alone.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsTextMalformed,
    testing::Values(
        MalformedCase{"UnbalancedQuoteLast",
                      "[Other]\nx=1\n[General]\nVolume=50\nLanguage=\"English\n"},
        MalformedCase{"UnbalancedQuoteInTheMiddle",
                      "[General]\nLanguage=\"Eng\nVolume=50\nStart Minimized=True\n"},
        MalformedCase{"UnbalancedQuoteInAKey", "[General]\n\"Odd=1\nVolume=50\nList=1, 2\n"},
        MalformedCase{"UnbalancedQuoteAboveTheTopLevel",
                      "[Other]\nx=\"a\n[General]\nVolume=50\nLanguage=English\n"},
        MalformedCase{"TrailingBackslashWithoutLineBreak",
                      "[General]\nVolume=50\nList=1, 2\n[Other]\nx=\"a;b\"\n[General]\n"
                      "Language=English\\"},
        MalformedCase{"TrailingBackslashAndLineBreak",
                      "[General]\nVolume=50\nLanguage=English\\\n"},
        MalformedCase{"TrailingBackslashInAKey", "[General]\nVolume=50\nLanguage\\"},
        MalformedCase{"CarriageReturnsOnly", "[General]\rVolume=50\rLanguage=English\\"}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

} // namespace
