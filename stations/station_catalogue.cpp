#include "stations/station_catalogue.h"

#include "platform/locale_text.h"
#include "stations/find_file.h"
#include "stations/station_file.h"

#include <QCollator>
#include <algorithm>
#include <functional>
#include <numeric>

namespace wavelark {

namespace {

// The C locale has no alphabet of its own (Qt then compares code points: "Z" before "a"), so
// it sorts by the common root order instead, as English does.
QLocale collationLocale()
{
    const QLocale user;
    return user.language() == QLocale::C ? QLocale(QLocale::English) : user;
}

} // namespace

namespace {

// Sort keys make the collation cost linear in the rows instead of per comparison.
template <typename List>
void sortByText(List& rows, const std::function<QString(qsizetype)>& textOf)
{
    QCollator collator(collationLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        keys.push_back(collator.sortKey(textOf(i)));
    std::vector<qsizetype> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return keys[a].compare(keys[b]) < 0; });
    List sorted;
    sorted.reserve(rows.size());
    for (qsizetype index : order)
        sorted.append(rows[index]);
    rows = std::move(sorted);
}

} // namespace

void sortStationTexts(QStringList& texts)
{
    sortByText(texts, [&](qsizetype i) { return texts[i]; });
}

void sortStationPaths(QByteArrayList& paths)
{
    sortByText(paths, [&](qsizetype i) { return decodeLocalText(paths[i]); });
}

void StationCatalogue::scan(TFindFile& finder)
{
    m_files = finder.findFiles();
    sortStationPaths(m_files);
    m_names.clear();
    m_names.reserve(m_files.size());
    m_icons.clear();
    m_icons.reserve(m_files.size());
    for (const QByteArray& file : std::as_const(m_files)) {
        const QStringList keys = readStationKeys(file, {StationKeys::Name, StationKeys::Icon});
        m_names.append(keys[0]);
        m_icons.append(keys[1]);
    }
    sortStationTexts(m_names);
}

std::optional<QByteArray> StationCatalogue::stationAt(int nameRow) const
{
    if (nameRow < 0 || nameRow >= m_files.size())
        return std::nullopt;
    return m_files[nameRow];
}

} // namespace wavelark
