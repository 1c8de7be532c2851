/*
 * Collects the readable texts of the running program's windows and menus and checks that they
 * follow the language. Two tests use a pseudo translation that puts a marker before each text it
 * translates, so a text without the marker never went through translation. The others use the
 * shipped German file, or a file that is no translation, and compare single texts. Language files
 * and settings have to be in place before startProgram, and the helpers that look up dialogs work
 * only after it.
 */
#include "alarm/alarm_dialog.h"
#include "app/program.h"
#include "app/uabout.h"
#include "directory/find_stations_dialog.h"
#include "history/history_dialog.h"
#include "playback/status_text.h"
#include "playback/stream_failure.h"
#include "settings/uoptions.h"
#include "stations/import_dialog.h"
#include "stations/unewedit.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/list_rows.h"
#include "update/uupdate.h"
#include "wavelark/version.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace wavelark::test {
namespace {

// The pseudo translation begins each of its texts with this; unmarked looks for it at the start
// only, so names and titles may follow inside a text.
const QString Marker = QStringLiteral(WAVELARK_PSEUDO_MARKER);

// Texts that show as they are in every language: names and what the user's files hold.
bool isName(const QString& text)
{
    static const QStringList names = {ProgramVersion::Name, ProgramVersion::BannerName,
                                      QStringLiteral("Quillmoor - ") + ProgramVersion::Name};
    // A text without letters, such as "3" or "...", has nothing to translate and passes as a name.
    return names.contains(text) ||
           std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// Takes the column headers and leaves the rows out, as they hold data. Where a model sets no
// headers, Qt gives section numbers, which isName lets through.
void addTextsOf(const QAbstractItemView& view, QStringList& texts)
{
    const QAbstractItemModel* model = view.model();
    for (int column = 0; model && column < model->columnCount(); ++column)
        texts << model->headerData(column, Qt::Horizontal).toString();
}

// Qt's own translation names the standard buttons of button boxes.
bool isStandardButton(const QAbstractButton& button)
{
    const auto* box = qobject_cast<const QDialogButtonBox*>(button.parentWidget());
    // A button that was added to the box with a text of its own gives NoButton and is still
    // checked. The const_cast is there because standardButton takes a non-const pointer; it only
    // looks the button up.
    return box &&
           box->standardButton(const_cast<QAbstractButton*>(&button)) != QDialogButtonBox::NoButton;
}

// A widget may add several texts, and empty ones do no harm, since unmarked skips them. A new kind
// of widget with readable text needs a branch here, or its texts go unchecked.
void addTextsOf(const QWidget& widget, QStringList& texts)
{
    texts << widget.windowTitle() << widget.toolTip();
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        texts << label->text();
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    if (button && !isStandardButton(*button))
        texts << button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        texts << group->title();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        texts << edit->placeholderText();
    // The start-up channel's rows are station names, the language's rows file names and
    // "English", which stays English in every language.
    const auto* combo = qobject_cast<const QComboBox*>(&widget);
    if (combo && combo->objectName() != "StartupChannel" && combo->objectName() != "Language") {
        // Reads all rows, not just the current one, so choices that are not selected are checked
        // too.
        for (int row = 0; row < combo->count(); ++row)
            texts << combo->itemText(row);
    }
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget))
        addTextsOf(*view, texts);
    if (const auto* menu = qobject_cast<const QMenu*>(&widget)) {
        texts << menu->title();
        for (const QAction* action : menu->actions())
            texts << action->text();
    }
}

// Every text of the window and its children that a user can read.
QStringList textsOf(const QWidget& window)
{
    // findChildren goes down the whole object tree and does not ask whether a widget is visible,
    // so windows that were never opened are read as well.
    QStringList texts;
    addTextsOf(window, texts);
    for (const QWidget* child : window.findChildren<QWidget*>())
        addTextsOf(*child, texts);
    return texts;
}

