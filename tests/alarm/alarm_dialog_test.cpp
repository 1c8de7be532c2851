/*
 * Drives one AlarmDialog through two openings: a first alarm is entered and accepted with OK, then
 * the dialog is opened again once the autostart entry has been set. What happened is read from the
 * stored settings and from the controls, found by object name or accessible name. Both halves
 * share one dialog and one settings store, so the second relies on what the first saved.
 */
#include "alarm/alarm_dialog.h"
#include "alarm/alarm_settings.h"
#include "settings/options_values.h"
#include "tests/support/printers.h"
#include "tests/support/program_folder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace wavelark;
using namespace wavelark::test;

namespace {

class AlarmDialogTest : public testing::Test, protected ProgramFolder
{
protected:
    AutostartLocation autostart() const
    {
        return {configFolder.filePath("autostart/quillmoor-wavelark.desktop")};
    }
    template <typename Widget> Widget& control(const char* accessibleName)
    {
        for (Widget* widget : dialog.findChildren<Widget*>()) {
            if (widget->accessibleName() == accessibleName)
                return *widget;
        }
        // Throwing the name makes gtest report which control was missing, where a null reference
        // would crash the run.
        throw std::runtime_error(accessibleName);
    }

    AlarmDialog dialog{settings, autostart()};
};

TEST_F(AlarmDialogTest, StoresWhatIsEnteredAndSaysWhenTheSessionDoesNotStartTheProgram)
{
    dialog.showAlarm({"Jazz", "Rock"});
    EXPECT_EQ(dialog.windowTitle(), "Alarm");
    EXPECT_EQ(control<QTimeEdit>("Time").time(), QTime(7, 0)) << "a first alarm";
    const auto* note = dialog.findChild<QLabel*>("StartupNote");
    EXPECT_TRUE(note->isVisible());

    control<QTimeEdit>("Time").setTime(QTime(6, 45));
    control<QComboBox>("Station").setCurrentText("Rock");
    control<QSpinBox>("Volume").setValue(30);
    dialog.findChild<QCheckBox*>("Day1")->setChecked(false);
    dialog.findChild<QCheckBox*>("Day6")->setChecked(true);
    dialog.findChild<QCheckBox*>("AlarmEnabled")->setChecked(true);
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(storedSetting("Alarm Time"), "06:45");
    // Day1 and Day6 are the two boxes touched above, so 2 to 5 must have been ticked already in a
    // first alarm.
    EXPECT_EQ(storedSetting("Alarm Days"), "23456");
    EXPECT_EQ(storedSetting("Alarm Station"), "Rock");
    EXPECT_EQ(storedSetting("Alarm Volume"), "30");
    EXPECT_EQ(storedSetting("Alarm Enabled"), "True");

    // The dialog is not rebuilt, so the note can disappear only if showAlarm() looks at the
    // autostart state on each opening.
    setStartsWithSession(autostart(), true, executablePath());
    dialog.showAlarm({"Jazz"});
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(control<QComboBox>("Station").currentText(), "Rock") << "kept though not listed";
    EXPECT_EQ(control<QTimeEdit>("Time").time(), QTime(6, 45));
}

} // namespace
