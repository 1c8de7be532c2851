#pragma once

#include <QString>
#include <functional>
#include <utility>

namespace wavelark {

// The boundary of every event and timer handler: an error that the handler does not catch ends
// the handler and is shown in the error box; the program goes on. While a box for a message is
// open, the same message is not shown again, so a timer that fails on every tick never piles
// up boxes.
void runGuarded(const std::function<void()>& handler);

// The framework's rule: a full stop is added when the last character sorts after ".".
QString withFullStop(const QString& message);

template <typename Handler> auto guarded(Handler handler)
{
    return [handler = std::move(handler)](auto&&...) { runGuarded(handler); };
}

} // namespace wavelark
