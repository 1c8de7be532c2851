/*
 * Builds the directory's request addresses and turns its JSON answers into stations and server
 * addresses. Small helpers bound or check one field each, and stationOf puts their results
 * together; a field that fails its check is left empty, and only a missing name or stream address
 * drops the entry. The parsers return nothing when the answer is not a JSON array, but an empty
 * list when the array holds nothing usable. For a search, that decides between asking the next
 * server and reporting that no station was found.
 */
#include "directory/directory_station.h"

#include "platform/locale_text.h"
#include "playlists/stream_address.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrlQuery>
#include <cmath>

namespace wavelark {

namespace {

constexpr int MaxNameLength = 200;
constexpr int MaxFieldLength = 100;
constexpr int MaxTagsLength = 300;
constexpr int MaxAddressLength = 2000;
// Above any real stream; a larger number is a mistake or a trap.
constexpr double MaxBitrate = 100'000;

// Text as it stands, on one line and bounded. Anything that is not a string is no text.
QString plainText(const QJsonValue& value, int maxLength)
{
    return value.isString() ? cutWithinUnits(oneLineText(value.toString()), maxLength) : QString();
}

std::optional<int> bitrateOf(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The range is checked before the cast, since converting a double that does not fit an int is
    // undefined. 127.9 becomes 127; 0 and 100,001 give no bitrate.
    if (!std::isfinite(number) || number < 1 || number > MaxBitrate)
        return std::nullopt;
    return static_cast<int>(number);
}

QString uuidOf(const QJsonValue& value)
{
    static const QRegularExpression uuid(QStringLiteral(
        "^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"));
    // A value that is not a string reads as empty text here and fails the match.
    const QString text = value.toString();
    return uuid.match(text).hasMatch() ? text.toLower() : QString();
}

// The text under `key` where it is a network stream's address.
QString streamAddressOf(const QJsonObject& entry, const char* key)
{
    const QString text = plainText(entry.value(QLatin1String(key)), MaxAddressLength);
    // Strict parsing refuses a malformed address, where Qt's default mode would try to repair it.
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && isNetworkStream(url) ? text : QString();
}

QUrl iconOf(const QJsonValue& value)
{
    const QUrl url(plainText(value, MaxAddressLength), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}

QString tagsOf(const QJsonValue& value)
{
    // " rock ,,jazz, " becomes "rock, jazz". Splitting skips the empty part between the two
    // commas, but a part made of blanks is empty only once trimmed, so empty tags are removed
    // again afterwards.
    QStringList tags = plainText(value, MaxTagsLength).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString& tag : tags)
        tag = tag.trimmed();
    tags.removeAll(QString());
    return tags.join(QStringLiteral(", "));
}

std::optional<DirectoryStation> stationOf(const QJsonObject& entry)
{
    DirectoryStation station;
    station.name = plainText(entry.value(QLatin1String("name")), MaxNameLength);
    station.url = streamAddressOf(entry, "url_resolved");
    const QString listedUrl = streamAddressOf(entry, "url");
    // The resolved address is preferred, and the listed one takes its place where there is none.
    // listedUrl is filled only when it differs from url, so the same address is not held twice.
    if (station.url.isEmpty())
        station.url = listedUrl;
    else if (listedUrl != station.url)
        station.listedUrl = listedUrl;
    if (station.name.isEmpty() || station.url.isEmpty())
        return std::nullopt;
    station.uuid = uuidOf(entry.value(QLatin1String("stationuuid")));
    station.country = plainText(entry.value(QLatin1String("country")), MaxFieldLength);
    if (station.country.isEmpty())
        station.country = plainText(entry.value(QLatin1String("countrycode")), MaxFieldLength);
    station.tags = tagsOf(entry.value(QLatin1String("tags")));
    station.codec = plainText(entry.value(QLatin1String("codec")), MaxFieldLength);
    station.bitrate = bitrateOf(entry.value(QLatin1String("bitrate")));
    station.icon = iconOf(entry.value(QLatin1String("favicon")));
    return station;
}

std::optional<QJsonArray> arrayOf(const QByteArray& answer)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(answer, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    return document.array();
}

QString withoutTrailingSlashes(QString server)
{
    // Every path added later starts with a slash, so one left here would be doubled; "host//"
    // becomes "host".
    while (server.endsWith(QLatin1Char('/')))
        server.chop(1);
    return server;
}

} // namespace

QUrl searchAddress(const QString& server, const SearchQuery& query)
{
    QUrl url(withoutTrailingSlashes(server) + QStringLiteral("/json/stations/search"));
    QUrlQuery items;
    // Encoded here: the query's own delimiters (& = + #) may be in what the user typed.
    const auto add = [&items](const char* key, const QString& value) {
        // "R&B" goes in as "R%26B"; unencoded, the & would end the value and start another item.
        // The encoded form is plain ASCII, so reading it as Latin-1 loses nothing.
        items.addQueryItem(QLatin1String(key), QString::fromLatin1(QUrl::toPercentEncoding(value)));
    };
    if (!query.name.isEmpty())
        add("name", query.name);
    if (!query.tag.isEmpty())
        add("tag", query.tag);
    if (!query.countryCode.isEmpty())
        add("countrycode", query.countryCode);
    add("limit", QString::number(DirectoryApi::PageSize));
    add("offset", QString::number(query.offset));
    add("hidebroken", QStringLiteral("true"));
    // With the reversal below, the stations with the most clicks come first, and parseStations
    // keeps that order.
    add("order", QStringLiteral("clickcount"));
    add("reverse", QStringLiteral("true"));
    url.setQuery(items);
    return url;
}

QUrl clickAddress(const QString& server, const QString& uuid)
{
    return QUrl(withoutTrailingSlashes(server) + QStringLiteral("/json/url/") + uuid);
}

std::optional<QList<DirectoryStation>> parseStations(const QByteArray& answer, int limit)
{
    const std::optional<QJsonArray> entries = arrayOf(answer);
    if (!entries)
        return std::nullopt;
    QList<DirectoryStation> stations;
    for (const QJsonValue& entry : *entries) {
        // The limit counts accepted stations, not entries read, and holds even if the server sends
        // more than it was asked for. An entry that is not an object converts to an empty one,
        // which stationOf drops for want of a name.
        if (stations.size() == limit)
            break;
        if (const auto station = stationOf(entry.toObject()))
            stations.append(*station);
    }
    return stations;
}

QString mirrorAddress(const QString& scheme, const QString& host)
{
    static const QRegularExpression hostName(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]{0,252})(:[0-9]{1,5})?$"));
    return hostName.match(host).hasMatch() ? scheme + QStringLiteral("://") + host : QString();
}

