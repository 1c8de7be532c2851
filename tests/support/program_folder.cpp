/*
 * Fills a program folder and its settings file: station files are written as plain bytes, while a
 * setting goes through a SettingsAccess opened for that one call, so reading it back depends on
 * nothing kept in this object.
 */
#include "tests/support/program_folder.h"

#include "tests/support/station_bytes.h"

#include <gtest/gtest.h>

namespace wavelark::test {

ProgramFolder::ProgramFolder()
    : settings{configFolder.filePath(QStringLiteral("Quillmoor/Wavelark.conf"))}
{
}

void ProgramFolder::addStation(const QString& fileName, const QString& name) const
{
    programFolder.write(fileName, stationBytes(name, "http://low/" + name, "http://high/" + name));
}

void ProgramFolder::storeSetting(const QString& name, const QString& text) const
{
    SettingsAccess access(settings);
    // A failed ASSERT_TRUE returns from this function but not from its caller, so the test goes on
    // with the failure recorded.
    ASSERT_TRUE(access.openKey());
    access.writeString(name, text);
}

QString ProgramFolder::storedSetting(const QString& name) const
{
    SettingsAccess access(settings);
    return access.openKey() ? access.readString(name) : QStringLiteral("<no store>");
}

} // namespace wavelark::test
