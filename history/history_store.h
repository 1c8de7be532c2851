#pragma once

#include "platform/error.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <utility>

class QSqlQuery;

namespace wavelark {

struct HistoryEntry
{
    qint64 id = 0;
    QDateTime started;
    QString station;
    QString title;

    bool operator==(const HistoryEntry&) const = default;
};

// The titles heard, in a SQLite database with a full-text index over title and station. Used
// from one thread only, the one that made it (Qt's rule for its database connections). Two
// programs may write the same file at once: it is kept in WAL mode, and a writer waits for the
// other's short transaction. Every operation opens the database first if it is not open; a file
// that is not a database or is damaged is renamed to "<file>.damaged-<time>" and a new one is
// begun. Failures that leave the file as it is (a full disk, a read-only folder) throw
// Unavailable and close the connection, so the next operation tries afresh.
class HistoryStore
{
public:
    static constexpr int DefaultKeep = 100'000;

    // The database cannot be read or written now; the message says why, in the system's words.
    class Unavailable : public Error
    {
        using Error::Error;
    };

    explicit HistoryStore(QString file, int keep = DefaultKeep);
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    const QString& file() const { return m_file; }

    // Opens the database now, rather than at the first operation.
    void open();
    // Adds a title; the oldest go in the same transaction when more than `keep` are held.
    void add(const QDateTime& started, const QString& station, const QString& title);
    // The newest titles first, at most `limit`, whose station and title hold a word beginning
    // with each word typed; all titles for an empty text.
    QList<HistoryEntry> search(const QString& typed, int limit);
    void clear();
    int count();
    // Where a damaged database was moved, once after each move.
    std::optional<QString> takeMovedAside() { return std::exchange(m_movedAside, std::nullopt); }

private:
    // Runs `work` on the open database, moving a damaged one aside and running it again on
    // the new one.
    template <typename Work> auto withDatabase(Work work) -> decltype(work());
    void openOnce();
    void useWriteAheadLog();
    void createSchema();
    void close();
    void moveAside();
    QSqlQuery run(const QString& statement, const QVariantList& values = {});

    QString m_file;
    int m_keep;
    QString m_connection;
    QSqlDatabase m_db;
    std::optional<QString> m_movedAside;
};

} // namespace wavelark
