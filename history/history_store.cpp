#include "history/history_store.h"

#include "history/history_query.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace wavelark {

namespace {

Q_LOGGING_CATEGORY(lcHistory, "wavelark.history", QtWarningMsg)

// SQLite's primary result codes: the file is another connection's for now; it is damaged or
// no database at all.
constexpr int SqliteBusy = 5;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;
// Long enough for the other copy's one-title transaction on a slow disk; this runs off the
// window's thread, so nobody sees the wait.
constexpr int BusyTimeoutMs = 5000;
constexpr int BusyRetryMs = 20;

// The database is damaged or no database: it goes aside and a new one begins.
struct Damaged
{
};

QString text(const char* source)
{
    return QCoreApplication::translate("HistoryStore", source);
}

// The driver gives the extended code at times; its low byte is the primary one.
int primaryCode(const QSqlError& error)
{
    return error.nativeErrorCode().toInt() & 0xff;
}

[[noreturn]] void fail(const QSqlError& error, const QString& statement = {})
{
    const int code = primaryCode(error);
    qCDebug(lcHistory) << "failed:" << error.nativeErrorCode() << error.text() << statement;
    if (code == SqliteCorrupt || code == SqliteNotADatabase)
        throw Damaged{};
    throw HistoryStore::Unavailable(error.databaseText().isEmpty() ? error.text()
                                                                   : error.databaseText());
}

// The statements that make a new database or leave an existing one as it is. The index holds
// no text of its own (external content): the triggers keep it in step with the titles, in the
// transaction that changes them, whichever copy of the program writes. Titles and stations are
// split into words by Unicode's rules with the accents taken off, so "cafe" finds "Café".
const char* const Schema[] = {
    "CREATE TABLE IF NOT EXISTS titles(id INTEGER PRIMARY KEY, started INTEGER NOT NULL, "
    "station TEXT NOT NULL, title TEXT NOT NULL)",
    "CREATE VIRTUAL TABLE IF NOT EXISTS titles_index USING fts5(title, station, "
    "content='titles', content_rowid='id', tokenize='unicode61 remove_diacritics 2')",
    "CREATE TRIGGER IF NOT EXISTS titles_added AFTER INSERT ON titles BEGIN "
    "INSERT INTO titles_index(rowid, title, station) VALUES(new.id, new.title, new.station); END",
    "CREATE TRIGGER IF NOT EXISTS titles_removed AFTER DELETE ON titles BEGIN "
    "INSERT INTO titles_index(titles_index, rowid, title, station) "
    "VALUES('delete', old.id, old.title, old.station); END",
};

HistoryEntry entryOf(const QSqlQuery& query)
{
    return {query.value(0).toLongLong(),
            QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong(), Qt::UTC),
            query.value(2).toString(), query.value(3).toString()};
}

} // namespace

HistoryStore::HistoryStore(QString file, int keep)
    : m_file(std::move(file)), m_keep(keep),
      m_connection(QStringLiteral("wavelark-history-%1").arg(reinterpret_cast<quintptr>(this)))
{
    Q_ASSERT(m_keep > 0);
}

HistoryStore::~HistoryStore()
{
    close();
}

template <typename Work> auto HistoryStore::withDatabase(Work work) -> decltype(work())
{
    for (bool movedAside = false;; movedAside = true) {
        try {
            openOnce();
            return work();
        } catch (const Damaged&) {
            close();
            if (movedAside)
                throw Unavailable(text("A new database is damaged at once"));
            moveAside();
        } catch (const Unavailable&) {
            close();
            throw;
        }
    }
}

void HistoryStore::open()
{
    withDatabase([] {});
}

void HistoryStore::openOnce()
{
    if (m_db.isOpen())
        return;
    if (!QDir().mkpath(QFileInfo(m_file).absolutePath()))
        throw Unavailable(text("Its folder cannot be made"));
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!m_db.isValid())
        throw Unavailable(text("Qt's SQLite driver is not installed"));
    m_db.setDatabaseName(m_file);
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (!m_db.open())
        fail(m_db.lastError());
    // A file that is no database fails here, at its first read.
    useWriteAheadLog();
    // In WAL mode this still never damages the file; a power cut may cost the last titles,
    // and each title costs no sync of the disk.
    run(QStringLiteral("PRAGMA synchronous=NORMAL"));
    createSchema();
    // Damage inside the file shows only where it is read; the check reads it all, once a run.
    QSqlQuery check = run(QStringLiteral("PRAGMA quick_check"));
    if (!check.next() || check.value(0).toString() != QLatin1String("ok"))
        throw Damaged{};
    qCDebug(lcHistory) << "opened" << m_file;
}

