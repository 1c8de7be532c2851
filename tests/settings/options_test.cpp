/*
 * Drives the options dialog as a user would and checks what it shows, what it stores and how it
 * closes. The fixture gives it a program folder with stations and languages, and a separate folder
 * for the settings file and the autostart entry. A test puts files in place, calls create, which
 * fixes the rows of the combo boxes, and then open, which loads the stored settings into the
 * controls. After clicks or keys it reads the settings and the entry back from disk and looks at
 * the recorded error boxes and the listUpdateRequested signal. Failing stores are made from links
 * and regular files that stand where a file or folder belongs.
 */
#include "platform/autostart.h"
#include "platform/error.h"
#include "platform/settings_store.h"
#include "settings/settings_values.h"
#include "settings/uoptions.h"
#include "stations/station_library.h"
#include "tests/support/list_rows.h"
#include "tests/support/printers.h"
#include "tests/support/recording_boxes.h"
#include "tests/support/station_bytes.h"
#include "tests/support/temp_folder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>

using namespace wavelark;
using wavelark::test::listedRows;
using wavelark::test::RecordingBoxes;
using wavelark::test::stationBytes;
using wavelark::test::TempFolder;

namespace {

// The first row of the startup channel box, which means no channel; Apply stores it as empty text.
const QString Dashes = QString(50, '-');
using Stored = std::map<QString, QString>;

// The five values that Apply writes, and the only ones that stored looks for.
const QStringList ValueNames{SettingsValues::StreamQuality, SettingsValues::MsnSongInformations,
                             SettingsValues::Language, SettingsValues::StartupChannel,
                             SettingsValues::StartMinimized};

// A program folder with its executable, a configuration folder for the store and the
// autostart entry, and the dialog created on them.
class OptionsTest : public testing::Test
{
protected:
    // The dialog goes first, while the stations, folders and boxes it was created on still exist.
    ~OptionsTest() override { dialog.reset(); }

    QString executable() const { return program.filePath("wavelark"); }
    // The store and the autostart entry lie in separate subfolders, so a test can block one and
    // leave the other working.
    SettingsLocation settings() const { return {config.filePath("Quillmoor/Wavelark.conf")}; }
    AutostartLocation autostart() const
    {
        return {config.filePath("autostart/quillmoor-wavelark.desktop")};
    }

    void addStation(const QString& fileName, const QString& name)
    {
        program.write(fileName, stationBytes(name, "http://low", "http://high"));
    }
    // Writes over the named values and keeps the others; a test that needs a clean store removes
    // the file first.
    void store(const Stored& values) const
    {
        SettingsAccess access(settings());
        ASSERT_TRUE(access.openKey());
        for (const auto& [name, text] : values)
            access.writeString(name, text);
    }
    // Holds only the values present in the file. QSettings is asked for each name first, because a
    // missing value would otherwise read as empty text and look like one stored empty.
    Stored stored() const
    {
        Stored values;
        SettingsAccess access(settings());
        // Without a settings file the result is empty, which tests take to mean that nothing was
        // stored.
        if (!QFile::exists(settings().fileName) || !access.openKey())
            return values;
        for (const QString& name : ValueNames) {
            if (QSettings(settings().fileName, QSettings::IniFormat).contains(name))
                values[name] = access.readString(name);
        }
        return values;
    }
    // Puts an entry in place as an earlier Apply would have left it.
    void storeAutostart(const QString& executablePath) const
    {
        AutostartEntry entry(autostart());
        ASSERT_TRUE(entry.open());
        entry.write(executablePath);
    }
    QStringList autostartCommand() const
    {
        // An entry that cannot be opened gives an empty list, the same as having no command.
        AutostartEntry entry(autostart());
        return entry.open() ? entry.readCommand() : QStringList();
    }

