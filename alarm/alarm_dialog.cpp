#include "alarm/alarm_dialog.h"

#include "alarm/alarm_settings.h"
#include "platform/handler_guard.h"
#include "settings/options_values.h"
#include "ui_alarm_dialog.h"

#include <QEvent>

namespace wavelark {

namespace {

// A first alarm: seven on weekdays.
AlarmSettings firstAlarm()
{
    AlarmSettings alarm;
    alarm.time = QTime(7, 0);
    alarm.days = parseAlarmDays(QStringLiteral("12345"));
    return alarm;
}

} // namespace

AlarmDialog::AlarmDialog(SettingsLocation settings, AutostartLocation autostart, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::AlarmDialog>()), m_settings(std::move(settings)),
      m_autostart(std::move(autostart))
{
    ui->setupUi(this);
    // Monday first, as the stored digits count the days.
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        m_days[day] = new QCheckBox(ui->Days);
        m_days[day]->setObjectName(QStringLiteral("Day%1").arg(day));
        ui->DaysLayout->addWidget(m_days[day]);
    }
    showDayNames();
    connect(ui->Buttons, &QDialogButtonBox::accepted, this, guarded([this] { store(); }));
    connect(ui->Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

AlarmDialog::~AlarmDialog() = default;

// A stored alarm that cannot be read opens as the first one would.
void AlarmDialog::showAlarm(const QStringList& stations)
{
    AlarmSettings alarm = readAlarmSettings(m_settings);
    if (!alarm.time.isValid())
        alarm = firstAlarm();
    fill(alarm, stations);
    ui->StartupNote->setVisible(!startsWithSession(m_autostart));
    show();
    raise();
    activateWindow();
}

// A station stored that the list no longer holds stays choosable, so OK keeps it.
void AlarmDialog::fill(const AlarmSettings& alarm, const QStringList& stations)
{
    ui->AlarmTime->setTime(alarm.time);
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        m_days[day]->setChecked(alarm.days[day]);
    ui->AlarmStation->clear();
    ui->AlarmStation->addItems(stations);
    if (!alarm.station.isEmpty() && !stations.contains(alarm.station))
        ui->AlarmStation->addItem(alarm.station);
    ui->AlarmStation->setCurrentText(alarm.station);
    if (alarm.station.isEmpty())
        ui->AlarmStation->setCurrentIndex(stations.isEmpty() ? -1 : 0);
    ui->AlarmVolume->setValue(alarm.volume);
    ui->AlarmEnabled->setChecked(alarm.enabled);
}

AlarmSettings AlarmDialog::entered() const
{
    AlarmSettings alarm;
    const QTime time = ui->AlarmTime->time();
    alarm.time = QTime(time.hour(), time.minute());
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        alarm.days[day] = m_days[day]->isChecked();
    alarm.station = ui->AlarmStation->currentText();
    alarm.volume = ui->AlarmVolume->value();
    alarm.enabled = ui->AlarmEnabled->isChecked();
    return alarm;
}

// The dialog stays open where the store refuses, so nothing the user entered is lost.
void AlarmDialog::store()
{
    storeAlarmSettings(m_settings, entered());
    emit alarmStored();
    accept();
}

// In the language the program shows, which need not be the system's.
void AlarmDialog::showDayNames()
{
    const QString names[] = {tr("Mon"), tr("Tue"), tr("Wed"), tr("Thu"),
                             tr("Fri"), tr("Sat"), tr("Sun")};
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        m_days[day]->setText(names[day - Qt::Monday]);
}

void AlarmDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    showDayNames();
}

} // namespace wavelark
