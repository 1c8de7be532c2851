/*
 * Builds each status line from a translatable text, under one shared context named outright
 * because free functions have no tr() of their own.
 */
#include "playback/status_text.h"

#include <QCoreApplication>

namespace wavelark::statustext {

QString connecting()
{
    return QCoreApplication::translate("StatusText", "Connecting…");
}

QString buffering(int percent)
{
    // Only %1 is replaced; the last percent sign is printed as it stands.
    return QCoreApplication::translate("StatusText", "Buffering %1%").arg(percent);
}

QString playing(const QString& title)
{
    // Without a title a separate text is used, which avoids a dangling colon.
    return title.isEmpty() ? QCoreApplication::translate("StatusText", "Playing")
                           : QCoreApplication::translate("StatusText", "Playing: %1").arg(title);
}

QString stopped()
{
    return QCoreApplication::translate("StatusText", "Stopped");
}

QString reconnecting(int seconds)
{
    return QCoreApplication::translate("StatusText", "Reconnecting in %1 s…").arg(seconds);
}

QString cannotPlay(const QString& reason)
{
    return QCoreApplication::translate("StatusText", "Cannot play: %1").arg(reason);
}

} // namespace wavelark::statustext
