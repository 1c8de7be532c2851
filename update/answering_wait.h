#pragma once

#include <functional>
#include <stop_token>

namespace wavelark {

// Runs `work` on a thread of its own and waits for it in an event loop that goes on with all but
// the user's input: timers fire, windows repaint and D-Bus calls are answered, while clicks and
// keys wait until the work is done, as they would for work on this thread. An exception of the
// work is thrown here. Returns false when the event loop was ended first, as it is when the
// program ends: the work is then asked to stop, and waited for.
bool runWhileAnswering(const std::function<void(std::stop_token)>& work);

} // namespace wavelark
