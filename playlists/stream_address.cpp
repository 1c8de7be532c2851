/*
 * Decides by the scheme alone, against a fixed list and without regard to case; an address without
 * a scheme gives false.
 */
#include "playlists/stream_address.h"

#include <QStringList>

namespace wavelark {

bool isNetworkStream(const QUrl& url)
{
    static const QStringList schemes = {
        QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("icy"),
        QStringLiteral("icyx"), QStringLiteral("mms"),   QStringLiteral("mmsh"),
        QStringLiteral("rtsp"), QStringLiteral("rtmp"),
    };
    return schemes.contains(url.scheme().toLower());
}

} // namespace wavelark