    // Call it after the station and language files are in place, since the dialog takes its rows
    // at creation.
    TOptions& create()
    {
        stations.emplace(program.slashed());
        dialog = std::make_unique<TOptions>(*stations, executable(), settings(), autostart());
        return *dialog;
    }
    // As the main window opens it, without the modal loop.
    void open()
    {
        // The stored settings go on top of a reset form, so nothing from the previous opening is
        // left where a value is missing.
        dialog->reset();
        dialog->showStoredSettings();
        dialog->show();
    }

    template <typename Widget> Widget& control(const char* name) const
    {
        // Finds the control by object name and type together, so asking for a name with the wrong
        // widget type finds nothing.
        auto* widget = dialog->findChild<Widget*>(QLatin1String(name));
        Q_ASSERT(widget);
        return *widget;
    }
    QComboBox& combo(const char* name) const { return control<QComboBox>(name); }
    bool checked(const char* name) const { return control<QCheckBox>(name).isChecked(); }
    QStringList rows(const char* name) const { return listedRows(*combo(name).model()); }
    // The language, stream, channel row and the three boxes as the dialog shows them.
    QString shown() const
    {
        // For example "de.lang High 2 MSN Minimized -". The channel is given as a row number
        // because two stations may have the same name, and a dash marks an unchecked box.
        return QStringList{combo("Language").currentText(),
                           combo("Stream").currentText(),
                           QString::number(combo("StartupChannel").currentIndex()),
                           checked("MSN") ? "MSN" : "-",
                           checked("Minimized") ? "Minimized" : "-",
                           checked("Startup") ? "Startup" : "-"}
            .join(' ');
    }
    void click(const char* button)
    {
        QTest::mouseClick(&control<QPushButton>(button), Qt::LeftButton);
    }
    // The named control that has the focus: an editable combo box hands its focus to its
    // unnamed line edit.
    static QString focusedControl()
    {
        // Walks up from the focused widget to the first one with a name; the result is empty if
        // nothing has the focus.
        QWidget* focused = QApplication::focusWidget();
        while (focused && focused->objectName().isEmpty())
            focused = focused->parentWidget();
        return focused ? focused->objectName() : QString();
    }
    // Keys and focus only work as for a user once the window is active, so tests that type call
    // this after showing the dialog.
    void activate() const
    {
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    TempFolder program;
    TempFolder config;
    RecordingBoxes boxes;
    std::optional<StationLibrary> stations;
    std::unique_ptr<TOptions> dialog;
};

} // namespace

TEST_F(OptionsTest, FormHasItsFixedPlaceSizeCaptionsAndTabOrder)
{
    create();
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), "Options");
    EXPECT_EQ(dialog->size(), QSize(594, 522));
    // Equal limits keep the user from resizing the form.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_EQ(dialog->pos(), QPoint(249, 94));
    EXPECT_FALSE(dialog->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(control<QLabel>("Image1").pixmap().isNull());
    EXPECT_EQ(control<QGroupBox>("GroupBox3").title(), "  General Preferences  ");
    EXPECT_EQ(control<QGroupBox>("GroupBox1").title(), "  Startup Preferences  ");
    EXPECT_EQ(control<QGroupBox>("GroupBox2").title(), "  Play Settings  ");
    EXPECT_EQ(control<QCheckBox>("Startup").text(),
              "Click this option to start Wavelark with Windows (Require restart of Windows). ");
    EXPECT_EQ(control<QCheckBox>("Minimized").text(),
              "Start Wavelark minmized (Require restart of Wavelark).");
    EXPECT_EQ(control<QCheckBox>("MSN").text(),
              "Click this option to start setting MSN Song information on play. ");
    EXPECT_EQ(rows("Stream"), QStringList({"High", "Low"}));
    for (const char* name : {"Language", "StartupChannel", "Stream"})
        EXPECT_TRUE(combo(name).isEditable()) << name;

    activate();
    // The walk needs a known start, and Button9 is the first control of the order.
    control<QPushButton>("Button9").setFocus();
    QStringList order;
    // Notes the control, then presses Tab, nine times for nine controls. The key goes to the
    // widget that really has the focus, which for a combo box is its line edit.
    for (int step = 0; step < 9; ++step) {
        order << focusedControl();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, QStringList({"Button9", "Button2", "Button1", "Startup", "StartupChannel",
                                  "Minimized", "Stream", "MSN", "Language"}));
}

