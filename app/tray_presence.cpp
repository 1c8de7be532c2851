#include "app/tray_presence.h"

#include "platform/handler_guard.h"
#include "platform/ui/plain_text.h"
#include "playback/radio_core.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

namespace wavelark {

namespace {

const QString TrayHint = QStringLiteral("Wavelark 2006 v.1.0");
constexpr int IconSizes[] = {16, 24, 32, 48, 64, 72, 96, 128};
constexpr int TrayWatchMs = 2000;

QIcon programIcon()
{
    const QPixmap source(QStringLiteral(":/wavelark/wavelark.png"));
    QIcon icon;
    for (const int size : IconSizes)
        icon.addPixmap(source.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return icon;
}

} // namespace

TrayPresence::TrayPresence(QWidget& window, RadioCore& radio)
    : QObject(&window), m_window(window), m_radio(radio),
      CoolTrayIcon1(new QSystemTrayIcon(programIcon(), this)), PopupMenu1(new QMenu(&window)),
      m_trayAvailable(&QSystemTrayIcon::isSystemTrayAvailable)
{
    CoolTrayIcon1->setObjectName(QStringLiteral("CoolTrayIcon1"));
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    CoolTrayIcon1->setToolTip(TrayHint + QLatin1Char(' '));
    createMenu();
    CoolTrayIcon1->setContextMenu(PopupMenu1);
    connect(CoolTrayIcon1, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick)
                    runGuarded([this] { RestoreClick(); });
            });
    connect(&m_radio, &RadioCore::announcedStationChanged, this, &TrayPresence::showHint);
    m_trayWatch.setInterval(TrayWatchMs);
    connect(&m_trayWatch, &QTimer::timeout, this, &TrayPresence::checkTrayStillThere);
    // A tray host that goes away takes the hidden window's only way back with it.
    auto* hostWatch = new QDBusServiceWatcher(QStringLiteral("org.kde.StatusNotifierWatcher"),
                                              QDBusConnection::sessionBus(),
                                              QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(hostWatch, &QDBusServiceWatcher::serviceRegistered, this, [this] {
        m_hostGone = false;
        CoolTrayIcon1->show();
    });
    connect(hostWatch, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        m_hostGone = true;
        leaveTray();
    });
    CoolTrayIcon1->show();
}

TrayPresence::~TrayPresence() = default;

void TrayPresence::addItem(QMenu& menu, const QString& name, const QString& caption,
                           std::function<void()> handler)
{
    QAction* item = menu.addAction(caption);
    item->setObjectName(name);
    connect(item, &QAction::triggered, this, guarded(std::move(handler)));
}

void TrayPresence::createMenu()
{
    addItem(*PopupMenu1, QStringLiteral("Restore"), QStringLiteral("&Open Window"),
            [this] { RestoreClick(); });
    addItem(*PopupMenu1, QStringLiteral("StartRadio"), QStringLiteral("&Start Radio"),
            [this] { m_radio.StartRadioClick(); });
    addItem(*PopupMenu1, QStringLiteral("StopRadio"), QStringLiteral("&Stop Radio"),
            [this] { m_radio.StopRadioClick(); });
    QMenu* volume = PopupMenu1->addMenu(QStringLiteral("&Volume"));
    volume->setObjectName(QStringLiteral("VolumeMenu"));
    for (const int preset : {100, 75, 50, 25, 0})
        addItem(*volume, QStringLiteral("Vol_%1").arg(preset), QStringLiteral("&%1").arg(preset),
                [this, preset] { m_radio.applyVolumePreset(preset); });
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N3"));
    addItem(*PopupMenu1, QStringLiteral("Exit"), QStringLiteral("&Exit"), [this] { ExitClick(); });
}

// The hint shows station names, which are outside text.
void TrayPresence::showHint(const std::optional<QString>& station)
{
    CoolTrayIcon1->setToolTip(
        plainToolTip(station ? TrayHint + QStringLiteral(" - ") + *station : TrayHint));
}

void TrayPresence::MinimizeToTray()
{
    CoolTrayIcon1->show();
    if (m_inTray || m_hostGone || !m_trayAvailable())
        return;
    m_placeBeforeTray = m_window.pos();
    m_inTray = true;
    m_window.hide();
    m_trayWatch.start();
}

void TrayPresence::RestoreClick()
{
    if (m_inTray) {
        m_inTray = false;
        m_trayWatch.stop();
        m_window.move(m_placeBeforeTray);
        m_window.showNormal();
        m_window.activateWindow();
    } else if (m_window.isMinimized()) {
        m_window.showNormal();
        m_window.activateWindow();
    }
}

void TrayPresence::checkTrayStillThere()
{
    if (!m_trayAvailable())
        leaveTray();
}

// The tray went away: the window waits minimized on the taskbar instead.
void TrayPresence::leaveTray()
{
    if (!m_inTray)
        return;
    m_inTray = false;
    m_trayWatch.stop();
    m_window.showMinimized();
}

void TrayPresence::ExitClick()
{
    m_window.close();
    QCoreApplication::quit();
}

} // namespace wavelark
