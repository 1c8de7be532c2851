/*
 * Tests the title database by itself, with no radio or window: how typed text becomes a full-text
 * expression, what a search finds, and how the store limits, clears and replaces its data. Each
 * fixture test opens a store on a file in its own temporary folder, adds titles and reads them
 * back at once, with no event loop between. Searches answer newest first, so the expected lists
 * check order as well as content.
 */
#include "history/history_query.h"
#include "history/history_store.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using namespace wavelark;
using namespace wavelark::test;

namespace {

// A fixed UTC time keeps the results independent of the clock and the time zone; tests add seconds
// to it to set the order.
const QDateTime Start(QDate(2024, 5, 1), QTime(20, 0), Qt::UTC);

QStringList titles(const QList<HistoryEntry>& entries)
{
    QStringList found;
    for (const HistoryEntry& entry : entries)
        found << entry.title;
    return found;
}

class HistoryStoreTest : public testing::Test
{
protected:
    QString file() const { return folder.filePath(QStringLiteral("wavelark/history.sqlite")); }
    // The files beside the database whose names begin with `prefix`.
    QStringList besides(const QString& prefix) const
    {
        return QDir(folder.filePath(QStringLiteral("wavelark")))
            .entryList({prefix + QLatin1Char('*')}, QDir::Files, QDir::Name);
    }

