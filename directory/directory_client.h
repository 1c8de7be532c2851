#pragma once

#include "directory/bounded_fetch.h"
#include "directory/directory_station.h"

#include <QHostAddress>
#include <QPointer>
#include <QTimer>
#include <functional>

class QDnsLookup;

namespace wavelark {

// The community station directory over the network, without a window: searches, and the clicks
// it counts. It works on the program's event loop and never blocks it. Its servers are the
// mirrors the directory publishes, found as the directory asks its clients to find them: the SRV
// records of its DNS name, or its list of servers when that lookup fails. They are tried in a
// random order, each failure passing on to the next; one address given instead is used alone.
// A new search, cancel() and the end of the object stop the request under way.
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

    // Where the mirrors are found.
    struct MirrorSource
    {
        // The DNS name whose SRV records name the mirrors.
        QString service = QStringLiteral("_api._tcp.radio-browser.info");
        // The DNS server asked; none: the system's.
        QHostAddress nameserver;
        // The server that lists the mirrors when the lookup fails, and the scheme they speak.
        QString listServer = AllServers;
    };

    explicit DirectoryClient(QObject* parent = nullptr);
    ~DirectoryClient() override;

    // An address used alone; empty: the mirrors.
    void setServer(const QString& address);
    // Where the mirrors are found, and in which order they are tried.
    void setMirrorSource(MirrorSource source, MirrorOrder order);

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
    enum class Stage { Idle, LookingUpMirrors, ListingMirrors, Searching };

    void lookUpMirrors();
    void mirrorsLookedUp();
    void listMirrors();
    void mirrorsFound(const std::optional<QByteArray>& answer);
    void searchOn(int index);
    void answered(int index, const std::optional<QByteArray>& answer);
    void finishSearch(Outcome outcome, const QList<DirectoryStation>& stations = {});
    void stopRequest();

    FetchLimits m_limits;
    QString m_server;
    MirrorSource m_source;
    MirrorOrder m_order;
    // The servers to try, in order; the one that answered last is tried first.
    QStringList m_servers;
    int m_current = 0;
    Stage m_stage = Stage::Idle;
    SearchQuery m_query;
    QPointer<BoundedFetch> m_request;
    QPointer<QDnsLookup> m_lookup;
    // The system's resolver may take longer than a request.
    QTimer m_lookupBound;
    QList<QPointer<BoundedFetch>> m_clicks;
};

} // namespace wavelark