// A label beside a combo box may take the room up to the combo box; its font shrinks below the
// check boxes' only as far as its text needs there.
TEST_F(OptionsTest, ComboLabelsTakeTheRoomBeforeTheirComboAndShrinkOnlyAsNeeded)
{
    create();
    const QFont boxFont = control<QCheckBox>("MSN").font();
    // Each combo box with the geometry it must keep. A combo box at x = 200 lets its label reach
    // 198 at most.
    const struct
    {
        const char* label;
        const char* combo;
        QRect comboGeometry;
    } cases[] = {
        {"Label4", "Language", {200, 25, 145, 21}},
        {"Label1", "StartupChannel", {200, 62, 145, 21}},
        {"Label3", "Stream", {200, 25, 145, 21}},
    };
    for (const auto& row : cases) {
        const QLabel& label = control<QLabel>(row.label);
        EXPECT_EQ(combo(row.combo).geometry(), row.comboGeometry) << row.label;
        // The narrowest gap the form was drawn with.
        const int room = row.comboGeometry.x() - 2 - label.x();
        EXPECT_LE(label.x() + label.width(), row.comboGeometry.x() - 2) << row.label;
        // The text must fit within the label in its own font, or it would be cut off.
        EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(label.text()), label.width())
            << row.label;
        // Tries the font a quarter point larger. Either the label already has the check boxes'
        // size, or this step would no longer fit, which shows that it was not shrunk further than
        // needed.
        QFont larger = label.font();
        larger.setPointSizeF(larger.pointSizeF() + 0.25);
        const bool asTheBoxes = label.font().pointSizeF() == boxFont.pointSizeF();
        EXPECT_TRUE(asTheBoxes || QFontMetrics(larger).horizontalAdvance(label.text()) > room)
            << row.label << " at " << label.font().pointSizeF() << " pt";
    }
}

TEST_F(OptionsTest, RowsComeFromStationFilesInFileOrderAndTheLanguagesFolder)
{
    // File names and station names sort in opposite ways here: A.station holds Zed and b.station
    // holds Alpha, so the expected rows prove that the file name decides.
    addStation("b.station", "Alpha");
    addStation("A.station", "Zed");
    // A station file without a name still gets a row, with empty text.
    program.write("c.station", "[Wavelark]\r\nLowURL=http://low\r\n");
    program.makeFolder("Languages");
    program.write("Languages/b.lang", "");
    program.write("Languages/A.lang", "");
    program.write("Languages/notes.txt", "");
    create();
    // The row of dashes and English come before whatever the folders hold, and notes.txt is left
    // out for its extension.
    EXPECT_EQ(rows("StartupChannel"), QStringList({Dashes, "Zed", "Alpha", ""}));
    EXPECT_EQ(rows("Language"), QStringList({"English", "A.lang", "b.lang"}));

    // Fixed at creation: later files are not offered.
    addStation("d.station", "Later");
    open();
    // Still the dashes and three stations, although the folder now has a fourth station file.
    EXPECT_EQ(rows("StartupChannel").size(), 4);
}

// A packaged program keeps its stations in the user's folder and its languages beside the
// executable.
TEST_F(OptionsTest, StationsComeFromTheDataFolderAndLanguagesFromTheProgramFolder)
{
    TempFolder data;
    data.write("Jazz.station", stationBytes("Jazz", "http://low", "http://high"));
    // A station in the program folder, which must not be offered here.
    addStation("Sample.station", "Sample");
    program.makeFolder("Languages");
    program.write("Languages/Deutsch.lang", "");
    // Built by hand, because create takes both the stations and the executable from the program
    // folder.
    stations.emplace(data.slashed());
    dialog = std::make_unique<TOptions>(*stations, executable(), settings(), autostart());
    EXPECT_EQ(rows("StartupChannel"), QStringList({Dashes, "Jazz"}));
    EXPECT_EQ(rows("Language"), QStringList({"English", "Deutsch.lang"}));
}

