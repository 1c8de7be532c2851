/*
 * Checks reading and switching the desktop entry that starts the program with the session. Each
 * row sets up one state of the entry in a fresh folder, reads it, turns it off, looks at what is
 * left on disk and then turns it on. That last step works on whatever the turning off left behind.
 */
#include "platform/autostart.h"
#include "settings/options_values.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <optional>

using namespace wavelark;
using wavelark::test::TempFolder;

// The box shows whether the session starts a program under the entry's name, whichever copy
// it starts; turning it off takes such an entry away and leaves one that is off as it is.
TEST(OptionsValues, StartsWithSessionFollowsTheEntryAndTurningOffRemovesOnlyOneThatIsOn)
{
    const QString executable = QStringLiteral("/opt/wavelark/wavelark");
    // The closing newline lets a row append one more key on a line of its own.
    const QByteArray other = "[Desktop Entry]\nType=Application\nExec=/opt/other/wavelark\n";
    const struct
    {
        const char* what;
        std::optional<QByteArray> entry;
        bool on;
        bool kept;
    } cases[] = {
        {"no entry", std::nullopt, false, false},
        {"this copy", "[Desktop Entry]\nExec=" + execValueFor(executable).toUtf8() + "\n", true,
         false},
        {"another copy", other, true, false},
        {"hidden by the desktop", other + "Hidden=true\n", false, true},
        {"turned off in a GNOME session", other + "X-GNOME-Autostart-enabled=false\n", false, true},
        {"empty Exec", "[Desktop Entry]\nType=Application\nExec=\n", false, true},
    };
    for (const auto& row : cases) {
        TempFolder config;
        const AutostartLocation autostart{config.filePath("autostart/quillmoor-wavelark.desktop")};
        // Without an entry the autostart folder is missing too, so turning on has to work from
        // nothing.
        if (row.entry) {
            config.makeFolder("autostart");
            config.write("autostart/quillmoor-wavelark.desktop", *row.entry);
        }
        EXPECT_EQ(startsWithSession(autostart), row.on) << row.what;
        setStartsWithSession(autostart, false, executable);
        QFile entry(autostart.fileName);
        EXPECT_EQ(entry.exists(), row.kept) << row.what;
        // An entry that is kept must hold the same bytes as before, not merely exist.
        if (row.kept && entry.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(entry.readAll(), *row.entry) << row.what;
        }
        setStartsWithSession(autostart, true, executable);
        // Holds for the hidden and disabled entries as well, which were left in place above.
        EXPECT_TRUE(startsWithSession(autostart)) << row.what;
    }
}
