#pragma once

#include <QString>
#include <functional>
#include <utility>

namespace wavelark {

// The boundary of every event and timer handler: an error that the handler does not catch ends
// the handler and goes to the error reporter (the error box, once the application installed
// it); the program goes on.
void runGuarded(const std::function<void()>& handler);

template <typename Handler> auto guarded(Handler handler)
{
    return [handler = std::move(handler)](auto&&...) { runGuarded(handler); };
}

// Where the messages of failed handlers go. Until one is installed they go to the log.
using ErrorReporter = std::function<void(const QString& message)>;
void setErrorReporter(ErrorReporter reporter);

} // namespace wavelark
