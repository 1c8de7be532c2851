/*
 * Checks the wildcard matcher on plain strings and the folder search on real files in temporary
 * folders. Paths stay raw bytes from the finder up to the comparison, because a file name need not
 * be valid UTF-8; just the check by relative name decodes them. The finder keeps its folder, mask
 * and result list between calls, so the tests also pin what a refused folder or a repeated search
 * does to that state.
 */
#include "stations/find_file.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QSet>
#include <gtest/gtest.h>

using namespace wavelark;
using wavelark::test::TempFolder;

namespace {

QStringList texts(const QByteArrayList& paths)
{
    QStringList texts;
    for (const QByteArray& path : paths)
        texts.append(QFile::decodeName(path));
    return texts;
}

// The folder must end in a slash: cutting its length off "/tmp/x/Alpha.station" then leaves
// "Alpha.station", not "/Alpha.station". A set makes the order of the search irrelevant.
QSet<QString> relativeNames(const QByteArrayList& paths, const QString& folder)
{
    QSet<QString> names;
    for (const QString& path : texts(paths))
        names.insert(path.mid(folder.size()));
    return names;
}

} // namespace

TEST(Wildcard, MatchesLikeTheDirectorySearch)
{
    struct Case
    {
        const char* name;
        const char* mask;
        bool matches;
    };
    // Case is ignored, beyond ASCII too. A trailing ".*" also matches nothing at all, so "abc.*"
    // takes "abc" but not "abcd", and "*.*" takes even an empty name. A "?" needs a character to
    // match.
    const Case cases[] = {
        {"Jazz.station", "*.station", true},
        {"JAZZ.STATION", "*.station", true},
        {".station", "*.station", true},
        {"Jazz.station.bak", "*.station", false},
        {"Jazz.stations", "*.station", false},
        {"a.lang", "*.lang", true},
        {"ab", "a?", true},
        {"a", "a?", false},
        {"anything", "*.*", true},
        {"x.y", "*.*", true},
        {"", "*.*", true},
        {"abc", "abc.*", true},
        {"abc.d", "abc.*", true},
        {"abcd", "abc.*", false},
        {"a*b", "a*b", true},
        {"aXXbXXb", "a*b", true},
        {"Ünïcode.station", "ünÏcode.*", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchesWildcard(QString::fromUtf8(c.name), QString::fromUtf8(c.mask)), c.matches)
            << c.name << " against " << c.mask;
}

TEST(FindFile, PathSetterKeepsTheOldPathForUnusableValues)
{
    TempFolder folder;
    TFindFile finder;
    EXPECT_EQ(finder.path(), QDir::currentPath() + '/');

    finder.setPath(folder.path());
    EXPECT_EQ(finder.path(), folder.slashed());
    finder.setPath(folder.slashed());
    EXPECT_EQ(finder.path(), folder.slashed());

    const QString before = finder.path();
    // A null string, a path that is never created and a regular file: each must leave the path as
    // it was.
    for (const QString& unusable :
         {QString(), folder.filePath("missing"), folder.filePath("file")}) {
        folder.write("file", "x");
        finder.setPath(unusable);
        EXPECT_EQ(finder.path(), before) << unusable.toStdString();
    }
}

class FindFileFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        folder.write("Alpha.station", "");
        folder.write("BETA.STATION", "");
        folder.write(".hidden.station", "");
        folder.write("notes.txt", "");
        // A folder that fits the mask is expected in the results, so the search goes by name and
        // not by type.
        folder.makeFolder("x.station");
        folder.makeFolder("sub");
        folder.write("sub/deep.station", "");
        folder.makeFolder(".secret");
        folder.write(".secret/hidden-folder.station", "");
        finder.setPath(folder.path());
        finder.setFileMask("*.station");
    }

    TempFolder folder;
    TFindFile finder;
};

// A station file shows whatever its name looks like, a hidden one too; the stations of a folder
// inside the program folder do not.
TEST_F(FindFileFolder, ListsTheFoldersOwnMatchesHiddenOnesIncluded)
{
    const QSet<QString> expected{"Alpha.station", "BETA.STATION", ".hidden.station", "x.station"};
    EXPECT_EQ(relativeNames(finder.findFiles(), folder.slashed()), expected);
}

TEST_F(FindFileFolder, EverySearchRefillsTheSameList)
{
    // Holds the address, not a copy: the next search changes what an earlier result refers to.
    const QByteArrayList* first = &finder.findFiles();
    QFile::remove(folder.filePath("Alpha.station"));
    const QByteArrayList* second = &finder.findFiles();
    EXPECT_EQ(first, second);
    // Four matches less the removed one; appending to the old results would give seven.
    EXPECT_EQ(second->size(), 3);
}

// Unpacked from an archive made on Windows: the name is Windows-1252, not UTF-8.
TEST(FindFile, KeepsTheBytesOfANameThatIsNotUtf8)
{
    TempFolder folder;
    // The literal is split because a hex escape takes in every hex digit after it, here the "a" of
    // "aise".
    const QByteArray path = folder.writeNamed("Radio Fran\xe7"
                                              "aise.station",
                                              {});
    TFindFile finder;
    finder.setPath(folder.path());
    finder.setFileMask("*.station");
    EXPECT_EQ(finder.findFiles(), QByteArrayList{path});
}

TEST(FindFile, MissingFolderYieldsNothing)
{
    TempFolder folder;
    TFindFile finder;
    finder.setPath(folder.path());
    // Removed only after setPath, which would refuse a folder that is already gone.
    QDir(folder.path()).removeRecursively();
    EXPECT_TRUE(finder.findFiles().isEmpty());
}
