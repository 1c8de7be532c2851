#pragma once

#include "platform/settings_store.h"
#include "tests/support/temp_folder.h"

#include <QString>

namespace wavelark::test {

// A program folder with its executable's path and a configuration folder holding the settings
// file, both fresh; stations and settings go in as the user's earlier runs would have left them.
// Fixtures derive from it.
class ProgramFolder
{
public:
    ProgramFolder();

    QString executablePath() const { return programFolder.filePath(QStringLiteral("wavelark")); }
    // A station file whose addresses are http://low/<name> and http://high/<name>.
    void addStation(const QString& fileName, const QString& name) const;
    void storeSetting(const QString& name, const QString& text) const;
    // "<no store>" when the store cannot be opened.
    QString storedSetting(const QString& name) const;

    TempFolder programFolder;
    TempFolder configFolder;
    SettingsLocation settings;
};

} // namespace wavelark::test
