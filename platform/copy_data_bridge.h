#pragma once

#include <QByteArray>
#include <QString>

namespace wavelark {

// The copy-data message of the Windows desktop, carried over the D-Bus session bus: a receiver
// "window of class C" is a connection that owns a name com.quillmoor.CopyData.C.<instance> and
// serves CopyData(t wParam, t dwData, ay data) at /com/quillmoor/CopyData. The message goes to
// every receiver of the class, in the order of their names, each waited for at most two
// seconds; errors and time-outs are ignored. No bus or no receiver: nothing is sent.
// Blocks while it sends: call it off the UI thread.
void sendCopyData(const QString& windowClass, quint64 wParam, quint64 dwData,
                  const QByteArray& data);

} // namespace wavelark
