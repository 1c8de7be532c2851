#pragma once

#include <QString>
#include <stdexcept>

namespace wavelark {

// The one error type of the program. A handler that does not catch it ends at the failing
// step; the handler guard shows the message in the error box.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }

    const QString& message() const { return m_message; }

private:
    QString m_message;
};

} // namespace wavelark
