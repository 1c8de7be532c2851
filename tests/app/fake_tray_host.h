/*
 * Answers questions about the desktop's tray from two stored values that a test can change.
 * offer() replaces both before it emits changed(), so a slot that asks at once reads the new
 * state.
 */
#pragma once

#include "app/tray_host.h"

#include <optional>

namespace wavelark::test {

// A desktop whose tray comes and goes as the test says.
class FakeTrayHost final : public TrayHost
{
public:
    FakeTrayHost(std::optional<TrayKind> tray, bool watcherSilent)
        : m_tray(tray), m_watcherSilent(watcherSilent)
    {
    }

    bool has(TrayKind kind) const override { return m_tray == kind; }
    bool isWatcherSilent() const override { return m_watcherSilent; }

    void offer(std::optional<TrayKind> tray, bool watcherSilent = false)
    {
        m_tray = tray;
        m_watcherSilent = watcherSilent;
        emit changed();
    }

private:
    std::optional<TrayKind> m_tray;
    bool m_watcherSilent;
};

} // namespace wavelark::test
