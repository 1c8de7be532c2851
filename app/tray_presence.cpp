#include "app/tray_presence.h"

#include "notifications/title_setting.h"
#include "platform/handler_guard.h"
#include "platform/ui/plain_text.h"
#include "radio/radio_core.h"
#include "recording/station_recording.h"
#include "sleep/sleep_timer.h"
#include "sleep/sleep_timer_menu.h"
#include "wavelark/version.h"

#include <QEvent>
#include <QMenu>
#include <QSystemTrayIcon>

namespace wavelark {

namespace {

constexpr int IconSizes[] = {16, 24, 32, 48, 64, 72, 96, 128};
// As large as the station icons are kept.
constexpr int HintIconSize = 32;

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
    : m_radio(radio), m_settings(std::move(settings)), m_menu(std::make_unique<QMenu>()),
      m_host(std::move(host)), m_hint(ProgramVersion::Name + QLatin1Char(' '))
{
    m_menu->setObjectName(QStringLiteral("trayMenu"));
    createMenu();
    runGuarded([this] { showNotifySwitch(); });
    connect(&m_radio, &RadioCore::announcedStationChanged, this, &TrayPresence::showHint);
    connect(m_host.get(), &TrayHost::changed, this, &TrayPresence::followTrays);
    followTrays();
}

TrayPresence::~TrayPresence() = default;

void TrayPresence::addItem(QMenu& menu, const QString& name, std::function<void()> handler)
{
    QAction* item = menu.addAction(QString());
    item->setObjectName(name);
    connect(item, &QAction::triggered, this, guarded(std::move(handler)));
}

void TrayPresence::createMenu()
{
    addItem(*m_menu, QStringLiteral("Restore"), [this] { openWindow(); });
    addItem(*m_menu, QStringLiteral("StartRadio"), [this] { m_radio.resume(); });
    addItem(*m_menu, QStringLiteral("StopRadio"), [this] { m_radio.stopFromTray(); });
    m_volumeMenu = m_menu->addMenu(QString());
    m_volumeMenu->setObjectName(QStringLiteral("VolumeMenu"));
    for (const int preset : {100, 75, 50, 25, 0}) {
        addItem(*m_volumeMenu, QStringLiteral("Vol_%1").arg(preset),
                [this, preset] { m_radio.applyVolumePreset(preset); });
        m_volumeMenu->actions().constLast()->setText(QStringLiteral("&%1").arg(preset));
    }
    addItem(*m_menu, QStringLiteral("FindStations"), [this] { emit findStationsRequested(); });
    addItem(*m_menu, QStringLiteral("History"), [this] { emit historyRequested(); });
    m_recordItem = m_menu->addAction(QString());
    m_recordItem->setObjectName(QStringLiteral("Record"));
    m_recordItem->setCheckable(true);
    addItem(*m_menu, QStringLiteral("Alarm"), [this] { emit alarmRequested(); });
    m_notifyItem = m_menu->addAction(QString());
    m_notifyItem->setObjectName(QStringLiteral("NotifyNewTitles"));
    m_notifyItem->setCheckable(true);
    connect(m_notifyItem, &QAction::triggered, this, &TrayPresence::storeNotifySwitch);
    // The settings file may have changed since: another copy of the program, an editor.
    connect(m_menu.get(), &QMenu::aboutToShow, this, guarded([this] { showNotifySwitch(); }));
    m_menu->addSeparator()->setObjectName(QStringLiteral("N3"));
    addItem(*m_menu, QStringLiteral("Exit"), [this] { exitProgram(); });
    showMenuTexts();
    m_menu->installEventFilter(this);
}

void TrayPresence::showMenuTexts()
{
    const std::pair<const char*, QString> texts[] = {
        {"Restore", tr("&Open Window")},
        {"StartRadio", tr("&Start Radio")},
        {"StopRadio", tr("&Stop Radio")},
        {"FindStations", tr("&Find Stations")},
        {"History", tr("&History")},
        {"Record", tr("&Record")},
        {"Alarm", tr("&Alarm…")},
        {"NotifyNewTitles", tr("&Notify on New Titles")},
        {"Exit", tr("&Exit")}};
    for (const auto& [name, text] : texts)
        m_menu->findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly)->setText(text);
    m_volumeMenu->setTitle(tr("&Volume"));
}

// The menu has no parent window: it hears of a new language itself.
bool TrayPresence::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_menu.get() && event->type() == QEvent::LanguageChange)
        showMenuTexts();
    return QObject::eventFilter(watched, event);
}

