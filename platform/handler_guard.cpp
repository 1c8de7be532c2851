/*
 * Runs a handler and passes the message of a failure derived from std::exception to the one
 * installed reporter.
 */
#include "platform/handler_guard.h"

#include "platform/error.h"

#include <QDebug>

namespace wavelark {

namespace {

ErrorReporter& reporter()
{
    static ErrorReporter installed = [](const QString& message) {
        qWarning().noquote() << message;
    };
    return installed;
}

} // namespace

void setErrorReporter(ErrorReporter reporter)
{
    ::wavelark::reporter() = std::move(reporter);
}

void runGuarded(const std::function<void()>& handler)
{
    QString failure;
    try {
        handler();
        return;
    } catch (const Error& error) {
        // Caught ahead of its base class to take the text as the QString it was made from, without
        // decoding what() from the local encoding.
        failure = error.message();
    } catch (const std::exception& error) {
        failure = QString::fromLocal8Bit(error.what());
    }
    reporter()(failure);
}

} // namespace wavelark
