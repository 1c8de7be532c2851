#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace wavelark {

// One station as the community directory lists it, every field checked: texts are plain,
// single-line and of bounded length, the address is a network stream, the icon an HTTP address.
struct DirectoryStation
{
    QString uuid; // empty when the directory's identifier is not a UUID
    QString name;
    QString country; // the country's name, else its code
    QString tags;    // the genre tags, separated by ", "
    QString codec;
    std::optional<int> bitrate; // kb/s, when the directory knows it
    // The resolved stream address; the listed one where the directory resolved none.
    QString url;
    // The address as listed, where it is another stream address than `url`: the way in when the
    // resolved one fails (the directory resolves no HLS address, and a resolved one may move).
    QString listedUrl;
    QUrl icon; // empty when there is none
};

// What the user searches for; empty fields do not filter.
struct SearchQuery
{
    QString name;
    QString tag;
    QString countryCode;
    int offset = 0;
};

namespace DirectoryApi {
// Results come a page at a time.
constexpr int PageSize = 100;
} // namespace DirectoryApi

// The search request: the most popular first, broken stations hidden.
QUrl searchAddress(const QString& server, const SearchQuery& query);
// The click the directory asks its clients to count when a station is played or kept.
QUrl clickAddress(const QString& server, const QString& uuid);

// The stations of a search answer, at most `limit` of them; entries that cannot be played (no
// name, an address that is not a network stream) are left out. Nothing when the answer is not a
// JSON array.
std::optional<QList<DirectoryStation>> parseStations(const QByteArray& answer, int limit);

// A mirror's address: the scheme, then the host name with an optional port; empty when `host`
// is not that.
QString mirrorAddress(const QString& scheme, const QString& host);

// The mirrors of the list the directory publishes, as addresses with the scheme the list came
// over. Nothing when the answer is not a JSON array; entries without a usable host name are left
// out.
std::optional<QStringList> parseServerList(const QByteArray& answer, const QString& scheme);

// The entry for the low-quality key: the same station (by name) listed at a lower bitrate, else
// the station itself.
const DirectoryStation& lowQualityEntry(const DirectoryStation& station,
                                        const QList<DirectoryStation>& listed);

} // namespace wavelark
