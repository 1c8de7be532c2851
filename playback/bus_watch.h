#pragma once

#include "playback/gst_handles.h"

#include <QSocketNotifier>
#include <functional>
#include <memory>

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

    // Ends a watch, from inside its own handler too (a pipeline given up as one of its messages
    // is handled): no message is handled after, and the watch goes once the event loop is back.
    static void retire(std::unique_ptr<BusWatch> watch);

private:
    static int pollDescriptor(GstBus* bus);
    void drain();

    GstBusRef m_bus;
    Handler m_handler;
    QSocketNotifier m_notifier;
    bool m_retired = false;
};

} // namespace wavelark