void TrayPresence::followSleepTimer(SleepTimerMenu& sleepTimer)
{
    QAction* below = m_menu->findChild<QAction*>(QStringLiteral("FindStations"));
    m_menu->insertMenu(below, sleepTimer.createMenu(m_menu.get()));
    connect(&sleepTimer.timer(), &SleepTimer::minutesLeftChanged, this,
            &TrayPresence::showSleepHint);
}

void TrayPresence::followRecording(StationRecording& recording)
{
    connect(m_recordItem, &QAction::triggered, this,
            guarded([this, &recording] { recording.setRecording(m_recordItem->isChecked()); }));
    connect(&recording, &StationRecording::recordingChanged, this, &TrayPresence::showRecording);
}

void TrayPresence::showRecording(bool recording)
{
    m_recordItem->setChecked(recording);
    m_recordingHint = recording ? tr("Recording") : QString();
    setToolTip();
}

void TrayPresence::showHint(const std::optional<QString>& station)
{
    m_station = station;
    m_hint =
        station ? ProgramVersion::Name + QStringLiteral(" - ") + *station : ProgramVersion::Name;
    setToolTip();
}

void TrayPresence::showSleepHint(std::optional<int> minutesLeft)
{
    m_sleepHint = minutesLeft ? sleepTimeLeftText(*minutesLeft) : QString();
    setToolTip();
}

void TrayPresence::showAlarm(const std::optional<QTime>& time)
{
    m_alarmHint = time ? tr("Alarm %1").arg(time->toString(QStringLiteral("HH:mm"))) : QString();
    setToolTip();
}

void TrayPresence::setToolTip()
{
    if (m_icon)
        m_icon->setToolTip(toolTip());
}

void TrayPresence::setStationIcon(const QString& file)
{
    m_stationIcon = file;
    setToolTip();
}

// The hint shows station names, which are outside text, with the sleep timer's and the alarm's
// lines below. Qt shows an XEmbed icon's hint itself, as rich text, which holds the station's
// picture; a StatusNotifier panel gets the hint as the item's title, plain text, and Qt passes
// no picture with it.
QString TrayPresence::toolTip() const
{
    QStringList lines{m_hint};
    for (const QString& line : {m_recordingHint, m_sleepHint, m_alarmHint})
        if (!line.isEmpty())
            lines << line;
    const QString text = lines.join(QLatin1Char('\n'));
    const bool picture = m_station && !m_stationIcon.isEmpty() && m_iconKind == TrayKind::XEmbed;
    if (!picture)
        return plainToolTip(text);
    return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%2\"> %3")
        .arg(m_stationIcon.toHtmlEscaped())
        .arg(HintIconSize)
        .arg(text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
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
    if (!m_icon && anyTray && !m_host->isWatcherSilent())
        createIcon(m_host->has(TrayKind::StatusNotifier) ? TrayKind::StatusNotifier
                                                         : TrayKind::XEmbed);
    emit traysChanged();
}

// Qt serves the icon over StatusNotifier where a panel shows such items when the icon is made,
// and from then on for the whole run; over XEmbed otherwise.
void TrayPresence::createIcon(TrayKind kind)
{
    m_iconKind = kind;
    m_icon = new QSystemTrayIcon(programIcon(), this);
    m_icon->setObjectName(QStringLiteral("trayIcon"));
    m_icon->setToolTip(toolTip());
    m_icon->setContextMenu(m_menu.get());
    connect(m_icon, &QSystemTrayIcon::activated, this, &TrayPresence::iconActivated);
    m_icon->show();
}

// A StatusNotifier panel sends a click on the icon, its gesture for "open", as Activate, which
// Qt reports as a single click; an XEmbed tray reports the clicks themselves, and there only the
// double click opens.
void TrayPresence::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::DoubleClick ||
        (reason == QSystemTrayIcon::Trigger && m_iconKind == TrayKind::StatusNotifier))
        runGuarded([this] { openWindow(); });
}

bool TrayPresence::holdsIcon() const
{
    return m_icon && m_host->has(m_iconKind);
}

} // namespace wavelark
