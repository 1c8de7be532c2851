#pragma once

#include "history/history_store.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

namespace wavelark {

class RadioCore;

// The history of the titles the radio core shows: each new title is kept with the station's
// name and the time it came. The database lives on a thread of its own, so the window never
// waits for a disk or for another copy of the program; answers come back as signals. A damaged
// database is told of once, as it is moved aside; a database that cannot be written (a full
// disk, a read-only folder) is told of once until a title is written again, and the titles in
// between are lost while the radio plays on.
class TitleHistory : public QObject
{
    Q_OBJECT

public:
    // The database's place for the user: $XDG_DATA_HOME/wavelark/history.sqlite.
    static QString standardFile();

    TitleHistory(RadioCore& radio, const QString& file, int keep = HistoryStore::DefaultKeep,
                 QObject* parent = nullptr);
    // Waits for the titles still on their way to the disk.
    ~TitleHistory() override;

    // Keeps a title heard on the station now.
    void record(const QString& station, const QString& title);
    // Asks for the newest `limit` titles matching the typed words; `found` answers with the
    // number returned here. An answer to a search that a later one has overtaken is not sent.
    quint64 search(const QString& typed, int limit);
    void clear();

signals:
    // A title was written: a search shown may have a new answer.
    void changed();
    void found(quint64 search, const QList<HistoryEntry>& entries);
    // A message for the user.
    void problem(const QString& message);

private:
    void titleChanged(const QString& title);
    // Runs `work` on the database's thread, with the store; failures are told of there.
    void onStore(std::function<void(HistoryStore&)> work);
    void tellOfFailure(const QString& reason);
    void tellOfMove(HistoryStore& store);

    RadioCore& m_radio;
    QString m_file;
    QThread m_thread;
    // Lives on m_thread, made and ended there.
    QObject* m_worker;
    std::unique_ptr<HistoryStore> m_store;
    std::atomic<quint64> m_lastSearch = 0;
    // Touched on m_thread only: the database could not be written, and that has been told.
    bool m_paused = false;
};

} // namespace wavelark