TEST_F(OptionsTest, NoLanguagesFolderOffersEnglishOnly)
{
    // With neither stations nor languages each box still has its fixed first row.
    create();
    EXPECT_EQ(rows("Language"), QStringList({"English"}));
    EXPECT_EQ(rows("StartupChannel"), QStringList({Dashes}));
}

TEST_F(OptionsTest, OpeningShowsTheStoredSettings)
{
    // The channel rows become 0 dashes, 1 Jazz, 2 Blues, 3 Jazz and 4 the station without a name.
    addStation("1.station", "Jazz");
    addStation("2.station", "Blues");
    addStation("3.station", "Jazz");
    addStation("4.station", "");
    program.makeFolder("Languages");
    program.write("Languages/de.lang", "");
    // A value that matches no row exactly falls back: the language to English, the stream to Low,
    // the channel to row 0. Matching is strict, so "jazz", "true" and "High " with its blank all
    // miss.
    const struct
    {
        const char* what;
        Stored values;
        QString shown;
    } cases[] = {
        // A channel never stored reads empty and so selects the station without a name.
        {"no settings", {}, "English Low 4 - - -"},
        {"every value",
         {{"Language", "de.lang"},
          {"Stream Quality", "High"},
          {"Startup Channel", "Blues"},
          {"MSN Song Informations", "True"},
          {"Start Minimized", "True"}},
         "de.lang High 2 MSN Minimized -"},
        {"equal names select the later row", {{"Startup Channel", "Jazz"}}, "English Low 3 - - -"},
        {"channel no longer listed", {{"Startup Channel", "Gone"}}, "English Low 0 - - -"},
        {"language not listed", {{"Language", "fr.lang"}}, "English Low 4 - - -"},
        {"other letter case",
         {{"Language", "DE.LANG"},
          {"Stream Quality", "high"},
          {"Startup Channel", "jazz"},
          {"MSN Song Informations", "true"},
          {"Start Minimized", "TRUE"}},
         "English Low 0 - - -"},
        {"trailing blank", {{"Stream Quality", "High "}}, "English Low 4 - - -"},
    };
    create();
    for (const auto& row : cases) {
        // Removes what the previous case stored, as store by itself would leave those values in
        // place.
        QFile::remove(settings().fileName);
        store(row.values);
        // Sets the box to High first, so that Low in the expected text comes from the opening and
        // not from an earlier case.
        combo("Stream").setCurrentIndex(0);
        open();
        EXPECT_EQ(shown(), row.shown) << row.what;
    }
}

