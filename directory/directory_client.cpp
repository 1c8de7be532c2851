#include "directory/directory_client.h"

#include <QRandomGenerator>
#include <algorithm>

namespace wavelark {

const QString DirectoryClient::AllServers = QStringLiteral("https://all.api.radio-browser.info");

DirectoryClient::MirrorOrder DirectoryClient::randomOrder()
{
    return [](QStringList servers) {
        std::shuffle(servers.begin(), servers.end(), *QRandomGenerator::global());
        return servers;
    };
}

DirectoryClient::DirectoryClient(QObject* parent)
    : QObject(parent), m_mirrorSource(AllServers), m_order(randomOrder())
{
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

void DirectoryClient::setMirrorSource(const QString& address, MirrorOrder order)
{
    m_mirrorSource = address;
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
        findMirrors();
}

void DirectoryClient::findMirrors()
{
    m_stage = Stage::FindingMirrors;
    m_request = BoundedFetch::start(*this, QUrl(m_mirrorSource + QStringLiteral("/json/servers")),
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
            answer ? parseServerList(*answer, QUrl(m_mirrorSource).scheme()) : std::nullopt;
        m_servers = listed && !listed->isEmpty() ? m_order(*listed) : QStringList{m_mirrorSource};
    }
    searchOn(m_current);
}

void DirectoryClient::searchOn(int index)
{
    m_stage = Stage::Searching;
    m_request = BoundedFetch::start(*this, searchAddress(m_servers[index], m_query), m_limits,
                                    [this, index](const auto& answer) { answered(index, answer); });
}

// A server that fails, or answers with something that is not a list of stations, passes the
// search on to the next, until every one has had its turn.
void DirectoryClient::answered(int index, const std::optional<QByteArray>& answer)
{
    const auto stations = answer ? parseStations(*answer, DirectoryApi::PageSize) : std::nullopt;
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
    m_stage = Stage::Idle;
}

} // namespace wavelark
