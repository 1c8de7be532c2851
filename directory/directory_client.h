#pragma once

#include "directory/bounded_fetch.h"
#include "directory/directory_station.h"

#include <QPointer>
#include <functional>

namespace wavelark {

// The community station directory over the network, without a window: searches, and the clicks
// it counts. It works on the program's event loop and never blocks it. Its servers are the
// mirrors the directory publishes, tried in a random order, each failure passing on to the next,
// or one address given instead. A new search, cancel() and the end of the object stop the
// request under way.
class DirectoryClient : public QObject
{
    Q_OBJECT

public:
    enum class Outcome { Found, NoneFound, Unreachable };

    // Orders the mirrors before they are tried; tests fix the order.
    using MirrorOrder = std::function<QStringList(QStringList)>;
    static MirrorOrder randomOrder();

    // The host name that stands for every mirror, and that publishes their list.
    static const QString AllServers;

    explicit DirectoryClient(QObject* parent = nullptr);
    ~DirectoryClient() override;

    // An address used alone; empty: the mirrors.
    void setServer(const QString& address);
    // Where the mirrors' list is asked for, and in which order they are tried.
    void setMirrorSource(const QString& address, MirrorOrder order);

    void search(const SearchQuery& query);
    bool isSearching() const { return m_stage != Stage::Idle; }
    // Counts a click on the server that answered last; nothing for a station without an id.
    void countClick(const QString& uuid);
    // Stops the search and the clicks under way.
    void cancel();

signals:
    // Once per search that was not stopped: the stations of the page asked for.
    void searchFinished(Outcome outcome, const QList<DirectoryStation>& stations);

private:
    enum class Stage { Idle, FindingMirrors, Searching };

    void findMirrors();
    void mirrorsFound(const std::optional<QByteArray>& answer);
    void searchOn(int index);
    void answered(int index, const std::optional<QByteArray>& answer);
    void finishSearch(Outcome outcome, const QList<DirectoryStation>& stations = {});
    void stopRequest();

    FetchLimits m_limits;
    QString m_server;
    QString m_mirrorSource;
    MirrorOrder m_order;
    // The servers to try, in order; the one that answered last is tried first.
    QStringList m_servers;
    int m_current = 0;
    Stage m_stage = Stage::Idle;
    SearchQuery m_query;
    QPointer<BoundedFetch> m_request;
    QList<QPointer<BoundedFetch>> m_clicks;
};

} // namespace wavelark
