// The title history at its limit of 100,000 titles: the time of the store's search for a few
// kinds of query, beside the reference, a plain scan of the same titles with LIKE '%word%' (what
// a search without the index would cost), and the time of opening the database (with its check),
// of adding one title (the oldest then goes) and of clearing. Medians of several runs, in ms.
// Usage: wavelark_history_bench [titles]
#include "history/history_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Runs = 15;

const char* const Words[] = {
    "Love",  "Night",  "Blue",   "River",  "Fire",   "Dream",   "Heart",  "Moon",   "Road",
    "Rain",  "Summer", "Gold",   "Shadow", "Dance",  "Light",   "Stone",  "Wild",   "Sky",
    "Time",  "Home",   "Angel",  "Storm",  "Sweet",  "Ocean",   "Train",  "Glass",  "Silver",
    "Paper", "Winter", "Garden", "Echo",   "Velvet", "Thunder", "Mirror", "Desert", "Cloud"};

QString word(QRandomGenerator& random)
{
    return QString::fromLatin1(Words[random.bounded(int(std::size(Words)))]);
}

// "Artist - Title" from a few thousand artists, as a station's titles read.
QString title(QRandomGenerator& random, int artist)
{
    return QStringLiteral("%1 %2 Band %3 - %4 %5 %6")
        .arg(word(random), word(random))
        .arg(artist)
        .arg(word(random), word(random), word(random));
}

double medianMs(const std::function<void()>& work)
{
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void fill(const QString& file, int count)
{
    {
        wavelark::HistoryStore store(file);
        store.open();
    }
    // In one transaction on a connection of its own: adding them one by one takes minutes.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "fill");
    db.setDatabaseName(file);
    db.open();
    QRandomGenerator random(26);
    const qint64 start = QDateTime::currentMSecsSinceEpoch() - qint64(count) * 200'000;
    db.transaction();
    QSqlQuery insert(db);
    insert.prepare("INSERT INTO titles(started, station, title) VALUES(?, ?, ?)");
    for (int i = 0; i < count; ++i) {
        insert.addBindValue(start + qint64(i) * 200'000);
        insert.addBindValue(QStringLiteral("Station %1").arg(random.bounded(40)));
        insert.addBindValue(title(random, random.bounded(3000)));
        insert.exec();
    }
    db.commit();
    insert = QSqlQuery();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("fill");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : wavelark::HistoryStore::DefaultKeep;
    QTemporaryDir folder;
    const QString file = folder.filePath("history.sqlite");
    fill(file, count);

    wavelark::HistoryStore store(file);
    const double openMs = medianMs([&] {
        wavelark::HistoryStore fresh(file);
        fresh.open();
    });
    store.open();
    std::printf("%d titles; shown at most 1000\n", store.count());
    std::printf("%-28s %10s %10s %8s %8s\n", "query", "index ms", "scan ms", "ratio", "found");

    QSqlDatabase scan = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "scan");
    scan.setDatabaseName(file);
    scan.open();
    const struct
    {
        const char* typed;
        const char* like;
    } queries[] = {
        {"", nullptr},
        {"mirr", "%mirr%"},
        {"band 2999", "%band 2999%"},
        {"station 7 thunder", "%thunder%"},
        {"velvet desert echo", "%velvet%desert%echo%"},
        {"zzz", "%zzz%"},
    };
    for (const auto& query : queries) {
        int found = 0;
        const double indexMs =
            medianMs([&] { found = int(store.search(query.typed, 1000).size()); });
        double scanMs = 0;
        if (query.like) {
            scanMs = medianMs([&] {
                QSqlQuery like(scan);
                like.prepare("SELECT id, started, station, title FROM titles WHERE "
                             "station || ' ' || title LIKE ? ORDER BY id DESC LIMIT 1000");
                like.addBindValue(QString::fromLatin1(query.like));
                like.exec();
                while (like.next()) {
                }
            });
        }
        std::printf("%-28s %10.2f %10.2f %8.2f %8d\n",
                    (QStringLiteral("\"") + query.typed + "\"").toUtf8().constData(), indexMs,
                    scanMs, scanMs > 0 ? indexMs / scanMs : 0.0, found);
    }
    scan.close();
    scan = QSqlDatabase();
    QSqlDatabase::removeDatabase("scan");

    QRandomGenerator random(7);
    const double addMs = medianMs(
        [&] { store.add(QDateTime::currentDateTimeUtc(), "Station 1", title(random, 1)); });
    std::printf("open with check %.2f ms; add one title (the oldest goes) %.2f ms\n", openMs,
                addMs);
    QElapsedTimer timer;
    timer.start();
    store.clear();
    std::printf("clear %.2f ms\n", double(timer.nsecsElapsed()) / 1e6);
    return 0;
}
