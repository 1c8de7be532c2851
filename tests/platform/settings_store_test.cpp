#include "platform/error.h"
#include "platform/settings_store.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

#include <QSettings>
#include <gtest/gtest.h>

using namespace wavelark;
using wavelark::test::TempFolder;

namespace {

QString errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Error& error) {
        return error.message();
    }
    return {};
}

} // namespace

TEST(SettingsStore, OpeningCreatesTheStoreAndValuesRoundTripUnderTheirOwnNames)
{
    TempFolder config;
    const SettingsLocation location{config.filePath("Quillmoor/Wavelark.conf")};
    SettingsAccess access(location);
    EXPECT_FALSE(access.isOpen());
    ASSERT_TRUE(access.openKey());
    EXPECT_TRUE(QFileInfo::exists(location.fileName));

    EXPECT_EQ(access.readString("Start Minimized"), "");
    access.writeString("Start Minimized", "True");
    access.writeString("Startup Channel", "Jazz, Blues & more");
    access.writeString("Volume", "70");

    SettingsAccess later(location);
    ASSERT_TRUE(later.openKey());
    EXPECT_EQ(later.readString("Start Minimized"), "True");
    EXPECT_EQ(later.readString("Startup Channel"), "Jazz, Blues & more");
    EXPECT_EQ(later.readString("start minimized"), "") << "names are exact";
    later.deleteValue("Volume");
    later.deleteValue("Never Stored");
    EXPECT_EQ(SettingsAccess(location).readString("Volume"), "") << "no key open reads empty";
    EXPECT_EQ(QSettings(location.fileName, QSettings::IniFormat).value("Volume"), QVariant());
    EXPECT_EQ(QSettings(location.fileName, QSettings::IniFormat).childGroups(), QStringList())
        << "values sit at the top level";
}

TEST(SettingsStore, StoreThatCannotBeCreatedReadsEmptyAndRefusesWrites)
{
    TempFolder config;
    config.write("Quillmoor", "a regular file where the folder should be");
    config.makeFolder("Wavelark.conf");
    for (const QString& fileName :
         {config.filePath("Quillmoor/Wavelark.conf"), config.filePath("Wavelark.conf")}) {
        SettingsAccess access({fileName});
        EXPECT_FALSE(access.openKey()) << fileName.toStdString();
        EXPECT_FALSE(access.isOpen());
        EXPECT_EQ(access.readString("Volume"), "");
        EXPECT_EQ(errorOf([&] { access.writeString("Volume", "50"); }),
                  "Failed to set data for 'Volume'");
        EXPECT_EQ(errorOf([&] { access.deleteValue("Volume"); }), "");
    }
}

TEST(SettingsStore, ValueNotHeldAsTextIsAnInvalidDataType)
{
    TempFolder config;
    config.write("Wavelark.conf", "[General]\nVolume=10, 20\nLanguage=@ByteArray(abc)\nName=ok\n");
    SettingsAccess access({config.filePath("Wavelark.conf")});
    ASSERT_TRUE(access.openKey());
    EXPECT_EQ(errorOf([&] { access.readString("Volume"); }), "Invalid data type for 'Volume'");
    EXPECT_EQ(errorOf([&] { access.readString("Language"); }), "Invalid data type for 'Language'");
    EXPECT_EQ(access.readString("Name"), "ok");
}

TEST(SettingsStore, GarbageFileStillOpensAndTakesWrites)
{
    TempFolder config;
    config.write("Wavelark.conf", QByteArray("\x00\xff\xfe[[[=\n\x01garbage==\r\n]]", 20));
    const SettingsLocation location{config.filePath("Wavelark.conf")};
    SettingsAccess access(location);
    ASSERT_TRUE(access.openKey());
    EXPECT_EQ(access.readString("Volume"), "");
    access.writeString("Volume", "30");
    SettingsAccess later(location);
    ASSERT_TRUE(later.openKey());
    EXPECT_EQ(later.readString("Volume"), "30");
}