// Typed text, with the completion the box offers, selects the row it equals exactly or none, so
// Apply stores either the text the box shows or the empty text.
TEST_F(OptionsTest, TypedTextSelectsTheEqualRowOrNone)
{
    addStation("1.station", "Jazz");
    addStation("2.station", "Blues");
    program.makeFolder("Languages");
    program.write("Languages/de.lang", "");
    // Each case starts from valid values, so an empty text found afterwards was put there by
    // Apply.
    const Stored before{
        {"Stream Quality", "High"}, {"Startup Channel", "Jazz"}, {"Language", "de.lang"}};
    create();
    // "L" is completed to "Low" by the box and so equals a row. "low" stays as typed, equals no
    // row exactly and is stored as empty text.
    const struct
    {
        const char* combo;
        const char* value;
        const char* typed;
        QString shown;
        QString stored;
    } cases[] = {
        {"Stream", "Stream Quality", "Medium", "Medium", ""},
        {"Stream", "Stream Quality", "Low", "Low", "Low"},
        {"Stream", "Stream Quality", "L", "Low", "Low"},
        {"Stream", "Stream Quality", "low", "low", ""},
        {"Stream", "Stream Quality", "", "", ""},
        {"StartupChannel", "Startup Channel", "Blues", "Blues", "Blues"},
        {"StartupChannel", "Startup Channel", "Jazz FM", "Jazz FM", ""},
        {"StartupChannel", "Startup Channel", "", "", ""},
        {"Language", "Language", "English", "English", "English"},
        {"Language", "Language", "Deutsch", "Deutsch", ""},
        {"Language", "Language", "", "", ""},
    };
    for (const auto& row : cases) {
        store(before);
        open();
        activate();
        QLineEdit& edit = *combo(row.combo).lineEdit();
        edit.setFocus();
        // Clears the text with keys, as a user would, so that the completion sees the same
        // sequence of edits.
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClicks(&edit, row.typed);
        EXPECT_EQ(edit.text(), row.shown) << row.combo << " " << row.typed;
        // Button1 is Apply; it reads the rows selected by the typing above.
        click("Button1");
        EXPECT_EQ(stored()[row.value], row.stored) << row.combo << " " << row.typed;
    }
}

// Each opening starts on the first control of the focus order.
TEST_F(OptionsTest, FocusStartsOnResetAtEveryOpening)
{
    create();
    QStringList focused;
    for (int opening = 0; opening < 2; ++opening) {
        // showOptions does not return until the dialog closes, so the checks are queued beforehand
        // and run inside its loop. The reject at their end is what lets the call return.
        QTimer::singleShot(0, dialog.get(), [this, &focused] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
            focused << focusedControl();
            // Leaves the focus elsewhere, so that the second opening has to bring it back to
            // Button9.
            combo("Language").setFocus();
            dialog->reject();
        });
        dialog->showOptions();
    }
    EXPECT_EQ(focused, QStringList({"Button9", "Button9"}));
}

// Enter presses the focused button as Space does, and nothing else; Escape leaves as Cancel
// does.
TEST_F(OptionsTest, EnterPressesTheFocusedButtonAndEscapeCancels)
{
    create();
    // An outcome lists whether the dialog is open, whether the MSN box kept its change, and
    // whether something was stored or an update was requested. Button9 resets, Button2 cancels and
    // Button1 applies.
    const struct
    {
        QStringList focus;
        Qt::Key key;
        QString outcome;
    } cases[] = {
        {{"Button9"}, Qt::Key_Return, "open reset"},
        {{"Button9"}, Qt::Key_Enter, "open reset"},
        {{"Button2"}, Qt::Key_Return, "closed"},
        {{"Button1"}, Qt::Key_Return, "closed stored update"},
        {{"Button1"}, Qt::Key_Enter, "closed stored update"},
        {{"MSN"}, Qt::Key_Return, "open changed"},
        {{"Stream"}, Qt::Key_Return, "open changed"},
        {{"Button1", "MSN"}, Qt::Key_Return, "open changed"},
        {{"Button1"}, Qt::Key_Escape, "closed"},
        {{"Startup"}, Qt::Key_Escape, "closed"},
        {{"Stream"}, Qt::Key_Escape, "closed"},
    };
    for (const auto& row : cases) {
        // A row that applied has left a settings file, which would make the next row look stored.
        QFile::remove(settings().fileName);
        open();
        activate();
        QSignalSpy update(dialog.get(), &TOptions::listUpdateRequested);
        // The mark that tells a reset from no action: only a reset clears it while the dialog
        // stays open.
        control<QCheckBox>("MSN").setChecked(true);
        // The names get the focus in turn. Passing through Button1 to MSN checks that Enter does
        // not press a button that had the focus earlier, as a dialog's default button would be.
        for (const QString& name : row.focus)
            control<QWidget>(name.toLatin1().constData()).setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), row.key);
        QStringList outcome{dialog->isVisible() ? "open" : "closed"};
        if (dialog->isVisible())
            outcome << (checked("MSN") ? "changed" : "reset");
        if (!stored().empty())
            outcome << "stored";
        if (update.count() > 0)
            outcome << "update";
        EXPECT_EQ(outcome.join(' '), row.outcome)
            << row.focus.join(' ').toStdString() << " key " << row.key;
        // Rows that end with the dialog open need this, so that each row starts from a hidden one.
        dialog->hide();
    }
}

