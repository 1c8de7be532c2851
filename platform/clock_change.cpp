#include "platform/clock_change.h"

#include <QLoggingCategory>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <sys/timerfd.h>
#include <unistd.h>

namespace wavelark {

namespace {

Q_LOGGING_CATEGORY(lcClock, "wavelark.clock", QtWarningMsg)

} // namespace

// A timer on the wall clock that expires only in the far future; TFD_TIMER_CANCEL_ON_SET makes
// the kernel cancel it, and wake its reader with ECANCELED, whenever the clock is set.
ClockChange::ClockChange(QObject* parent) : QObject(parent)
{
    m_fd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd < 0) {
        qCDebug(lcClock) << "no timerfd:" << errno;
        return;
    }
    arm();
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ClockChange::onReadable);
}

ClockChange::~ClockChange()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void ClockChange::arm()
{
    itimerspec far = {};
    far.it_value.tv_sec = std::numeric_limits<time_t>::max() / 2;
    ::timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &far, nullptr);
}

void ClockChange::onReadable()
{
    std::uint64_t expirations = 0;
    if (::read(m_fd, &expirations, sizeof expirations) < 0 && errno == ECANCELED) {
        qCDebug(lcClock) << "wall clock set";
        arm();
        emit changed();
    }
}

} // namespace wavelark
