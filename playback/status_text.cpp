#include "playback/status_text.h"

namespace wavelark::statustext {

QString connecting()
{
    return QStringLiteral("Connecting…");
}

QString buffering(int percent)
{
    return QStringLiteral("Buffering %1%").arg(percent);
}

QString playing(const QString& title)
{
    return title.isEmpty() ? QStringLiteral("Playing") : QStringLiteral("Playing: ") + title;
}

QString stopped()
{
    return QStringLiteral("Stopped");
}

QString reconnecting(int seconds)
{
    return QStringLiteral("Reconnecting in %1 s…").arg(seconds);
}

QString cannotPlay(const QString& reason)
{
    return QStringLiteral("Cannot play: ") + reason;
}

} // namespace wavelark::statustext
