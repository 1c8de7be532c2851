/*
 * A socket notifier on the bus's descriptor runs drain, which lends each popped message to the
 * handler until the queue is empty or the watch is retired.
 */
#include "playback/bus_watch.h"

#include <QTimer>

namespace wavelark {

BusWatch::BusWatch(GstBusRef bus, Handler handler)
    : m_bus(std::move(bus)), m_handler(std::move(handler)),
      m_notifier(pollDescriptor(m_bus.get()), QSocketNotifier::Read)
{
    QObject::connect(&m_notifier, &QSocketNotifier::activated, [this] { drain(); });
}

int BusWatch::pollDescriptor(GstBus* bus)
{
    GPollFD pollFd{};
    gst_bus_get_pollfd(bus, &pollFd);
    return pollFd.fd;
}

void BusWatch::retire(std::unique_ptr<BusWatch> watch)
{
    watch->m_retired = true;
    watch->m_notifier.setEnabled(false);
    // The lambda owns the watch, so it outlives a handler still running in drain.
    QTimer::singleShot(0, [gone = std::shared_ptr<BusWatch>(std::move(watch))] {});
}

// The descriptor stays readable while messages wait, so everything queued is handled now.
void BusWatch::drain()
{
    // Tested again after each message, as the handler may have retired this watch.
    while (!m_retired) {
        GstMessage* raw = gst_bus_pop(m_bus.get());
        if (!raw)
            return;
        GstMessageRef message(raw, RefMode::Adopt);
        m_handler(message.get());
    }
}

} // namespace wavelark