std::optional<QStringList> parseServerList(const QByteArray& answer, const QString& scheme)
{
    const std::optional<QJsonArray> entries = arrayOf(answer);
    if (!entries)
        return std::nullopt;
    QStringList servers;
    for (const QJsonValue& entry : *entries) {
        const QString server =
            mirrorAddress(scheme, entry.toObject().value(QLatin1String("name")).toString());
        // A name listed twice is kept once, so that a failing server is not asked again within the
        // same search.
        if (!server.isEmpty() && !servers.contains(server))
            servers.append(server);
    }
    return servers;
}

// The entry with the lowest known bitrate among those of the same name, ignoring case. With a
// station at 192 and namesakes at 128, 64 and 64, the first 64 is returned, as a tie does not
// replace it. A station without a bitrate cannot be compared and is returned itself. The result
// refers into the arguments, so both must outlive its use.
const DirectoryStation& lowQualityEntry(const DirectoryStation& station,
                                        const QList<DirectoryStation>& listed)
{
    const DirectoryStation* lowest = &station;
    for (const DirectoryStation& other : listed) {
        if (lowest->bitrate && other.bitrate && *other.bitrate < *lowest->bitrate &&
            other.name.compare(station.name, Qt::CaseInsensitive) == 0)
            lowest = &other;
    }
    return *lowest;
}

} // namespace wavelark
