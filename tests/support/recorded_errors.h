#pragma once

#include "platform/handler_guard.h"

#include <QDebug>
#include <QStringList>

namespace wavelark::test {

// For the tests without widgets, where no error box exists: the messages of failed handlers,
// recorded while the object lives; they go to the log again afterwards.
class RecordedErrors
{
public:
    RecordedErrors()
    {
        setErrorReporter([this](const QString& message) { messages << message; });
    }
    ~RecordedErrors()
    {
        setErrorReporter([](const QString& message) { qWarning().noquote() << message; });
    }
    RecordedErrors(const RecordedErrors&) = delete;
    RecordedErrors& operator=(const RecordedErrors&) = delete;

    QStringList messages;
};

} // namespace wavelark::test