// Turning a new database to WAL needs the file to itself, and SQLite answers "locked" at once
// rather than wait for the busy timeout: two copies opening a new database together both ask.
void HistoryStore::useWriteAheadLog()
{
    const QString statement = QStringLiteral("PRAGMA journal_mode=WAL");
    const QDeadlineTimer deadline(BusyTimeoutMs);
    for (;;) {
        QSqlQuery query(m_db);
        if (query.exec(statement))
            return;
        if (primaryCode(query.lastError()) != SqliteBusy || deadline.hasExpired())
            fail(query.lastError(), statement);
        QThread::msleep(BusyRetryMs);
    }
}

void HistoryStore::createSchema()
{
    for (const char* statement : Schema)
        run(QLatin1String(statement));
}

void HistoryStore::close()
{
    if (!m_db.isValid())
        return;
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

// The write-ahead log and its index belong to the damaged file: left behind, they would be
// played into the new one.
void HistoryStore::moveAside()
{
    const QString aside =
        m_file + QStringLiteral(".damaged-") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    if (!QFile::rename(m_file, aside))
        throw Unavailable(text("The damaged database cannot be moved aside"));
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFile::exists(m_file + suffix) && !QFile::rename(m_file + suffix, aside + suffix))
            QFile::remove(m_file + suffix);
    }
    qCWarning(lcHistory) << "damaged database moved to" << aside;
    m_movedAside = aside;
}

QSqlQuery HistoryStore::run(const QString& statement, const QVariantList& values)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        fail(query.lastError(), statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        fail(query.lastError(), statement);
    return query;
}

// One short transaction: the title and the end of the oldest. Ids only grow, and the oldest
// go first, so the ids held are the last `keep` ones at most.
void HistoryStore::add(const QDateTime& started, const QString& station, const QString& title)
{
    withDatabase([&] {
        run(QStringLiteral("BEGIN IMMEDIATE"));
        const qint64 id = run(QStringLiteral("INSERT INTO titles(started, station, title) "
                                             "VALUES(?, ?, ?)"),
                              {started.toMSecsSinceEpoch(), station, title})
                              .lastInsertId()
                              .toLongLong();
        run(QStringLiteral("DELETE FROM titles WHERE id <= ?"), {id - m_keep});
        run(QStringLiteral("COMMIT"));
    });
}

QList<HistoryEntry> HistoryStore::search(const QString& typed, int limit)
{
    const QString match = historyMatchExpression(typed);
    return withDatabase([&] {
        // The index hands out its newest matches first, so the limit ends the search early.
        QSqlQuery query =
            match.isEmpty()
                ? run(QStringLiteral("SELECT id, started, station, title FROM titles "
                                     "ORDER BY id DESC LIMIT ?"),
                      {limit})
                : run(QStringLiteral("SELECT id, started, station, title FROM titles "
                                     "WHERE id IN (SELECT rowid FROM titles_index "
                                     "WHERE titles_index MATCH ? ORDER BY rowid DESC LIMIT ?) "
                                     "ORDER BY id DESC"),
                      {match, limit});
        QList<HistoryEntry> entries;
        while (query.next())
            entries << entryOf(query);
        if (query.lastError().isValid())
            fail(query.lastError());
        return entries;
    });
}

// Dropped and made anew: deleting row by row would run the index's trigger for each title.
void HistoryStore::clear()
{
    withDatabase([&] {
        run(QStringLiteral("BEGIN IMMEDIATE"));
        run(QStringLiteral("DROP TABLE titles_index"));
        run(QStringLiteral("DROP TABLE titles"));
        createSchema();
        run(QStringLiteral("COMMIT"));
    });
}

int HistoryStore::count()
{
    return withDatabase([&] {
        QSqlQuery query = run(QStringLiteral("SELECT count(*) FROM titles"));
        if (!query.next())
            fail(query.lastError());
        return query.value(0).toInt();
    });
}

} // namespace wavelark