// The texts that the translation left as they were: texts not marked for translation.
QStringList unmarked(const QStringList& texts)
{
    QStringList found;
    for (const QString& text : texts) {
        if (!text.isEmpty() && !isName(text) && !text.startsWith(Marker))
            found << text;
    }
    // The same text may be collected several times, from two passes or from a dialog read both by
    // itself and as a child of the main window.
    found.removeDuplicates();
    return found;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

class TranslatedWindowsTest : public MainWindowTest
{
protected:
    TranslatedWindowsTest()
    {
        // All of this is made before a test starts the program. The single station is also what
        // the German channel count, "1 Sender", rests on.
        programFolder.makeFolder(QStringLiteral("Languages"));
        addStation(QStringLiteral("Jazz.station"), QStringLiteral("Jazz"));
        // Nothing listens there: the search fails at once.
        storeSetting(QStringLiteral("Directory Server"), QStringLiteral("http://127.0.0.1:9"));
    }

    // `from` is the full path of the source, `name` the file name under which the program lists it
    // and stores it as the setting.
    void addLanguage(const QString& name, const QString& from) const
    {
        programFolder.write(QStringLiteral("Languages/") + name, fileBytes(from));
    }

    // To be called once in a test: a second call would build the new program while the old one
    // still lives.
    Program& startProgram()
    {
        program = std::make_unique<Program>(
            ProgramContext{executablePath(), settings,
                           AutostartLocation{configFolder.filePath("autostart/wavelark.desktop")}},
            player);
        return *program;
    }

    // Find Stations shows the message of its failed search, as much of it as its width holds.
    void showUnreachableDirectory() const
    {
        auto& findStations = dialog<FindStationsDialog>();
        findStations.showFindStations();
        // Laid out now, its message line has the width to show the message.
        findStations.search();
        const auto& message = *findStations.findChild<QLabel*>(QStringLiteral("Message"));
        // Waits for an English word, so this must run before a change to German. The pseudo
        // translation passes, as it keeps the English text after the marker.
        EXPECT_TRUE(QTest::qWaitFor(
            [&message] { return message.text().contains(QStringLiteral("directory")); }, 10000))
            << message.text().toStdString();
    }

    // Every window's and menu's texts: the main window, the tray menu, the dialogs.
    QStringList textsOfProgram() const
    {
        const TForm1& form = program->mainWindow();
        QStringList texts = textsOf(form) + textsOf(form.tray().menu());
        // A submenu is a widget of its own; the tray menu's actions give its title but not its
        // entries.
        for (QWidget* menu : form.tray().menu().findChildren<QMenu*>())
            texts += textsOf(*menu);
        for (QWidget* window : std::initializer_list<QWidget*>{
                 &dialog<TNewEdit>(), &dialog<TOptions>(), &dialog<TAbout>(),
                 &dialog<TUpdateForm>(), &dialog<FindStationsDialog>(), &dialog<HistoryDialog>(),
                 &dialog<AlarmDialog>()})
            texts += textsOf(*window);
        return texts;
    }

    // Finds the dialog by type among the main window's descendants. It has to exist already, even
    // if it was never shown: the result is dereferenced, and Q_ASSERT checks it only in builds
    // with assertions.
    template <typename Window> Window& dialog() const
    {
        auto* found = program->mainWindow().findChild<Window*>();
        Q_ASSERT(found);
        return *found;
    }

    // Empty until startProgram. As a member of the derived class it is destroyed before the
    // fixture's base, and so before the player it was given.
    std::unique_ptr<Program> program;
};

TEST_F(TranslatedWindowsTest, EveryTextOfEveryWindowAndMenuIsMarkedForTranslation)
{
    addLanguage(QStringLiteral("Pseudo.lang"), QStringLiteral(WAVELARK_PSEUDO_TRANSLATION));
    storeSetting(QStringLiteral("Language"), QStringLiteral("Pseudo.lang"));
    Program& started = startProgram();
    TForm1& form = started.mainWindow();
    showUnreachableDirectory();
    // The first pass reads the texts as set at the start, the second, below, as set by a change of
    // language; a window can get one right and miss the other.
    QStringList texts = textsOfProgram();
    // Chosen again, the language makes each window set its texts anew, as it does on a change.
    TOptions& options = dialog<TOptions>();
    options.findChild<QComboBox*>(QStringLiteral("Language"))->setCurrentText("Pseudo.lang");
    options.apply();
    // Lets queued change events reach the windows before they are read again.
    QTest::qWait(100);
    texts += textsOfProgram();

    // Two entries have http addresses and titles, the third a udp address and no title, so the
    // dialog is read with more than one kind of entry.
    programFolder.write(QStringLiteral("list.pls"),
                        "[playlist]\nFile1=http://a.example/jazz\nTitle1=Jazz\n"
                        "File2=http://a.example/blues\nTitle2=Blues\n"
                        "File3=udp://b.example/\nNumberOfEntries=3\n");
    ImportDialog import(programFolder.filePath(QStringLiteral("list.pls")), programFolder.slashed(),
                        &form);
    auto* importButton = import.findChild<QPushButton*>(QStringLiteral("Import"));
    // The dialog reads the list asynchronously; before the button is enabled its texts are not yet
    // complete.
    ASSERT_TRUE(QTest::qWaitFor([importButton] { return importButton->isEnabled(); }, 10000));
    texts += textsOf(import);

    // Compared with an empty list and not by its size, so a failure prints the texts that lack the
    // marker.
    EXPECT_EQ(unmarked(texts), QStringList());
}

// The texts that the player's machine makes, the failure reasons among them.
TEST_F(TranslatedWindowsTest, EveryStatusTextIsMarkedForTranslation)
{
    addLanguage(QStringLiteral("Pseudo.lang"), QStringLiteral(WAVELARK_PSEUDO_TRANSLATION));
    storeSetting(QStringLiteral("Language"), QStringLiteral("Pseudo.lang"));
    // Started only to load the translation, which then holds for the whole application; no window
    // is read here.
    startProgram();
    using Kind = StreamFailure::Kind;
    // playing is asked both without and with a title, since the two may be different texts.
    QStringList texts = {statustext::connecting(), statustext::buffering(50),
                         statustext::playing({}),  statustext::playing(QStringLiteral("A title")),
                         statustext::stopped(),    statustext::reconnecting(3)};
    // Goes through the enum by number, so a kind added between NoAddress and Other is covered
    // without a change here. Other itself is left out. The code 404 and the file name go to each
    // kind, whether its text uses them or not.
    for (int kind = int(Kind::NoAddress); kind < int(Kind::Other); ++kind)
        texts << failureReason(StreamFailure(Kind(kind), 404, QStringLiteral("file.mp3")));
    EXPECT_EQ(unmarked(texts), QStringList());
}

TEST_F(TranslatedWindowsTest, ApplyingALanguageTranslatesEveryWindowAtOnceAndEnglishTakesItBack)
{
    addLanguage(QStringLiteral("Deutsch.lang"),
                QStringLiteral(WAVELARK_LANGUAGE_FOLDER "Deutsch.lang"));
    Program& started = startProgram();
    TForm1& form = started.mainWindow();
    // The failed search leaves its message in English, so the German text expected further down
    // can only come from translating a message already on show.
    showUnreachableDirectory();
    TOptions& options = dialog<TOptions>();
    auto& language = *options.findChild<QComboBox*>(QStringLiteral("Language"));
    // Fixes the order that the indexes below rely on: 0 is English, 1 the German file.
    ASSERT_EQ(listedRows(*language.model()), QStringList({"English", "Deutsch.lang"}));
    // Looks the text up on each call, so it can serve as the condition of a wait.
    const auto optionsButton = [&form] {
        return form.findChild<QPushButton*>(QStringLiteral("Button6"))->text();
    };
    EXPECT_EQ(optionsButton(), "Options");

    language.setCurrentIndex(1);
    // Choosing a row only changes the box; apply puts the language into force and stores it.
    options.apply();
    // This one wait covers the checks after it, which read the other windows without waiting.
    ASSERT_TRUE(QTest::qWaitFor([&] { return optionsButton() == "Einstellungen"; }, 5000));
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Status"))->text(), "Bereit");
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Channels"))->text(), "1 Sender");
    EXPECT_EQ(form.tray().menu().findChild<QAction*>(QStringLiteral("Restore"))->text(),
              "Fenster ö&ffnen");
    EXPECT_EQ(options.findChild<QLabel*>(QStringLiteral("Label4"))->text(),
              "Sprache von Wavelark:");
    EXPECT_EQ(dialog<TAbout>().windowTitle(), "Über " + ProgramVersion::Name);
    EXPECT_EQ(dialog<FindStationsDialog>().windowTitle(), "Sender suchen");
    EXPECT_EQ(dialog<FindStationsDialog>().findChild<QLabel*>(QStringLiteral("Message"))->text(),
              "Das Senderverzeichnis ist nicht erreichbar");
    EXPECT_EQ(dialog<TNewEdit>().windowTitle(), "Senderverwaltung");
    EXPECT_EQ(dialog<TUpdateForm>().windowTitle(), "Aktualisierung");
    // The stored values stay those of every language.
    EXPECT_EQ(storedSetting(QStringLiteral("Language")), "Deutsch.lang");
    // The setting keeps the English word while the box shows "Hoch", so a stored quality stays
    // valid when the language changes.
    EXPECT_EQ(storedSetting(QStringLiteral("Stream Quality")), "High");
    // Fills the boxes again from the settings, which shows that the stored "High" finds its
    // translated row.
    options.showStoredSettings();
    EXPECT_EQ(options.findChild<QComboBox*>(QStringLiteral("Stream"))->currentText(), "Hoch");
    EXPECT_EQ(language.currentText(), "Deutsch.lang");

    language.setCurrentIndex(0);
    options.apply();
    ASSERT_TRUE(QTest::qWaitFor([&] { return optionsButton() == "Options"; }, 5000));
    EXPECT_EQ(form.tray().menu().findChild<QAction*>(QStringLiteral("Restore"))->text(),
              "&Open Window");
    EXPECT_EQ(storedSetting(QStringLiteral("Language")), "English");
    EXPECT_EQ(boxes.errors, QStringList());
}

TEST_F(TranslatedWindowsTest, AStoredLanguageThatIsNoTranslationStartsInEnglishWithoutABox)
{
    programFolder.write(QStringLiteral("Languages/Junk.lang"), QByteArray(4096, '\x7f'));
    storeSetting(QStringLiteral("Language"), QStringLiteral("Junk.lang"));
    TForm1& form = startProgram().mainWindow();
    // A box might open only once the event loop runs, so the lists of boxes are read after a short
    // wait.
    QTest::qWait(50);
    EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("Button6"))->text(), "Options");
    EXPECT_EQ(boxes.errors, QStringList());
    EXPECT_EQ(boxes.messages, QStringList());
}

} // namespace
} // namespace wavelark::test
