/*
 * Checks the desktop entry that starts the program at login: how its command is quoted, read back,
 * replaced and removed, and where it is stored. The quoting test writes an entry for a small shell
 * script in an awkwardly named folder, then lets outside tools judge it: desktop-file-validate
 * checks the form, CMake writes a launcher entry to compare with, and gio starts the script. The
 * script leaves its own path in a marker file, which must match the path the entry was written
 * for. The other tests work on hand-written entries in temporary folders, so the user's real
 * autostart folder is not touched.
 */
#include "platform/autostart.h"
#include "platform/error.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

using namespace wavelark;
using wavelark::test::TempFolder;

namespace {

// Runs a tool and gives its exit code and everything it printed.
std::pair<int, QString> run(const QString& program, const QStringList& arguments,
                            const QProcessEnvironment& environment = {})
{
    QProcess process;
    // An empty environment means the tool inherits that of the test.
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    // Errors and warnings land in the same text, so a check for empty output covers both streams.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Also false when the tool cannot be started at all, so a missing tool shows up as -1 here.
    if (!process.waitForFinished(30000))
        return {-1, program + " did not finish"};
    // After a crash the exit code means nothing, so it becomes -1 and cannot pass for success.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

// A program at the path that writes the path it was started by ($0) into a marker file; the
// file appears whole, so a reader never sees it half written.
void writeRecordingProgram(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The move is a rename within one folder and so happens in one step. printf adds no line
    // break, so the marker holds exactly the path.
    file.write("#!/bin/sh\nprintf '%s' \"$0\" > \"$WAVELARK_MARKER.part\"\n"
               "mv \"$WAVELARK_MARKER.part\" \"$WAVELARK_MARKER\"\n");
    file.close();
    file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
}

// Polls every 20 ms for up to 10 seconds, since the launcher may return before the started program
// has written its file. If the marker never comes the result is an empty string, which fails the
// caller's comparison.
QString waitForMarker(const QString& marker)
{
    QDeadlineTimer deadline(10000);
    while (!QFile::exists(marker) && !deadline.hasExpired())
        QThread::msleep(20);
    QFile file(marker);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Every folder name holds something a launcher would otherwise take as a separator, a quote,
// an expansion or a field code.
class AutostartQuoting : public testing::TestWithParam<const char*>
{
};

TEST_P(AutostartQuoting, EntryIsValidAndStartsExactlyThisProgram)
{
    TempFolder folder;
    const QString programFolder = folder.filePath(QString::fromUtf8(GetParam()));
    ASSERT_TRUE(QDir().mkpath(programFolder));
    const QString executable = programFolder + "/wavelark";
    writeRecordingProgram(executable);
    const QString entryFile = folder.filePath("config/autostart/quillmoor-wavelark.desktop");

    AutostartEntry entry({entryFile});
    ASSERT_TRUE(entry.open());
    entry.write(executable);
    // The path must come back as one argument, with no blank or quote in it taken as a separator.
    EXPECT_EQ(entry.readCommand(), QStringList{executable});

    const auto [validateCode, validateOutput] = run("desktop-file-validate", {entryFile});
    EXPECT_EQ(validateCode, 0) << validateOutput.toStdString();
    EXPECT_EQ(validateOutput, "") << validateOutput.toStdString();

    // The installer writes its launcher entry, and the uninstaller recognises this program's
    // autostart entry, with the same quoting.
    const QString launcher = folder.filePath("launcher.desktop");
    const auto [cmakeCode, cmakeOutput] =
        run("cmake", {"-DEXECUTABLE=" + executable, "-DOUTPUT=" + launcher, "-P",
                      WAVELARK_SOURCE_DIR "/desktop/launcher_entry.cmake"});
    ASSERT_EQ(cmakeCode, 0) << cmakeOutput.toStdString();
    QFile launcherFile(launcher);
    ASSERT_TRUE(launcherFile.open(QIODevice::ReadOnly));
    // Whole lines are compared after splitting at line breaks, so the "new\nline" folder passes
    // only if its break is written as an escape.
    EXPECT_TRUE(QString::fromUtf8(launcherFile.readAll())
                    .split('\n')
                    .contains("Exec=" + execValueFor(executable)));

    // GLib's launcher splits the Exec line as a session starting the entry does. It checks
    // that the program exists before it turns "%%" into "%", so it refuses an entry whose
    // program path holds a percent sign, although the entry follows the Desktop Entry rules.
    if (executable.contains('%'))
        return;
    const QString marker = folder.filePath("started");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // gio hands its environment on to the program it starts, which is how the script learns where
    // to write.
    environment.insert("WAVELARK_MARKER", marker);
    const auto [launchCode, launchOutput] = run("gio", {"launch", entryFile}, environment);
    EXPECT_EQ(launchCode, 0) << launchOutput.toStdString();
    // The script reports its own $0, so a match shows that no character was expanded, dropped or
    // split off on the way.
    EXPECT_EQ(waitForMarker(marker), executable);
}

INSTANTIATE_TEST_SUITE_P(AwkwardPaths, AutostartQuoting,
                         testing::Values("plain", "with  blanks", "trailing blank ",
                                         "double \"quotes\"", "back\\slash\\\\", "dollar $HOME",
                                         "back`tick`", "per%cent %f %% %u", "tab\there",
                                         "new\nline", "semi;colon & amp | pipe > less <",
                                         "it's (paren) *star? ~tilde #hash", "key=value", "\\\"$`%",
                                         "Ünïcødé ☂"));

TEST(Autostart, ReadsTheCommandOfTheStoredEntry)
{
    // A value is unescaped twice, first as a desktop entry string and then as a quoted argument.
    // In the third row the file holds "/a\\\\b\\"c"; the first pass leaves "/a\\b\"c", the second
    // /a\b"c. In the fourth, \s becomes a blank in the first pass and so splits the command in
    // two. Field codes such as %U are dropped, and an entry that is hidden, disabled or not
    // parsable gives no command.
    const struct
    {
        const char* entry;
        QStringList command;
    } cases[] = {
        {"[Desktop Entry]\nExec=/opt/other/player\n", {"/opt/other/player"}},
        {"[Desktop Entry]\nExec = \"/a b/c\" --flag %U\n", {"/a b/c", "--flag"}},
        {"[Desktop Entry]\nExec=\"/a\\\\\\\\b\\\\\"c\"\n", {"/a\\b\"c"}},
        {"[Desktop Entry]\nExec=/x\\sy\n", {"/x", "y"}},
        {"[Desktop Entry]\nExec=\"/open quote\n", {}},
        {"[Desktop Entry]\nExec=\n", {}},
        {"[Desktop Entry]\nExec=/bin/true\nHidden=true\n", {}},
        {"[Desktop Entry]\nExec=/bin/true\nHidden=false\n", {"/bin/true"}},
        {"[Desktop Entry]\nExec=/bin/true\nX-GNOME-Autostart-enabled=false\n", {}},
        {"[Desktop Entry]\nExec=/bin/true\nX-GNOME-Autostart-enabled=true\n", {"/bin/true"}},
        {"[Other Group]\nExec=/bin/true\n", {}},
        {"# comment\n[Desktop Entry]\r\nName=x\r\nExec=/bin/true\r\n", {"/bin/true"}},
    };
    for (const auto& row : cases) {
        TempFolder folder;
        folder.write("entry.desktop", row.entry);
        AutostartEntry entry({folder.filePath("entry.desktop")});
        ASSERT_TRUE(entry.open());
        EXPECT_EQ(entry.readCommand(), row.command) << row.entry;
    }
}

TEST(Autostart, RemovingTakesTheEntryAwayAndToleratesNone)
{
    TempFolder folder;
    AutostartEntry entry({folder.filePath("autostart/quillmoor-wavelark.desktop")});
    ASSERT_TRUE(entry.open());
    // There is nothing to remove yet, and that must not raise an error.
    entry.remove();
    entry.write("/usr/bin/wavelark");
    EXPECT_EQ(entry.readCommand(), QStringList{"/usr/bin/wavelark"});
    entry.remove();
    EXPECT_FALSE(QFile::exists(folder.filePath("autostart/quillmoor-wavelark.desktop")));
    EXPECT_EQ(entry.readCommand(), QStringList());
}

TEST(Autostart, FolderThatCannotBeCreatedReadsEmptyAndRefusesWrites)
{
    TempFolder folder;
    // A regular file in the folder's place stops its creation even for root, which mere
    // permissions would not.
    folder.write("config", "a regular file where the folder should be");
    AutostartEntry entry({folder.filePath("config/autostart/quillmoor-wavelark.desktop")});
    EXPECT_FALSE(entry.open());
    EXPECT_EQ(entry.readCommand(), QStringList());
    EXPECT_THROW(entry.write("/usr/bin/wavelark"), Error);
    // Removing stays silent even here, unlike writing.
    entry.remove();
}

// An entry written under the launcher's former name, before the name took the reverse-DNS form,
// still counts: it is read, and replaced or removed with the entry of today's name.
TEST(Autostart, EntryOfTheFormerNameIsReadThenReplaced)
{
    TempFolder folder;
    const AutostartLocation location{folder.filePath("autostart/com.quillmoor.Wavelark.desktop"),
                                     folder.filePath("autostart/quillmoor-wavelark.desktop")};
    folder.makeFolder("autostart");
    folder.write("autostart/quillmoor-wavelark.desktop",
                 "[Desktop Entry]\nExec=/opt/old/wavelark\n");
    AutostartEntry entry(location);
    ASSERT_TRUE(entry.open());
    // There is no entry under today's name yet, so the former one is read.
    EXPECT_EQ(entry.readCommand(), QStringList{"/opt/old/wavelark"});

    entry.write("/usr/lib/wavelark/wavelark");
    EXPECT_FALSE(QFile::exists(location.formerFileName));
    EXPECT_EQ(entry.readCommand(), QStringList{"/usr/lib/wavelark/wavelark"});

    // Puts the former entry back beside the new one, so both exist for the two checks that follow.
    folder.write("autostart/quillmoor-wavelark.desktop",
                 "[Desktop Entry]\nExec=/opt/old/wavelark\n");
    EXPECT_EQ(entry.readCommand(), QStringList{"/usr/lib/wavelark/wavelark"}) << "today's wins";
    entry.remove();
    EXPECT_FALSE(QFile::exists(location.fileName));
    EXPECT_FALSE(QFile::exists(location.formerFileName));
    EXPECT_EQ(entry.readCommand(), QStringList());
}

TEST(Autostart, StandardLocationIsTheDesktopIdsWithTheFormerNameBeside)
{
    TempFolder config;
    // If the variable was unset, it comes back below as empty, which the XDG rules treat the same
    // way.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const AutostartLocation location = AutostartLocation::standard();
    qputenv("XDG_CONFIG_HOME", saved);
    EXPECT_EQ(location.fileName, config.filePath("autostart/com.quillmoor.Wavelark.desktop"));
    EXPECT_EQ(location.formerFileName, config.filePath("autostart/quillmoor-wavelark.desktop"));
}
