/*
 * Works out the refill length from a count of doublings that clean time reduces.
 */
#include "playback/refill_target.h"

#include <algorithm>

namespace wavelark {

RefillTarget::Duration RefillTarget::afterUnderrun(Duration now)
{
    if (m_doublings > 0 && m_scale.cleanStretch.count() > 0) {
        const auto cleanStretches = (now - m_lastUnderrun) / m_scale.cleanStretch;
        m_doublings =
            static_cast<int>(std::max<decltype(cleanStretches)>(0, m_doublings - cleanStretches));
    }
    m_lastUnderrun = now;
    // By default 1, 2, 4, 8, then 10 s; six clean minutes then take the count from 4 to 2, giving
    // 4 s.
    const Duration target = std::min(m_scale.most, m_scale.first * (1 << m_doublings));
    if (target < m_scale.most)
        ++m_doublings;
    return target;
}

} // namespace wavelark
