/*
 * Reads the stored volume text as a number and maps that number to a bar position; unreadable text
 * passes between the two steps as nullopt.
 */
#include "settings/settings_values.h"

#include <QRegularExpression>
#include <algorithm>

namespace wavelark {

std::optional<qint32> parseStoredVolume(const QString& stored)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    if (!decimal.match(stored).hasMatch())
        return std::nullopt;
    bool ok = false;
    // The pattern sets no limit on length, so 2147483648 gets this far and only ok turns it away.
    const qint32 value = stored.toInt(&ok, 10);
    return ok ? std::optional<qint32>(value) : std::nullopt;
}

int volumeBarPosition(const std::optional<qint32>& storedVolume)
{
    if (!storedVolume)
        return InitialVolumePosition;
    return std::clamp(*storedVolume / 10, 0, 10);
}

} // namespace wavelark
