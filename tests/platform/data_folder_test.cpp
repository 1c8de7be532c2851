/*
 * Checks which folder the program keeps its files in: the one beside the executable when that is
 * writable, otherwise the user's own. In the second case a newly made user's folder starts with
 * copies of the packaged stations. The read-only case uses a small file system mounted for the
 * test, because permission bits alone do not stop root from writing; where it cannot be mounted,
 * those tests are skipped.
 */
#include "platform/data_folder.h"
#include "tests/support/mounted_folder.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace wavelark;
using wavelark::test::MountedFolder;
using wavelark::test::TempFolder;

namespace {

// Hidden entries are listed too, so a stray file of any kind would show. Sorting by name keeps the
// comparison stable.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

// A program folder as a package lays it out: the executable, sample stations and the rest,
// then read-only, as root's folder is to its users (and here to root as well).
class ReadOnlyProgramFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!mounted.isMounted())
            GTEST_SKIP() << "no tmpfs of our own (needs root): " << mounted.failure();
        write("wavelark", "#!/bin/sh\n");
        write("Jazz.station", "[Wavelark]\r\nName=Jazz\r\n");
        write("Talk.station", "[Wavelark]\r\nName=Talk\r\n");
        // This file and the folder below must not be copied: only stations are seeded.
        write("readme.txt", "not a station");
        ASSERT_TRUE(QDir(mounted.path()).mkdir("Languages"));
        // Must come last, since nothing can be written to the mount afterwards.
        ASSERT_TRUE(mounted.setReadOnly(true));
    }

    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(mounted.path() + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString executable() const { return mounted.path() + "/wavelark"; }

    TempFolder work;
    // Mounted inside the work folder, so it is declared after it and unmounted before that folder
    // is deleted.
    MountedFolder mounted{work.filePath("program")};
    QString user = work.filePath("data/wavelark");
};

} // namespace

TEST(DataFolder, WritableProgramFolderKeepsEverythingBesideTheExecutable)
{
    TempFolder work;
    work.makeFolder("program");
    work.write("program/Jazz.station", "[Wavelark]\r\nName=Jazz\r\n");
    const QString user = work.filePath("data/wavelark");
    // The result ends in a slash, so a file name can be appended directly.
    EXPECT_EQ(dataFolderFor(work.filePath("program/wavelark"), user),
              work.filePath("program") + '/');
    EXPECT_FALSE(QFile::exists(user)) << "nothing is made in the user's folder";
}

TEST_F(ReadOnlyProgramFolder, FilesGoToTheUsersFolderSeededWithTheStations)
{
    EXPECT_EQ(dataFolderFor(executable(), user), user + '/');
    EXPECT_EQ(entriesOf(user), (QStringList{"Jazz.station", "Talk.station"}));
    QFile copy(user + "/Jazz.station");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "[Wavelark]\r\nName=Jazz\r\n");
    // The source is read-only, but the user's folder must not be.
    EXPECT_TRUE(QFileInfo(user).isWritable());
}

TEST_F(ReadOnlyProgramFolder, SeedingHappensOnceSoTheUsersChangesStay)
{
    ASSERT_EQ(dataFolderFor(executable(), user), user + '/');
    ASSERT_TRUE(QFile::remove(user + "/Jazz.station"));
    ASSERT_TRUE(QFile::remove(user + "/Talk.station"));
    // The folder exists although it is empty now, and its existence alone prevents a second
    // seeding.
    EXPECT_EQ(dataFolderFor(executable(), user), user + '/');
    EXPECT_EQ(entriesOf(user), QStringList()) << "deleted stations do not come back";
}

TEST_F(ReadOnlyProgramFolder, ExistingUsersFolderIsNotSeeded)
{
    // The folder of a per-user install, with the user's own stations.
    ASSERT_TRUE(QDir().mkpath(user));
    QFile mine(user + "/Mine.station");
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.close();
    EXPECT_EQ(dataFolderFor(executable(), user), user + '/');
    EXPECT_EQ(entriesOf(user), QStringList{"Mine.station"});
}

TEST(DataFolder, StandardUsersFolderFollowsXdgDataHome)
{
    TempFolder data;
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    const QString folder = standardUserDataFolder();
    // Put back before the check, so later tests see the caller's setting.
    qputenv("XDG_DATA_HOME", saved);
    EXPECT_EQ(folder, data.filePath("wavelark"));
}
