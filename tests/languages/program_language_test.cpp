/*
 * Tests the switching of the program's language by files in its Languages folder. A translation
 * acts on the whole application, so the tests read the effect through QCoreApplication::translate
 * and not from the ProgramLanguage object. Both use and useStored return true only when a
 * translation is in force afterwards; a change to English, or a file that cannot be used, gives
 * false and leaves English texts.
 */
#include "settings/program_language.h"
#include "tests/support/program_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace wavelark::test {
namespace {

QByteArray shippedGerman()
{
    // The folder is a macro set at build time, so the test reads the shipped file and not a copy
    // of its own.
    QFile file(QStringLiteral(WAVELARK_LANGUAGE_FOLDER "Deutsch.lang"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return file.readAll();
}

QString options()
{
    // Without a translation, translate returns the source text, so "Options" means English and
    // "Einstellungen" German.
    return QCoreApplication::translate("TForm1", "Options");
}

class ProgramLanguageTest : public testing::Test, protected ProgramFolder
{
protected:
    ProgramLanguageTest() { programFolder.makeFolder(QStringLiteral("Languages")); }

    // Ends in a slash, because file names are appended to it directly.
    QString languages() const { return programFolder.filePath(QStringLiteral("Languages/")); }
    void addLanguage(const QString& name, const QByteArray& bytes) const
    {
        programFolder.write(QStringLiteral("Languages/") + name, bytes);
    }
};

TEST_F(ProgramLanguageTest, AShippedLanguageTranslatesWithQtsOwnButtonsAndEnglishTakesItBack)
{
    addLanguage(QStringLiteral("Deutsch.lang"), shippedGerman());
    ProgramLanguage language(languages());

    EXPECT_TRUE(language.use(QStringLiteral("Deutsch.lang")));
    EXPECT_EQ(options(), "Einstellungen");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen")
        << "Qt's own translation for the standard buttons";

    // False is no failure here: it says that no translation is in use.
    EXPECT_FALSE(language.use(ProgramLanguage::English));
    EXPECT_EQ(options(), "Options");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

TEST_F(ProgramLanguageTest, TheStoredLanguageIsTheOneUsed)
{
    addLanguage(QStringLiteral("Deutsch.lang"), shippedGerman());
    ProgramLanguage language(languages());
    // Stored after the object was made: useStored reads the setting when it is called.
    storeSetting(QStringLiteral("Language"), QStringLiteral("Deutsch.lang"));
    EXPECT_TRUE(language.useStored(settings));
    EXPECT_EQ(options(), "Einstellungen");

    storeSetting(QStringLiteral("Language"), QStringLiteral("English"));
    EXPECT_FALSE(language.useStored(settings));
    EXPECT_EQ(options(), "Options");
}

// Whatever the file holds or is, the texts go back to English from the language before, and
// nothing is thrown, so no box shows.
TEST_F(ProgramLanguageTest, AFileThatIsNoTranslationLeavesTheTextsEnglish)
{
    const QByteArray german = shippedGerman();
    addLanguage(QStringLiteral("Deutsch.lang"), german);
    addLanguage(QStringLiteral("Empty.lang"), {});
    addLanguage(QStringLiteral("Junk.lang"), QByteArray(5000, 'x'));
    addLanguage(QStringLiteral("Cut.lang"), german.left(german.size() / 2));
    // Above what any translation takes, though a real one at its start.
    addLanguage(QStringLiteral("Huge.lang"), german + QByteArray(8 * 1024 * 1024, '\0'));
    programFolder.makeFolder(QStringLiteral("Languages/Folder.lang"));
    // Opening a FIFO for reading would wait for a writer.
    ASSERT_EQ(::mkfifo(QFile::encodeName(languages() + "Fifo.lang").constData(), 0600), 0);
    // The link's target does not exist, so the name is listed but cannot be opened.
    ASSERT_TRUE(QFile::link(languages() + "Nowhere", languages() + "Dangling.lang"));
    // A good translation in the wrong place: "../Outside.lang" is refused for its path, not for
    // its content.
    programFolder.write(QStringLiteral("Outside.lang"), german);

    for (const char* name :
         {"Empty.lang", "Junk.lang", "Cut.lang", "Huge.lang", "Folder.lang", "Fifo.lang",
          "Dangling.lang", "Missing.lang", "../Outside.lang", "", "Languages"}) {
        SCOPED_TRACE(name);
        ProgramLanguage language(languages());
        // German comes first in each round; otherwise "Options" below would also hold if the
        // refused file had simply changed nothing.
        ASSERT_TRUE(language.use(QStringLiteral("Deutsch.lang")));
        EXPECT_FALSE(language.use(QString::fromUtf8(name)));
        EXPECT_EQ(options(), "Options");
    }
}

} // namespace
} // namespace wavelark::test
