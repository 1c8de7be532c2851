#pragma once

#include <QObject>

class QSocketNotifier;

namespace wavelark {

// Tells when the wall clock jumps: set by hand or by time synchronisation, and after a suspend
// where the kernel counts the resume as a jump. A change of time zone is no jump of the clock and
// is not told; whoever needs it looks at the clock from time to time too.
// Where the kernel offers no such timer, nothing is ever told.
class ClockChange final : public QObject
{
    Q_OBJECT

public:
    explicit ClockChange(QObject* parent = nullptr);
    ~ClockChange() override;

signals:
    void changed();

private:
    void arm();
    void onReadable();

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace wavelark
