#pragma once

#include <QByteArrayList>
#include <QString>
#include <QStringList>
#include <optional>

namespace wavelark {

class TFindFile;

// A window's pair of sorted lists: the visible names and the hidden station-file paths. The two
// are sorted independently by the same collation and are not linked item by item: row i of
// the names selects row i of the files, which is the station's file only while every file is
// named after its own Name.
class StationCatalogue
{
public:
    // Rebuilds both lists from a search of the finder and the Name key of each file found.
    void scan(TFindFile& finder);

    const QStringList& names() const { return m_names; }
    // Each path in the bytes the finder gave, so that a name that is not valid UTF-8 still
    // names its file; sorted by its text.
    const QByteArrayList& files() const { return m_files; }
    // The Icon key of each file, in the order of the files: the icon of the station that a
    // click on the same row of the names plays.
    const QStringList& icons() const { return m_icons; }

    // The selection mapping: the file in the same row as the selected name (-1: none).
    std::optional<QByteArray> stationAt(int nameRow) const;

private:
    QStringList m_names;
    QByteArrayList m_files;
    QStringList m_icons;
};

// The one ordering of both lists: alphabetical in the user's locale, ignoring case. Rows that
// compare equal keep the order they were found in.
void sortStationTexts(QStringList& texts);
// The same order for paths, by their text.
void sortStationPaths(QByteArrayList& paths);

} // namespace wavelark
