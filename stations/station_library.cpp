#include "stations/station_library.h"

#include "platform/data_folder.h"
#include "stations/find_file.h"
#include "stations/station_file.h"
#include "stations/station_folder.h"

namespace wavelark {

StationLibrary StationLibrary::forExecutable(const QString& executablePath)
{
    return StationLibrary(dataFolderFor(executablePath));
}

StationLibrary::StationLibrary(QString folder) : m_folder(std::move(folder))
{
    if (!m_folder.endsWith(QLatin1Char('/')))
        m_folder += QLatin1Char('/');
    removeStrayStationTemporaries(m_folder);
}

StationCatalogue StationLibrary::scan() const
{
    StationCatalogue catalogue;
    TFindFile finder;
    finder.setPath(m_folder);
    finder.setFileMask(QStringLiteral("*") + StationExtension);
    // A finder keeps the folder it started in when it is given one that does not exist; the
    // list then shows nothing rather than the stations of the folder the program started from.
    if (finder.path() == m_folder)
        catalogue.scan(finder);
    return catalogue;
}

} // namespace wavelark
