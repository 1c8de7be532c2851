/*
 * Runs SettingsAccess against real files in temporary folders, with QSettings as a second reader
 * of the result. The first tests open, read and write within one process; the next fork a child
 * that competes for the same file or leaves a lock behind. The last table sets file and folder
 * modes and tries the access as an unprivileged user. Children share only the file system with the
 * parent and report through their exit code or stderr, so the parent waits for them before it
 * judges the file.
 */
#include "platform/settings_store.h"
#include "tests/support/error_of.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace wavelark;
using wavelark::test::errorOf;
using wavelark::test::TempFolder;

TEST(SettingsStore, OpeningCreatesTheStoreAndValuesRoundTripUnderTheirOwnNames)
{
    TempFolder config;
    const SettingsLocation location{config.filePath("Quillmoor/Wavelark.conf")};
    SettingsAccess access(location);
    EXPECT_FALSE(access.isOpen());
    ASSERT_TRUE(access.openKey());
    EXPECT_TRUE(QFileInfo::exists(location.fileName));

    EXPECT_EQ(access.readString("Start Minimized"), "");
    access.writeString("Start Minimized", "True");
    // The comma matters: unquoted, it would make the INI value a list, so this value comes back as
    // one text only if it is written in quotes.
    access.writeString("Startup Channel", "Jazz, Blues & more");
    access.writeString("Volume", "70");

    SettingsAccess later(location);
    ASSERT_TRUE(later.openKey());
    EXPECT_EQ(later.readString("Start Minimized"), "True");
    EXPECT_EQ(later.readString("Startup Channel"), "Jazz, Blues & more");
    EXPECT_EQ(later.readString("start minimized"), "") << "names are exact";
    EXPECT_EQ(SettingsAccess(location).readString("Volume"), "") << "no key open reads empty";
    EXPECT_EQ(QSettings(location.fileName, QSettings::IniFormat).value("Volume"), "70");
    // QSettings maps the [General] section of an INI file to the top level, so that section does
    // not count as a child group.
    EXPECT_EQ(QSettings(location.fileName, QSettings::IniFormat).childGroups(), QStringList())
        << "values sit at the top level";
}

TEST(SettingsStore, StoreThatCannotBeCreatedReadsEmptyAndRefusesWrites)
{
    TempFolder config;
    config.write("Quillmoor", "a regular file where the folder should be");
    config.makeFolder("Wavelark.conf");
    // Two ways to fail: in the first path a regular file stands where the folder Quillmoor would
    // have to be, in the second a folder already has the name of the settings file.
    for (const QString& fileName :
         {config.filePath("Quillmoor/Wavelark.conf"), config.filePath("Wavelark.conf")}) {
        SettingsAccess access({fileName});
        EXPECT_FALSE(access.openKey()) << fileName.toStdString();
        EXPECT_FALSE(access.isOpen());
        EXPECT_EQ(access.readString("Volume"), "");
        EXPECT_EQ(errorOf([&] { access.writeString("Volume", "50"); }),
                  "Failed to set data for 'Volume'");
    }
}

TEST(SettingsStore, ValueNotHeldAsTextIsAnInvalidDataType)
{
    TempFolder config;
    // The unquoted comma makes Volume a list and the marker makes Language a byte array. Each read
    // reports its own key, and Name must still read afterwards, so one bad value does not spoil
    // the open key.
    config.write("Wavelark.conf", "[General]\nVolume=10, 20\nLanguage=@ByteArray(abc)\nName=ok\n");
    SettingsAccess access({config.filePath("Wavelark.conf")});
    ASSERT_TRUE(access.openKey());
    EXPECT_EQ(errorOf([&] { access.readString("Volume"); }), "Invalid data type for 'Volume'");
    EXPECT_EQ(errorOf([&] { access.readString("Language"); }), "Invalid data type for 'Language'");
    EXPECT_EQ(access.readString("Name"), "ok");
}

