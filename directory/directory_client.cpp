#include "directory/directory_client.h"

#include "platform/logging.h"

#include <QDnsLookup>
#include <QRandomGenerator>
#include <algorithm>

namespace wavelark {

namespace {

// The mirrors the SRV records name, in their order, as addresses with the scheme the mirrors
// speak; the port only where it is not the scheme's own. Targets that are not host names are
// left out.
QStringList serversOf(const QList<QDnsServiceRecord>& records, const QString& scheme)
{
    const int defaultPort = scheme == QLatin1String("https") ? 443 : 80;
    QStringList servers;
    for (const QDnsServiceRecord& record : records) {
        QString host = record.target();
        if (record.port() != defaultPort)
            host += QStringLiteral(":%1").arg(record.port());
        const QString server = mirrorAddress(scheme, host);
        if (!server.isEmpty() && !servers.contains(server))
            servers.append(server);
    }
    return servers;
}

} // namespace

const QString DirectoryClient::AllServers = QStringLiteral("https://all.api.radio-browser.info");

DirectoryClient::MirrorOrder DirectoryClient::randomOrder()
{
    return [](QStringList servers) {
        std::shuffle(servers.begin(), servers.end(), *QRandomGenerator::global());
        return servers;
    };
}

DirectoryClient::DirectoryClient(QObject* parent) : QObject(parent), m_order(randomOrder())
{
    m_lookupBound.setSingleShot(true);
    m_lookupBound.setInterval(m_limits.timeoutMs);
    connect(&m_lookupBound, &QTimer::timeout, this, [this] {
        qCDebug(directoryLog) << "the lookup of the mirrors took too long";
        stopRequest();
        listMirrors();
    });
}

DirectoryClient::~DirectoryClient()
{
    cancel();
}

void DirectoryClient::setServer(const QString& address)
{
    const QString server = address.trimmed();
    if (server == m_server)
        return;
    m_server = server;
    m_servers.clear();
}

void DirectoryClient::setMirrorSource(MirrorSource source, MirrorOrder order)
{
    m_source = std::move(source);
    m_order = std::move(order);
    m_servers.clear();
}

void DirectoryClient::search(const SearchQuery& query)
{
    stopRequest();
    m_query = query;
    if (!m_servers.isEmpty())
        searchOn(m_current);
    else if (!m_server.isEmpty())
        mirrorsFound(std::nullopt);
    else
        lookUpMirrors();
}

void DirectoryClient::lookUpMirrors()
{
    m_stage = Stage::LookingUpMirrors;
    m_lookup = new QDnsLookup(QDnsLookup::SRV, m_source.service, m_source.nameserver, this);
    connect(m_lookup, &QDnsLookup::finished, this, &DirectoryClient::mirrorsLookedUp);
    m_lookupBound.start();
    m_lookup->lookup();
}

// The directory asks its clients to find the mirrors by DNS; its list of them is the way when
// that fails.
void DirectoryClient::mirrorsLookedUp()
{
    const QDnsLookup& lookup = *m_lookup;
    const QStringList servers =
        lookup.error() == QDnsLookup::NoError
            ? serversOf(lookup.serviceRecords(), QUrl(m_source.listServer).scheme())
            : QStringList{};
    qCDebug(directoryLog) << "mirrors looked up:" << lookup.errorString() << servers;
    stopRequest();
    if (servers.isEmpty()) {
        listMirrors();
        return;
    }
    m_servers = m_order(servers);
    m_current = 0;
    searchOn(m_current);
}

void DirectoryClient::listMirrors()
{
    m_stage = Stage::ListingMirrors;
    m_request =
        BoundedFetch::start(*this, QUrl(m_source.listServer + QStringLiteral("/json/servers")),
                            m_limits, [this](const auto& answer) { mirrorsFound(answer); });
}

// Without the list, the name of all mirrors still reaches one of them.
void DirectoryClient::mirrorsFound(const std::optional<QByteArray>& answer)
{
    m_current = 0;
    if (!m_server.isEmpty()) {
        m_servers = {m_server};
    } else {
        const auto listed =
            answer ? parseServerList(*answer, QUrl(m_source.listServer).scheme()) : std::nullopt;
        m_servers =
            listed && !listed->isEmpty() ? m_order(*listed) : QStringList{m_source.listServer};
    }
    searchOn(m_current);
}

void DirectoryClient::searchOn(int index)
{
    m_stage = Stage::Searching;
    qCDebug(directoryLog) << "search on" << m_servers[index];
    m_request = BoundedFetch::start(*this, searchAddress(m_servers[index], m_query), m_limits,
                                    [this, index](const auto& answer) { answered(index, answer); });
}

// A server that fails, or answers with something that is not a list of stations, passes the
// search on to the next, until every one has had its turn.
void DirectoryClient::answered(int index, const std::optional<QByteArray>& answer)
{
    const auto stations = answer ? parseStations(*answer, DirectoryApi::PageSize) : std::nullopt;
    qCDebug(directoryLog) << "answer of" << m_servers[index] << "bytes"
                          << (answer ? answer->size() : -1) << "stations"
                          << (stations ? stations->size() : -1);
    if (stations) {
        m_current = index;
        finishSearch(stations->isEmpty() ? Outcome::NoneFound : Outcome::Found, *stations);
        return;
    }
    const int next = (index + 1) % m_servers.size();
    if (next != m_current) {
        searchOn(next);
        return;
    }
    // The mirrors may have changed meanwhile: the next search asks for them again.
    m_servers.clear();
    finishSearch(Outcome::Unreachable);
}

void DirectoryClient::finishSearch(Outcome outcome, const QList<DirectoryStation>& stations)
{
    m_stage = Stage::Idle;
    m_request = nullptr;
    emit searchFinished(outcome, stations);
}

void DirectoryClient::countClick(const QString& uuid)
{
    if (uuid.isEmpty() || m_servers.isEmpty())
        return;
    qCDebug(directoryLog) << "click for" << uuid << "on" << m_servers[m_current];
    m_clicks.removeIf([](const QPointer<BoundedFetch>& click) { return click.isNull(); });
    m_clicks.append(BoundedFetch::start(*this, clickAddress(m_servers[m_current], uuid), m_limits,
                                        [](const auto&) {}));
}

void DirectoryClient::cancel()
{
    stopRequest();
    for (const QPointer<BoundedFetch>& click : std::exchange(m_clicks, {})) {
        if (click)
            click->cancel();
    }
}

void DirectoryClient::stopRequest()
{
    if (m_request)
        m_request->cancel();
    m_request = nullptr;
    m_lookupBound.stop();
    // A lookup cannot be stopped inside the resolver; its answer is left to no one.
    if (m_lookup) {
        m_lookup->disconnect(this);
        m_lookup->abort();
        m_lookup->deleteLater();
    }
    m_lookup = nullptr;
    m_stage = Stage::Idle;
}

} // namespace wavelark
