#include "playback/bus_watch.h"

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

// The descriptor stays readable while messages wait, so everything queued is handled now.
void BusWatch::drain()
{
    while (GstMessage* raw = gst_bus_pop(m_bus.get())) {
        GstMessageRef message(raw, RefMode::Adopt);
        m_handler(message.get());
    }
}

} // namespace wavelark
