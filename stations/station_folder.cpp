#include "stations/station_folder.h"

#include "platform/ini_file.h"
#include "platform/local_file.h"
#include "platform/locale_text.h"
#include "stations/find_file.h"
#include "stations/station_file.h"

#include <QFile>

namespace wavelark {

namespace {

QString enclosedIn(const QString& text)
{
    const bool quoted = text.size() >= 2 && (text.front() == u'"' || text.front() == u'\'') &&
                        text.back() == text.front();
    return quoted ? text.sliced(1, text.size() - 2) : text;
}

} // namespace

void findStationsIn(TFindFile& finder, const QString& folder)
{
    finder.setPath(folder);
    finder.setFileMask(QStringLiteral("*") + StationExtension);
    finder.setFileAttr({TFileAttrKind::ffaAnyFile});
}

QString stationNameFor(QString text)
{
    for (QChar& c : text) {
        if (c == u'/' || c == u'\\')
            c = u'-';
        else if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    text = text.simplified();
    for (QString inner = enclosedIn(text); inner != text; inner = enclosedIn(text))
        text = inner.simplified();
    return text;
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
    return {readStationKey(stationFile, StationKeys::Name),
            readStationKey(stationFile, StationKeys::LowUrl),
            readStationKey(stationFile, StationKeys::HighUrl)};
}

void writeStation(const QByteArray& stationFile, const Station& station)
{
    IniFile(stationFile)
        .writeStrings(StationKeys::Section, {{StationKeys::Name, station.name},
                                             {StationKeys::LowUrl, station.lowUrl},
                                             {StationKeys::HighUrl, station.highUrl}});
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