TEST(SettingsStore, GarbageFileStillOpensAndTakesWrites)
{
    TempFolder config;
    // The explicit length is needed because the first byte is NUL; without it QByteArray would
    // stop there and the file would be empty.
    config.write("Wavelark.conf", QByteArray("\x00\xff\xfe[[[=\n\x01garbage==\r\n]]", 20));
    const SettingsLocation location{config.filePath("Wavelark.conf")};
    SettingsAccess access(location);
    ASSERT_TRUE(access.openKey());
    EXPECT_EQ(access.readString("Volume"), "");
    access.writeString("Volume", "30");
    SettingsAccess later(location);
    ASSERT_TRUE(later.openKey());
    EXPECT_EQ(later.readString("Volume"), "30");
}

namespace {

// Runs the work in a child process, a second copy of the program on the same file; its exit
// code is 0 when every write of it worked.
pid_t inChild(const std::function<void()>& work)
{
    const pid_t child = ::fork();
    // The child leaves with _exit, so it neither runs the destructors of objects copied from the
    // parent, such as its TempFolder, nor goes on with the remaining tests.
    if (child == 0)
        _exit(errorOf(work).isEmpty() ? 0 : 1);
    return child;
}

// Blocks until the child ends. A child ended by a signal gives -1, which no exit code can equal.
int exitCodeOf(pid_t child)
{
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Opens the store anew for each key, so that every write competes with the other process. A failed
// open writes nothing and raises no error; the caller notices it as a missing key.
void writeKeys(const SettingsLocation& location, const QString& prefix, int count)
{
    for (int i = 0; i < count; ++i) {
        SettingsAccess access(location);
        if (access.openKey())
            access.writeString(prefix + QString::number(i), QString::number(i));
    }
}

} // namespace

// Each write changes its own value in the file as it is at that moment, so that a write of
// another copy is never undone.
TEST(SettingsStore, TwoCopiesWritingAtOnceLoseNoValue)
{
    TempFolder config;
    const SettingsLocation location{config.filePath("Quillmoor/Wavelark.conf")};
    constexpr int Writes = 200;
    // The prefixes keep the two sets of names apart, so neither process ever overwrites a value of
    // the other on purpose.
    const pid_t child = inChild([&] { writeKeys(location, "Child ", Writes); });
    writeKeys(location, "Parent ", Writes);
    ASSERT_EQ(exitCodeOf(child), 0);

    SettingsAccess access(location);
    ASSERT_TRUE(access.openKey());
    int lost = 0;
    for (int i = 0; i < Writes; ++i) {
        // Each comparison adds 0 or 1. A key that is gone reads as "", which differs from its
        // number, so it counts as lost.
        lost += access.readString("Child " + QString::number(i)) != QString::number(i);
        lost += access.readString("Parent " + QString::number(i)) != QString::number(i);
    }
    EXPECT_EQ(lost, 0) << "of " << 2 * Writes << " writes";
}

// A copy killed in the middle of a write leaves its lock file behind; the next write takes it
// over instead of waiting for it.
TEST(SettingsStore, LockLeftByAKilledCopyDoesNotHoldUpWrites)
{
    TempFolder config;
    const SettingsLocation location{config.filePath("Wavelark.conf")};
    const pid_t child = ::fork();
    if (child == 0) {
        // The lock must still be in scope at _exit: the destructor of QLockFile would remove the
        // file. That is why this child is forked here and not through inChild, where the lock
        // would be destroyed when the work returns.
        QLockFile lock(location.fileName + ".lock");
        _exit(lock.tryLock(0) ? 0 : 1);
    }
    // Waiting also reaps the child. Until then its process id still exists, and the lock could
    // pass for one held by a running process.
    ASSERT_EQ(exitCodeOf(child), 0);
    ASSERT_TRUE(QFile::exists(location.fileName + ".lock"));

    SettingsAccess access(location);
    ASSERT_TRUE(access.openKey());
    EXPECT_EQ(errorOf([&] { access.writeString("Volume", "40"); }), "");
    EXPECT_EQ(access.readString("Volume"), "40");
}

// A copy that starts removes what killed writes left, never the temporary a running copy is
// writing.
TEST(SettingsStore, RemovingStrayTemporariesLeavesARunningWriteAlone)
{
    TempFolder config;
    const SettingsLocation location{config.filePath("Wavelark.conf")};
    const pid_t child = inChild([&] {
        for (int i = 0; i < 400; ++i) {
            SettingsAccess access(location);
            // The values run from 0 to 100 in steps of ten: i = 10 gives 100 and i = 11 starts
            // again at 0.
            if (access.openKey())
                access.writeString("Volume", QString::number(i % 11 * 10));
        }
    });
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child runs, so the removal repeats all through the
    // child's writes. The call that ends the loop also fills in status.
    while (::waitpid(child, &status, WNOHANG) == 0)
        removeStraySettingsTemporaries(location);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write of the child failed";

    // The child has ended by now, so no running copy owns this temporary. The listing that follows
    // also requires that no lock file is left.
    config.write("Wavelark.conf.Ab12Cd", "left by a killed write");
    removeStraySettingsTemporaries(location);
    EXPECT_EQ(QDir(config.path()).entryList(QDir::Files), QStringList{"Wavelark.conf"});
}

namespace {

struct RightsCase
{
    const char* name;
    mode_t folderMode;
    std::optional<mode_t> fileMode; // none: no settings file yet
    // Regular expression for what the child prints to stderr; the anchors keep extra output from
    // passing.
    const char* outcome;
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name instead of its raw
// bytes.
void PrintTo(const RightsCase& value, std::ostream* out)
{
    *out << value.name;
}

class SettingsStoreRights : public testing::TestWithParam<RightsCase>
{
};

// Root may write anything, so the access runs as nobody, in a child process.
void becomeNobody()
{
    constexpr uid_t Nobody = 65534;
    // The group has to change first, because after setuid the process has lost the right to change
    // it. Exit code 2 fails the test, which expects 0.
    if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0))
        _exit(2);
}

// Reads and writes even when opening failed, so a refused store also yields a full line: "opened
// 0, Volume '', write refused".
QString outcomeOf(const SettingsLocation& location)
{
    SettingsAccess access(location);
    const bool opened = access.openKey();
    const QString volume = access.readString("Volume");
    const bool written = errorOf([&] { access.writeString("Volume", "50"); }).isEmpty();
    return QString("opened %1, Volume '%2', write %3")
        .arg(opened)
        .arg(volume, written ? "done" : "refused");
}

} // namespace

