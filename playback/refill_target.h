#pragma once

#include <chrono>

namespace wavelark {

// How much sound to gather before a stream plays, and again after it ran dry. A link slightly
// slower than the stream runs dry again and again; each time the next refill is twice as long,
// up to a limit, so that the drop-outs grow rare; every long stretch without one halves it again.
class RefillTarget
{
public:
    using Duration = std::chrono::milliseconds;

    struct Scale
    {
        Duration first{1000};
        Duration most{10'000};
        Duration cleanStretch{180'000};
    };

    RefillTarget() = default;
    explicit RefillTarget(Scale scale) : m_scale(scale) {}

    // What a stream gathers before it first plays.
    Duration first() const { return m_scale.first; }
    // What to gather after the stream ran dry at `now` (any steady clock's time).
    Duration afterUnderrun(Duration now);

private:
    Scale m_scale;
    int m_doublings = 0;
    Duration m_lastUnderrun{};
};

} // namespace wavelark
