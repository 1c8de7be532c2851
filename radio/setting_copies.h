#pragma once

#include "platform/settings_store.h"

#include <QString>

namespace wavelark {

// The in-memory copies of the messenger and quality settings: a tune and the list update read
// these, not the store, and they change only when reloaded, at the moments the program gives.
class SettingCopies
{
public:
    explicit SettingCopies(SettingsLocation settings) : m_settings(std::move(settings)) {}

    // A key that cannot be opened keeps the old copy.
    void reloadMessenger();
    void reloadQuality();
    void reload();

    // The stored texts as they were read.
    const QString& messenger() const { return m_messenger; }
    const QString& quality() const { return m_quality; }
    bool announces() const;
    bool playsLowQuality() const;

private:
    void reloadCopy(const QString& name, QString& copy);

    SettingsLocation m_settings;
    QString m_messenger;
    QString m_quality;
};

} // namespace wavelark
