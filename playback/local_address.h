#pragma once

#include "playback/stream_failure.h"

#include <QString>
#include <QUrl>
#include <optional>

namespace wavelark {

// Why a local address cannot be handed to GStreamer, or nothing when it names a regular file
// this process may read (or is no local address). GStreamer opens a file the way it finds it:
// a FIFO blocks the thread that opens it until something writes, and a device plays its
// endless bytes as noise or nothing. So only a regular file gets that far. Never blocks on the
// file: a device is not opened at all, and a file swapped for a FIFO since it was looked at
// is opened without waiting.
std::optional<StreamFailure> localFileFailure(const QUrl& url);

// The local file as the user knows it, short enough for the status: the whole path where it is
// short ("/dev/zero"), otherwise its last part.
QString localFileName(const QUrl& url);

} // namespace wavelark
