#include "app/tray_presence.h"

#include "notifications/title_setting.h"
#include "platform/handler_guard.h"
#include "platform/ui/plain_text.h"
#include "radio/radio_core.h"
#include "sleep/sleep_timer.h"
#include "sleep/sleep_timer_menu.h"
#include "wavelark/version.h"

#include <QMenu>
#include <QSystemTrayIcon>

namespace wavelark {

namespace {

constexpr int IconSizes[] = {16, 24, 32, 48, 64, 72, 96, 128};

QIcon programIcon()
{
    const QPixmap source(QStringLiteral(":/wavelark/wavelark.png"));
    QIcon icon;
    for (const int size : IconSizes)
        icon.addPixmap(source.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return icon;
}

} // namespace

TrayPresence::TrayPresence(RadioCore& radio, SettingsLocation settings,
                           std::unique_ptr<TrayHost> host)
    : m_radio(radio), m_settings(std::move(settings)), PopupMenu1(std::make_unique<QMenu>()),
      m_host(std::move(host)), m_stationHint(ProgramVersion::Name + QLatin1Char(' ')),
      m_hint(m_stationHint)
{
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    createMenu();
    runGuarded([this] { showNotifySwitch(); });
    connect(&m_radio, &RadioCore::announcedStationChanged, this, &TrayPresence::showHint);
    connect(m_host.get(), &TrayHost::changed, this, &TrayPresence::followTrays);
    followTrays();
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
    addItem(*PopupMenu1, QStringLiteral("FindStations"), QStringLiteral("&Find Stations"),
            [this] { emit findStationsRequested(); });
    m_notifyItem = PopupMenu1->addAction(QStringLiteral("&Notify on New Titles"));
    m_notifyItem->setObjectName(QStringLiteral("NotifyNewTitles"));
    m_notifyItem->setCheckable(true);
    connect(m_notifyItem, &QAction::triggered, this, &TrayPresence::storeNotifySwitch);
    // The settings file may have changed since: another copy of the program, an editor.
    connect(PopupMenu1.get(), &QMenu::aboutToShow, this, guarded([this] { showNotifySwitch(); }));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N3"));
    addItem(*PopupMenu1, QStringLiteral("Exit"), QStringLiteral("&Exit"), [this] { ExitClick(); });
}

void TrayPresence::followSleepTimer(SleepTimerMenu& sleepTimer)
{
    QAction* below = PopupMenu1->findChild<QAction*>(QStringLiteral("FindStations"));
    PopupMenu1->insertMenu(below, sleepTimer.createMenu(PopupMenu1.get()));
    connect(&sleepTimer.timer(), &SleepTimer::minutesLeftChanged, this,
            &TrayPresence::showSleepHint);
}

void TrayPresence::showHint(const std::optional<QString>& station)
{
    m_stationHint =
        station ? ProgramVersion::Name + QStringLiteral(" - ") + *station : ProgramVersion::Name;
    updateHint();
}

void TrayPresence::showSleepHint(std::optional<int> minutesLeft)
{
    m_sleepHint = minutesLeft ? std::optional(sleepTimeLeftText(*minutesLeft)) : std::nullopt;
    updateHint();
}

// The hint shows station names, which are outside text.
void TrayPresence::updateHint()
{
    m_hint = plainToolTip(m_sleepHint ? m_stationHint + QLatin1Char('\n') + *m_sleepHint
                                      : m_stationHint);
    if (CoolTrayIcon1)
        CoolTrayIcon1->setToolTip(m_hint);
}

// The item shows what is stored: unchecked where the value cannot be read, and a write that
// failed does not leave it showing otherwise.
void TrayPresence::showNotifySwitch()
{
    m_notifyItem->setChecked(false);
    m_notifyItem->setChecked(notifiesNewTitles(m_settings));
}

void TrayPresence::storeNotifySwitch(bool on)
{
    runGuarded([this, on] { storeNotifiesNewTitles(m_settings, on); });
    runGuarded([this] { showNotifySwitch(); });
}

// A tray that appears gets the icon.
void TrayPresence::followTrays()
{
    const bool anyTray = m_host->has(TrayKind::StatusNotifier) || m_host->has(TrayKind::XEmbed);
    if (!CoolTrayIcon1 && anyTray && !m_host->isWatcherSilent())
        createIcon(m_host->has(TrayKind::StatusNotifier) ? TrayKind::StatusNotifier
                                                         : TrayKind::XEmbed);
    emit traysChanged();
}

// Qt serves the icon over StatusNotifier where a panel shows such items when the icon is made,
// and from then on for the whole run; over XEmbed otherwise.
void TrayPresence::createIcon(TrayKind kind)
{
    m_iconKind = kind;
    CoolTrayIcon1 = new QSystemTrayIcon(programIcon(), this);
    CoolTrayIcon1->setObjectName(QStringLiteral("CoolTrayIcon1"));
    CoolTrayIcon1->setToolTip(m_hint);
    CoolTrayIcon1->setContextMenu(PopupMenu1.get());
    connect(CoolTrayIcon1, &QSystemTrayIcon::activated, this, &TrayPresence::iconActivated);
    CoolTrayIcon1->show();
}

// A StatusNotifier panel sends a click on the icon, its gesture for "open", as Activate, which
// Qt reports as a single click; an XEmbed tray reports the clicks themselves, and there only the
// double click opens.
void TrayPresence::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::DoubleClick ||
        (reason == QSystemTrayIcon::Trigger && m_iconKind == TrayKind::StatusNotifier))
        runGuarded([this] { RestoreClick(); });
}

bool TrayPresence::holdsIcon() const
{
    return CoolTrayIcon1 && m_host->has(m_iconKind);
}

} // namespace wavelark
