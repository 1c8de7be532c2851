/*
 * Carries every database operation to a worker thread and its outcome back. A call packs its
 * arguments into a closure, onStore queues it for m_worker, and answers and messages are queued
 * back to this object, so signals are emitted on its own thread. Closures run in the order they
 * were posted, which is why the store exists before its first use and ends after its last. Both
 * threads read m_lastSearch, hence the atomic.
 */
#include "history/title_history.h"

#include "radio/radio_core.h"

#include <QDir>
#include <QStandardPaths>
#include <utility>

namespace wavelark {

QString TitleHistory::standardFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/wavelark/history.sqlite");
}

TitleHistory::TitleHistory(RadioCore& radio, const QString& file, int keep, QObject* parent)
    : QObject(parent), m_radio(radio), m_file(file), m_worker(new QObject)
{
    m_thread.setObjectName(QStringLiteral("history"));
    m_worker->moveToThread(&m_thread);
    // The worker has no parent, since Qt refuses to move an object that has one; its deletion is
    // tied to the thread's end instead.
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    // Posted rather than made here: the store's connection may be used only on the thread that
    // made it.
    QMetaObject::invokeMethod(
        m_worker, [this, keep] { m_store = std::make_unique<HistoryStore>(m_file, keep); });
    // Opened at once, so a damaged database is told of at start rather than at the first title.
    onStore([](HistoryStore& store) { store.open(); });
    connect(&m_radio, &RadioCore::streamTitleChanged, this, &TitleHistory::titleChanged);
}

// The work still queued runs first, the store's end last.
TitleHistory::~TitleHistory()
{
    // Quitting from inside the queue lets the closures ahead finish; a quit called directly could
    // end the event loop with titles still waiting.
    QMetaObject::invokeMethod(m_worker, [this] {
        m_store.reset();
        m_thread.quit();
    });
    m_thread.wait();
}

void TitleHistory::titleChanged(const QString& title)
{
    if (!title.isEmpty())
        record(m_radio.state().stationName, title);
}

void TitleHistory::record(const QString& station, const QString& title)
{
    // Taken before queueing, so a slow disk does not shift the time a title is kept under.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    onStore([this, now, station, title](HistoryStore& store) {
        store.add(now, station, title);
        // Reached only when add did not throw, so the next failure is told of again.
        m_paused = false;
        QMetaObject::invokeMethod(this, [this] { emit changed(); });
    });
}

quint64 TitleHistory::search(const QString& typed, int limit)
{
    const quint64 number = ++m_lastSearch;
    onStore([this, number, typed, limit](HistoryStore& store) {
        // Spares the database overtaken work: with searches 1, 2 and 3 queued before the first
        // runs, only 3 is carried out.
        if (number != m_lastSearch)
            return;
        QList<HistoryEntry> entries = store.search(typed, limit);
        QMetaObject::invokeMethod(this, [this, number, entries = std::move(entries)] {
            // Checked again, as a newer search may have begun while this answer was being read or
            // queued.
            if (number == m_lastSearch)
                emit found(number, entries);
        });
    });
    return number;
}

void TitleHistory::clear()
{
    onStore([this](HistoryStore& store) {
        store.clear();
        m_paused = false;
        QMetaObject::invokeMethod(this, [this] { emit changed(); });
    });
}

// On the database's thread.
void TitleHistory::onStore(std::function<void(HistoryStore&)> work)
{
    QMetaObject::invokeMethod(m_worker, [this, work = std::move(work)] {
        try {
            work(*m_store);
        } catch (const HistoryStore::Unavailable& failure) {
            tellOfFailure(failure.message());
        }
        // Runs after a failure too: the damaged file may have been moved before opening the new
        // one failed.
        tellOfMove(*m_store);
    });
}

// On the database's thread. A disk stays full for a while: one message until a write goes
// through again, not one per title.
void TitleHistory::tellOfFailure(const QString& reason)
{
    // A failed read sets the flag as well, but only a successful add or clear lifts it.
    if (std::exchange(m_paused, true))
        return;
    const QString message = tr("The title history is paused: %1 cannot be written (%2). The "
                               "radio plays on, and titles are kept again once it can be written.")
                                .arg(QDir::toNativeSeparators(m_file), reason);
    QMetaObject::invokeMethod(this, [this, message] { emit problem(message); });
}

// On the database's thread.
void TitleHistory::tellOfMove(HistoryStore& store)
{
    if (const std::optional<QString> aside = store.takeMovedAside()) {
        const QString message = tr("The title history was damaged. It has been moved aside as "
                                   "%1, and a new one has begun.")
                                    .arg(QDir::toNativeSeparators(*aside));
        QMetaObject::invokeMethod(this, [this, message] { emit problem(message); });
    }
}

} // namespace wavelark
