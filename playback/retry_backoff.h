#pragma once

#include <algorithm>

namespace wavelark {

// Seconds to wait before reconnect number `attempt` (1 for the first): a second longer each
// time, so a station that is briefly gone comes back quickly and one that stays gone is not
// hammered; capped so that it is still picked up within seconds once it returns.
constexpr int MaxRetryDelaySeconds = 10;

constexpr int retryDelaySeconds(int attempt)
{
    return std::clamp(attempt, 1, MaxRetryDelaySeconds);
}

} // namespace wavelark
