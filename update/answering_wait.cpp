#include "update/answering_wait.h"

#include <QEventLoop>
#include <atomic>
#include <exception>
#include <thread>

namespace wavelark {

bool runWhileAnswering(const std::function<void(std::stop_token)>& work)
{
    QEventLoop loop;
    std::atomic<bool> done = false;
    std::exception_ptr failure;
    bool finished = false;
    {
        // Declared after the loop, so the thread has ended before the loop it wakes goes.
        const std::jthread worker([&](std::stop_token stop) {
            try {
                work(std::move(stop));
            } catch (...) {
                failure = std::current_exception();
            }
            done = true;
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        finished = done;
    }
    if (finished && failure)
        std::rethrow_exception(failure);
    return finished;
}

} // namespace wavelark
