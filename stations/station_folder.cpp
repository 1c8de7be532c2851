#include "stations/station_folder.h"

#include "platform/ini_file.h"
#include "platform/local_file.h"
#include "platform/locale_text.h"
#include "stations/find_file.h"
#include "stations/station_file.h"

#include <QFile>
#include <algorithm>

namespace wavelark {

namespace {

// Text that reads back from the Name key as written: no blanks at either end and no enclosing
// quotes, which the INI reading takes off; a quote inside a quote goes too. One pass, so that a
// name of many nested quotes costs no more than its length.
QString withoutEnclosingQuotes(const QString& text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    const auto trim = [&] {
        while (first < end && text[first].isSpace())
            ++first;
        while (end > first && text[end - 1].isSpace())
            --end;
    };
    trim();
    while (end - first >= 2 && (text[first] == u'"' || text[first] == u'\'') &&
           text[end - 1] == text[first]) {
        ++first;
        --end;
        trim();
    }
    return text.sliced(first, end - first);
}

} // namespace

QString stationNameFor(QString text)
{
    for (QChar& c : text) {
        if (c == u'/' || c == u'\\')
            c = u'-';
    }
    // A cut may leave a name that starts and ends with a quote again.
    return withoutEnclosingQuotes(fittedStationName(withoutEnclosingQuotes(oneLineText(text))));
}

QString fittedStationName(QString name, const QString& suffix)
{
    const qsizetype room =
        MaxReplaceableNameBytes - QFile::encodeName(suffix + StationExtension).size();
    // Every code unit takes a byte at least: beyond that many, nothing fits.
    name = cutWithinUnits(name, std::max<qsizetype>(room, 0));
    while (!name.isEmpty() && QFile::encodeName(name).size() > room)
        name.chop(name.size() >= 2 && name.back().isLowSurrogate() ? 2 : 1);
    return name.trimmed() + suffix;
}

std::optional<QString> stationFileName(const QString& name)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QChar::Null))
        return std::nullopt;
    return singleLineValue(name) + StationExtension;
}

Station readStation(const QByteArray& stationFile)
{
    const QStringList keys =
        readStationKeys(stationFile, {StationKeys::Name, StationKeys::LowUrl, StationKeys::HighUrl,
                                      StationKeys::Icon});
    return {keys[0], keys[1], keys[2], keys[3]};
}

void writeStation(const QByteArray& stationFile, const Station& station)
{
    IniFile::Entries entries{{StationKeys::Name, station.name},
                             {StationKeys::LowUrl, station.lowUrl},
                             {StationKeys::HighUrl, station.highUrl}};
    if (station.icon &&
        (!station.icon->isEmpty() || !readStationKey(stationFile, StationKeys::Icon).isEmpty()))
        entries.push_back({StationKeys::Icon, *station.icon});
    IniFile(stationFile).writeStrings(StationKeys::Section, entries);
}

std::optional<QByteArray> createStation(const QString& folder, const Station& station)
{
    const std::optional<QString> fileName = stationFileName(station.name);
    if (!fileName)
        return std::nullopt;
    const QByteArray file = QFile::encodeName(folder + *fileName);
    writeStation(file, station);
    return file;
}

QByteArray saveStation(const QByteArray& stationFile, const QString& folder, const Station& station)
{
    writeStation(stationFile, station);
    const std::optional<QString> fileName = stationFileName(station.name);
    const QByteArray oldName = stationFile.sliced(stationFile.lastIndexOf('/') + 1);
    if (!fileName || decodeLocalText(oldName) == *fileName)
        return stationFile;
    const QByteArray renamed = QFile::encodeName(folder + *fileName);
    return renameWithoutReplacing(stationFile, renamed) ? renamed : stationFile;
}

void removeStrayStationTemporaries(const QString& folder)
{
    const QByteArray extension = StationExtension.toUtf8();
    removeStrayTemporaries(QFile::encodeName(folder), [&](QByteArrayView name) {
        return name.size() > extension.size() &&
               name.last(extension.size()).compare(extension, Qt::CaseInsensitive) == 0;
    });
}

void deleteStation(const QByteArray& stationFile)
{
    removeFile(stationFile);
}

} // namespace wavelark