// The key is opened with full access: opened means that writes will work.
TEST_P(SettingsStoreRights, OpenedOnlyWhenTheUserMayWrite)
{
    TempFolder config;
    const QString fileName = config.filePath("Wavelark.conf");
    // The file is made before the folder's mode is set, since a folder with mode 0555 may refuse
    // new files. The mode comes from chmod because the umask does not narrow it.
    if (GetParam().fileMode) {
        config.write("Wavelark.conf", "[General]\nVolume=70\n");
        ::chmod(QFile::encodeName(fileName).constData(), *GetParam().fileMode);
    }
    ::chmod(QFile::encodeName(config.path()).constData(), GetParam().folderMode);
    // The block runs in a child process, so giving up root does not reach the later tests.
    // Afterwards the folder gets mode 0700 back, so that its owner can delete what is in it.
    EXPECT_EXIT(
        {
            becomeNobody();
            std::fputs(qPrintable(outcomeOf({fileName})), stderr);
            std::fflush(stderr);
            _exit(0);
        },
        testing::ExitedWithCode(0), GetParam().outcome);
    ::chmod(QFile::encodeName(config.path()).constData(), 0700);
}

// With mode 0644 nobody could still read the 70, yet the row expects an empty Volume because the
// key does not open without write access. In the 0555 folder no file can be created beside the
// settings file, so that write has to succeed without one.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsStoreRights,
    testing::Values(RightsCase{"WritableFile", 0777, 0666, "^opened 1, Volume '70', write done$"},
                    RightsCase{"ReadOnlyFile", 0777, 0644, "^opened 0, Volume '', write refused$"},
                    RightsCase{"FolderRefusesNewFilesButTheFileIsWritable", 0555, 0666,
                               "^opened 1, Volume '70', write done$"},
                    RightsCase{"NoFileInAFolderThatRefusesNewFiles", 0555, std::nullopt,
                               "^opened 0, Volume '', write refused$"}),
    [](const testing::TestParamInfo<RightsCase>& info) { return info.param.name; });
