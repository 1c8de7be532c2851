#include "sleep/sleep_timer_dialog.h"

#include "sleep/sleep_timer.h"
#include "ui_sleep_timer_dialog.h"

#include <QTimer>

namespace wavelark {

SleepTimerDialog::SleepTimerDialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::SleepTimerDialog>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ui->Minutes->setRange(SleepMinutesLeast, SleepMinutesMost);
    connect(ui->Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(this, &QDialog::accepted, this, [this] { emit minutesChosen(ui->Minutes->value()); });
}

SleepTimerDialog::~SleepTimerDialog() = default;

void SleepTimerDialog::ask()
{
    ui->Minutes->setFocus();
    show();
    raise();
    activateWindow();
}

// The length shown is ready to type over whenever the dialog comes to the front. The spin box
// writes its text afresh as it takes the focus, after this, which drops a selection made now.
void SleepTimerDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, ui->Minutes, &QAbstractSpinBox::selectAll);
}

} // namespace wavelark
