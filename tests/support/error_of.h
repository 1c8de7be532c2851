#pragma once

#include "platform/error.h"

#include <QString>
#include <functional>

namespace wavelark::test {

// The message of the error the action throws; empty when it throws none.
inline QString errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Error& error) {
        return error.message();
    }
    return {};
}

} // namespace wavelark::test
