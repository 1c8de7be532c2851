#pragma once

#include <QUrl>

namespace wavelark {

// What real stations publish in their playlists: HTTP (with SHOUTcast's icy aliases), Windows
// Media and RTSP/RTMP servers. Other schemes reach this machine itself: its files, devices, or
// a socket listening on every interface (udp://).
bool isNetworkStream(const QUrl& url);

} // namespace wavelark
