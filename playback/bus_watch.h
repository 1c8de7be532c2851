#pragma once

#include "playback/gst_handles.h"

#include <QSocketNotifier>
#include <functional>

namespace wavelark {

// Hands a pipeline's bus messages to a handler on the thread that made the watch. The bus's
// poll descriptor wakes that thread's event loop, so no GLib main loop is needed and the
// handler never runs on a GStreamer thread.
class BusWatch
{
public:
    using Handler = std::function<void(GstMessage*)>;

    BusWatch(GstBusRef bus, Handler handler);
    BusWatch(const BusWatch&) = delete;
    BusWatch& operator=(const BusWatch&) = delete;

private:
    static int pollDescriptor(GstBus* bus);
    void drain();

    GstBusRef m_bus;
    Handler m_handler;
    QSocketNotifier m_notifier;
};

} // namespace wavelark