TEST_F(OptionsTest, ApplyStoresEveryValueThenTheAutostartEntryAndCloses)
{
    addStation("1.station", "Jazz");
    program.makeFolder("Languages");
    program.write("Languages/de.lang", "");
    create();
    open();
    QSignalSpy update(dialog.get(), &TOptions::listUpdateRequested);
    // Row 1 is de.lang after English, and Jazz after the dashes. The stream box is not touched and
    // is stored as Low, the default shown.
    combo("Language").setCurrentIndex(1);
    combo("StartupChannel").setCurrentIndex(1);
    control<QCheckBox>("MSN").setChecked(true);
    control<QCheckBox>("Startup").setChecked(true);
    click("Button1");
    EXPECT_EQ(stored(), Stored({{"Stream Quality", "Low"},
                                {"MSN Song Informations", "True"},
                                {"Language", "de.lang"},
                                {"Startup Channel", "Jazz"},
                                {"Start Minimized", "False"}}));
    // The entry's command is the executable alone, without arguments.
    EXPECT_EQ(autostartCommand(), QStringList{executable()});
    EXPECT_EQ(update.count(), 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(boxes.errors, QStringList());

    // A new opening has to read everything back, the Startup box from the autostart entry and the
    // rest from the store.
    open();
    EXPECT_EQ(shown(), "de.lang Low 1 MSN - Startup");
    control<QCheckBox>("Startup").setChecked(false);
    combo("StartupChannel").setCurrentIndex(0);
    click("Button1");
    // The row of dashes is stored as empty text, not as its fifty characters.
    EXPECT_EQ(stored()["Startup Channel"], "");
    // Unchecking Startup removes the whole entry file rather than emptying it.
    EXPECT_FALSE(QFile::exists(autostart().fileName));
}

TEST_F(OptionsTest, ApplyWithoutChangesOnNoSettingsStoresTheDefaultsShown)
{
    // Neither value is on offer, so the dialog shows its defaults, and Apply replaces both by what
    // is shown: Gone becomes empty and fr.lang becomes English.
    store({{"Startup Channel", "Gone"}, {"Language", "fr.lang"}});
    create();
    open();
    click("Button1");
    EXPECT_EQ(stored(), Stored({{"Stream Quality", "Low"},
                                {"MSN Song Informations", "False"},
                                {"Language", "English"},
                                {"Startup Channel", ""},
                                {"Start Minimized", "False"}}));
    EXPECT_FALSE(QFile::exists(autostart().fileName));
}

// A write refused after the store was opened ends the writing there: no later value and no
// autostart entry is written; the list update and the close still happen and the error box
// tells why. The store is a link to a file of /proc, which opens and reads but takes no write.
TEST_F(OptionsTest, WriteRefusedAfterOpeningEndsTheWritingButStillClosesAndUpdates)
{
    config.makeFolder("Quillmoor");
    ASSERT_TRUE(QFile::link("/proc/version", settings().fileName));
    create();
    open();
    // Row 0, since without a nameless station the empty channel matches nothing.
    EXPECT_EQ(shown(), "English Low 0 - - -");
    QSignalSpy update(dialog.get(), &TOptions::listUpdateRequested);
    // Checked so that an entry would appear if Apply went on after the refusal.
    control<QCheckBox>("Startup").setChecked(true);
    click("Button1");
    // Stream Quality is the first value written, so a single message proves that the writing ended
    // there.
    EXPECT_EQ(boxes.errors, QStringList{"Failed to set data for 'Stream Quality'"});
    EXPECT_FALSE(QFile::exists(autostart().fileName));
    EXPECT_EQ(update.count(), 1);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(OptionsTest, StoreThatCannotBeOpenedShowsDefaultsAndApplyTellsTheUser)
{
    // A file in place of the settings folder blocks only the store; the autostart folder is a
    // different one.
    config.write("Quillmoor", "a regular file where the folder should be");
    // An existing entry shows two things: the box is still read from it, and Apply still removes
    // it.
    storeAutostart(executable());
    create();
    open();
    EXPECT_EQ(shown(), "English Low 0 - - Startup");
    QSignalSpy update(dialog.get(), &TOptions::listUpdateRequested);
    control<QCheckBox>("Startup").setChecked(false);
    click("Button1");
    // Lets pending events run before the recorded error boxes are compared.
    QTest::qWait(0);
    EXPECT_EQ(boxes.errors,
              QStringList{"Unable to store the settings in " + settings().fileName + "."});
    EXPECT_FALSE(QFile::exists(autostart().fileName)) << "the autostart entry still follows";
    EXPECT_EQ(update.count(), 1);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(OptionsTest, AutostartFolderThatCannotBeCreatedReadsUncheckedAndIsSkipped)
{
    // The mirror case: the autostart folder is blocked and the store works.
    config.write("autostart", "a regular file where the folder should be");
    create();
    open();
    EXPECT_FALSE(checked("Startup"));
    control<QCheckBox>("Startup").setChecked(true);
    click("Button1");
    // The entry that could not be written is passed over without a message, while all five values
    // are stored.
    EXPECT_EQ(boxes.errors, QStringList());
    EXPECT_EQ(stored().size(), 5u);
}

TEST_F(OptionsTest, CancelAndTheCloseBoxStoreNothing)
{
    addStation("1.station", "Jazz");
    store({{"Stream Quality", "High"}});
    create();
    // The two ways out must behave alike, so both run through the same steps.
    for (const auto& leave : std::vector<std::function<void()>>{[this] { click("Button2"); },
                                                                [this] { dialog->close(); }}) {
        open();
        QSignalSpy update(dialog.get(), &TOptions::listUpdateRequested);
        // Row 1 is Low, against the stored High, so a wrong store would show in the comparison.
        combo("Stream").setCurrentIndex(1);
        combo("StartupChannel").setCurrentIndex(1);
        for (const char* box : {"MSN", "Minimized", "Startup"})
            control<QCheckBox>(box).setChecked(true);
        leave();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(update.count(), 0);
        // The whole map is compared, so that values added by mistake are found as well as changed
        // ones.
        EXPECT_EQ(stored(), Stored({{"Stream Quality", "High"}}));
        EXPECT_FALSE(QFile::exists(autostart().fileName));
        open();
        // Opening again shows the stored state, so the abandoned changes do not linger in the
        // controls either.
        EXPECT_EQ(shown(), "English High 0 - - -");
    }
}

TEST_F(OptionsTest, ValueNotHeldAsTextStopsTheOpeningBeforeTheDialogShows)
{
    config.makeFolder("Quillmoor");
    // QSettings reads this notation as a byte array, so the value exists but is not text.
    config.write("Quillmoor/Wavelark.conf", "[General]\nLanguage=@ByteArray(abc)\n");
    create();
    EXPECT_THROW(
        {
            try {
                // No timer is needed to close the dialog here, as the error leaves the call before
                // the modal loop begins.
                dialog->showOptions();
            } catch (const Error& error) {
                EXPECT_EQ(error.message(), "Invalid data type for 'Language'");
                // Thrown on, so that EXPECT_THROW around it sees the error after its message has
                // been checked.
                throw;
            }
        },
        Error);
    EXPECT_FALSE(dialog->isVisible());
}
