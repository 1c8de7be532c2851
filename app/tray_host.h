#pragma once

#include <QObject>
#include <memory>

namespace wavelark {

// The two kinds of tray on Linux desktops: a StatusNotifier panel on the session bus (KDE,
// GNOME's extensions, most panels of today) and an XEmbed tray, an X window that holds the
// screen's tray selection (trayer, icewm, older panels).
enum class TrayKind { StatusNotifier, XEmbed };

// The trays that the desktop offers now, learnt from the desktop's own signals. Qt decides
// once per run, when the first tray icon is made, whether that icon is served over
// StatusNotifier, and asks the watcher synchronously then; so an icon is made only once this
// tells of a tray, and never while a watcher has yet to answer.
class TrayHost : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether a tray of that kind is there now.
    virtual bool has(TrayKind kind) const = 0;
    // Whether a StatusNotifier watcher is on the bus and has not answered yet.
    virtual bool isWatcherSilent() const = 0;

signals:
    void changed();
};

// The trays of the desktop the program runs on.
std::unique_ptr<TrayHost> desktopTrayHost();

} // namespace wavelark
