#pragma once

#include "stations/station_catalogue.h"

#include <QString>

namespace wavelark {

// The program's station files: the one place that works out their folder, and the one scan of
// it, which the main list, the Channel Manager and the Options' start-up channel rows each run
// at their own moments.
class StationLibrary
{
public:
    // The folder of the program with that executable (see dataFolderFor).
    static StationLibrary forExecutable(const QString& executablePath);
    // The folder's temporaries of station writes that a killed run left go at once.
    explicit StationLibrary(QString folder);

    // With a trailing slash.
    const QString& folder() const { return m_folder; }
    // The folder's station files as sorted lists; nothing where the folder is missing.
    StationCatalogue scan() const;

private:
    QString m_folder;
};

} // namespace wavelark
