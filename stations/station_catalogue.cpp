#include "stations/station_catalogue.h"

#include "stations/find_file.h"
#include "stations/station_file.h"

#include <QCollator>
#include <algorithm>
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

void sortStationTexts(QStringList& texts)
{
    // Sort keys make the collation cost linear in the rows instead of per comparison.
    QCollator collator(collationLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(texts.size());
    for (const QString& text : std::as_const(texts))
        keys.push_back(collator.sortKey(text));
    std::vector<qsizetype> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return keys[a].compare(keys[b]) < 0; });
    QStringList sorted;
    sorted.reserve(texts.size());
    for (qsizetype index : order)
        sorted.append(texts[index]);
    texts = std::move(sorted);
}

void StationCatalogue::scan(TFindFile& finder)
{
    m_files = finder.findFiles();
    sortStationTexts(m_files);
    m_names.clear();
    m_names.reserve(m_files.size());
    for (const QString& file : std::as_const(m_files))
        m_names.append(readStationKey(file, StationKeys::Name));
    sortStationTexts(m_names);
}

std::optional<QString> StationCatalogue::stationAt(int nameRow) const
{
    if (nameRow < 0 || nameRow >= m_files.size())
        return std::nullopt;
    return m_files[nameRow];
}

} // namespace wavelark