    TempFolder folder;
};

TEST(HistoryMatchExpressionTest, QuotesEveryWordAsAPrefixAndDropsWordsWithoutLetters)
{
    // Typed text is split at white space. Each word is put in quotes, its own quotes doubled, and
    // a star makes it a prefix; so NEAR( and OR are words to look for, not operators. A word with
    // neither letter nor digit is dropped: "- * ( 2" leaves only "2".
    const struct
    {
        QString typed;
        QString expression;
    } cases[] = {
        {"", ""},
        {"  \t ", ""},
        {"miles", "\"miles\"*"},
        {"  Miles   DAVIS ", "\"Miles\"* \"DAVIS\"*"},
        {"AC/DC", "\"AC/DC\"*"},
        {"say \"hi\"", "\"say\"* \"\"\"hi\"\"\"*"},
        {"title: NEAR( a OR b", "\"title:\"* \"NEAR(\"* \"a\"* \"OR\"* \"b\"*"},
        {"- * ( 2", "\"2\"*"},
        {"Café", "\"Café\"*"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(historyMatchExpression(c.typed), c.expression) << c.typed.toStdString();
}

TEST_F(HistoryStoreTest, SearchFindsAWordByItsStartInTitleOrStationAndNeverByItsMiddle)
{
    // One minute between the titles leaves no doubt about which is newest.
    HistoryStore store(file());
    store.add(Start, "FIP", "Miles Davis - So What");
    store.add(Start.addSecs(60), "KEXP", "AC/DC - Back in Black");
    store.add(Start.addSecs(120), "Jazz & Blues", "Café del Mar");
    store.add(Start.addSecs(180), "FIP", "Nina Simone - Feeling Good");

    // All words must match within one entry, though some in the station and others in the title:
    // "fip what" finds one, "kexp miles" none. Case and accents do not count, so "cafe" finds
    // "Café". A slash parts words, so "dc bla" finds "AC/DC - Back in Black". A lone quote has no
    // letter left to look for and lists everything, as no text does.
    const struct
    {
        QString typed;
        QStringList found;
    } cases[] = {
        {"",
         {"Nina Simone - Feeling Good", "Café del Mar", "AC/DC - Back in Black",
          "Miles Davis - So What"}},
        {"mil", {"Miles Davis - So What"}},
        {"MILES dav", {"Miles Davis - So What"}},
        {"iles", {}},
        {"avis", {}},
        {"fip", {"Nina Simone - Feeling Good", "Miles Davis - So What"}},
        {"fip what", {"Miles Davis - So What"}},
        {"kexp miles", {}},
        {"jazz caf", {"Café del Mar"}},
        {"cafe", {"Café del Mar"}},
        {"ac/d", {"AC/DC - Back in Black"}},
        {"dc bla", {"AC/DC - Back in Black"}},
        {"lack", {}},
        {"\"",
         {"Nina Simone - Feeling Good", "Café del Mar", "AC/DC - Back in Black",
          "Miles Davis - So What"}},
        {"title:nina", {}},
        {"NEAR(good", {}},
        {"(feel", {"Nina Simone - Feeling Good"}},
        {"b OR", {}},
        {"'; DROP TABLE titles; --", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(titles(store.search(c.typed, 100)), c.found) << c.typed.toStdString();
    // The searches, the one with DROP TABLE among them, took no row away.
    EXPECT_EQ(store.count(), 4);
    // The limit cuts off the oldest entries, not the newest.
    EXPECT_EQ(titles(store.search("", 2)),
              (QStringList{"Nina Simone - Feeling Good", "Café del Mar"}));
}

TEST_F(HistoryStoreTest, KeepsItsTitlesAcrossOpeningsWithStationAndTime)
{
    {
        // The inner block closes the first store, so what is read below comes from the file.
        HistoryStore store(file());
        store.add(Start, "FIP", "Miles Davis - So What");
    }
    HistoryStore reopened(file());
    const QList<HistoryEntry> entries = reopened.search("miles", 10);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].station, "FIP");
    EXPECT_EQ(entries[0].started, Start);
    // An undamaged database is opened in place, so there is nothing to report.
    EXPECT_EQ(reopened.takeMovedAside(), std::nullopt);
}

TEST_F(HistoryStoreTest, KeepsTheNewestTitlesOnlyAndTheirIndexWithThem)
{
    // The second argument is the number of titles kept: of five, "Song 1" and "Song 2" go.
    HistoryStore store(file(), 3);
    for (int i = 1; i <= 5; ++i)
        store.add(Start.addSecs(i), "Station", QStringLiteral("Song %1").arg(i));
    EXPECT_EQ(store.count(), 3);
    EXPECT_EQ(titles(store.search("song", 10)), (QStringList{"Song 5", "Song 4", "Song 3"}));
    // Only "Song 1" had a word beginning with 1, so a hit here would mean that the index outlived
    // its title.
    EXPECT_EQ(titles(store.search("1", 10)), QStringList{});
}

TEST_F(HistoryStoreTest, ClearEmptiesTitlesAndIndexAndNewTitlesFollow)
{
    HistoryStore store(file());
    store.add(Start, "FIP", "Miles Davis - So What");
    store.clear();
    EXPECT_EQ(store.count(), 0);
    EXPECT_EQ(titles(store.search("miles", 10)), QStringList{});
    store.add(Start, "FIP", "Nina Simone - Feeling Good");
    EXPECT_EQ(titles(store.search("nina", 10)), QStringList{"Nina Simone - Feeling Good"});
}

// A file that is no database, and a database whose pages were overwritten in the middle (as by
// a disk that failed), each go aside with their bytes, and a new database takes the titles.
TEST_F(HistoryStoreTest, DamagedDatabaseIsMovedAsideOnceAndANewOneBegins)
{
    const auto overwriteMiddle = [this] {
        {
            // The inner block closes the store before its file is overwritten, so no open
            // connection writes to it afterwards.
            HistoryStore store(file());
            for (int i = 0; i < 300; ++i)
                store.add(Start, "Station", QStringLiteral("A song of some length %1").arg(i));
        }
        QFile database(file());
        ASSERT_TRUE(database.open(QIODevice::ReadWrite));
        // The start of the file, with the SQLite header, stays whole, so the file still looks like
        // a database when it is opened.
        database.seek(database.size() / 2);
        database.write(QByteArray(8192, '\x5a'));
    };
    const auto notADatabase = [this] {
        // No store has made the folder yet in this case, and QFile does not create folders.
        QDir().mkpath(QFileInfo(file()).absolutePath());
        QFile database(file());
        ASSERT_TRUE(database.open(QIODevice::WriteOnly));
        database.write("Not a database, but a note left by the user.\n");
    };
    for (const std::function<void()>& damage :
         {std::function<void()>(notADatabase), std::function<void()>(overwriteMiddle)}) {
        // Clears away the round before; its moved file would otherwise be counted among those
        // listed below.
        QDir(folder.filePath("wavelark")).removeRecursively();
        damage();
        QFile original(file());
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        // The bytes are read before a store touches the file, to compare them with the moved one.
        const QByteArray damaged = original.readAll();
        original.close();

        HistoryStore store(file());
        store.add(Start, "FIP", "Miles Davis - So What");
        // Asked after both the opening and a write, so it does not matter at which of the two the
        // damage is noticed.
        const std::optional<QString> aside = store.takeMovedAside();
        ASSERT_TRUE(aside.has_value());
        EXPECT_TRUE(QFileInfo(*aside).fileName().startsWith("history.sqlite.damaged-"))
            << aside->toStdString();
        QFile kept(*aside);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), damaged);
        EXPECT_EQ(besides("history.sqlite.damaged-"), QStringList{QFileInfo(*aside).fileName()});
        // Only the new title is there; none of the 300 from the damaged file is carried over.
        EXPECT_EQ(titles(store.search("", 10)), QStringList{"Miles Davis - So What"});
        EXPECT_EQ(store.takeMovedAside(), std::nullopt) << "told once";
    }
}

} // namespace
