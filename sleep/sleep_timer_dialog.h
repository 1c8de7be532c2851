#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class SleepTimerDialog;
}

namespace wavelark {

// The sleep timer's "Custom…": a length of one's own, in minutes. OK hands it on; Cancel, Escape
// and the close box leave the timer as it was.
class SleepTimerDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SleepTimerDialog(QWidget* parent = nullptr);
    ~SleepTimerDialog() override;

    // Shows the dialog, or brings it to the front, with the length last asked for ready to type
    // over.
    void ask();

signals:
    void minutesChosen(int minutes);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::SleepTimerDialog> ui;
};

} // namespace wavelark
