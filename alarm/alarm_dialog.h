#pragma once

#include "alarm/alarm_schedule.h"
#include "platform/autostart.h"
#include "platform/settings_store.h"

#include <QCheckBox>
#include <QDialog>
#include <QStringList>
#include <array>
#include <memory>

namespace Ui {
class AlarmDialog;
}

namespace wavelark {

// The alarm's dialog: the time, the days, the station, the volume and the switch. OK stores them
// in the settings; it says when the program does not start with the session, since the alarm
// lives only while the program runs.
class AlarmDialog final : public QDialog
{
    Q_OBJECT

public:
    AlarmDialog(SettingsLocation settings, AutostartLocation autostart, QWidget* parent = nullptr);
    ~AlarmDialog() override;

    // Fills the form from the settings, with the stations of the list to choose from, and shows
    // it.
    void showAlarm(const QStringList& stations);

signals:
    // OK stored the alarm.
    void alarmStored();

protected:
    void changeEvent(QEvent* event) override;

private:
    void showDayNames();
    void fill(const AlarmSettings& alarm, const QStringList& stations);
    AlarmSettings entered() const;
    void store();

    std::unique_ptr<Ui::AlarmDialog> ui;
    SettingsLocation m_settings;
    AutostartLocation m_autostart;
    std::array<QCheckBox*, 8> m_days{};
};

} // namespace wavelark
