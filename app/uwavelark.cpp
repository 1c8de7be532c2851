#include "app/uwavelark.h"

#include "app/station_drop.h"
#include "app/station_row_icons.h"
#include "app/tray_presence.h"
#include "app/uabout.h"
#include "directory/find_stations_dialog.h"
#include "history/history_dialog.h"
#include "platform/handler_guard.h"
#include "platform/ui/form_input.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/window_style.h"
#include "radio/radio_core.h"
#include "recording/station_recording.h"
#include "settings/uoptions.h"
#include "sleep/sleep_timer.h"
#include "sleep/sleep_timer_menu.h"
#include "stations/station_list.h"
#include "stations/unewedit.h"
#include "ui_uwavelark.h"
#include "update/uupdate.h"
#include "wavelark/version.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <functional>

namespace wavelark {

namespace {

QString channelCountText(qsizetype count)
{
    // English has no plural form to translate from, so one channel has a text of its own.
    return count == 1 ? QCoreApplication::translate("TForm1", "1 channel")
                      : QCoreApplication::translate("TForm1", "%n channels", nullptr, int(count));
}

} // namespace

TForm1::TForm1(RadioCore& radio, TrayPresence& tray, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), m_radio(radio), m_tray(tray)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    useBannerTitleFont(*ui->Label2);
    ui->Label2->setText(ProgramVersion::BannerName);
    ui->Vol->setValue(m_radio.volumePosition());
    m_stationList = new StationList(*ui->Radiostations, 3, [this] { RadiostationsClick(); });
    new StationRowIcons(m_radio, *m_stationList, this);
    createTimers();
    connectControls();
    followRadio();
    takeDroppedStations();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::setDialogs(TNewEdit* channelManager, TAbout* about, TOptions* options,
                        TUpdateForm* update)
{
    m_channelManager = channelManager;
    m_about = about;
    m_options = options;
    m_update = update;
    // A dialog holds off the main window only: the tray answers meanwhile, as it does on
    // Windows, where it belongs to the shell, and brings the dialog back with the window.
    for (QDialog* dialog : std::initializer_list<QDialog*>{channelManager, about, options, update})
        dialog->setWindowModality(Qt::WindowModal);
}

void TForm1::setFindStations(FindStationsDialog* findStations)
{
    m_findStations = findStations;
    m_findStations->keepInView(ui->Button9);
}

void TForm1::followSleepTimer(SleepTimerMenu& sleepTimer)
{
    ui->Radiostations->setContextMenuPolicy(Qt::ActionsContextMenu);
    ui->Radiostations->addAction(sleepTimer.createMenu(this)->menuAction());
    connect(&sleepTimer.timer(), &SleepTimer::minutesLeftChanged, this, &TForm1::showSleepTimeLeft);
}

void TForm1::followRecording(StationRecording& recording)
{
    m_recording = &recording;
    ui->Record->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(ui->Record, &QPushButton::clicked, this,
            guarded([this] { m_recording->setRecording(ui->Record->isChecked()); }));
    connect(&recording, &StationRecording::recordingChanged, this, &TForm1::showRecording);
}

void TForm1::showRecording(bool recording)
{
    ui->Record->setChecked(recording);
    ui->RecordingState->setText(recording ? tr("Recording %1").arg(m_recording->station())
                                          : QString());
}

QTimer* TForm1::addTimer(const char* name, int interval, void (TForm1::*handler)())
{
    auto* timer = new QTimer(this);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(interval);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, guarded([this, handler] { (this->*handler)(); }));
    return timer;
}

void TForm1::createTimers()
{
    Minimize = addTimer("Minimize", 1000, &TForm1::MinimizeTimer);
}

void TForm1::connectControls()
{
    connectClick(*ui->Button5, *this, &TForm1::Button5Click);
    connectClick(*ui->Button6, *this, &TForm1::Button6Click);
    connectClick(*ui->Button7, *this, &TForm1::Button7Click);
    connectClick(*ui->Button8, *this, &TForm1::Button8Click);
    connectClick(*ui->Button12, *this, &TForm1::Button12Click);
    connectClick(*ui->Button9, *this, &TForm1::Button9Click);
    connectClick(*ui->FindStations, *this, &TForm1::FindStationsClick);
    connectClick(*ui->History, *this, &TForm1::HistoryClick);
    connect(ui->Vol, &QScrollBar::valueChanged, this, guarded([this] { VolChange(); }));
}

void TForm1::followRadio()
{
    connect(&m_radio, &RadioCore::stationsChanged, this, [this](const QStringList& names) {
        m_stationList->setNames(names);
        showChannelCount();
    });
    connect(&m_radio, &RadioCore::selectedRowChanged, this, &TForm1::showSelectedRow);
    connect(&m_radio, &RadioCore::statusChanged, this, &TForm1::showStatus);
    connect(&m_radio, &RadioCore::volumeChanged, ui->Vol, &QScrollBar::setValue);
    connect(&m_tray, &TrayPresence::openWindowRequested, this, &TForm1::restoreApplication);
    connect(&m_tray, &TrayPresence::exitRequested, this, &TForm1::endProgram);
    connect(&m_tray, &TrayPresence::findStationsRequested, this,
            guarded([this] { FindStationsClick(); }));
    connect(&m_tray, &TrayPresence::historyRequested, this, guarded([this] { HistoryClick(); }));
    connect(&m_tray, &TrayPresence::traysChanged, this, guarded([this] { followTrays(); }));
}

// The start-up itself is the core's; the window shows its version and what the core holds.
void TForm1::FormCreate()
{
    setVersionAndTitles();
    showChannelCount();
}

void TForm1::setVersionAndTitles()
{
    AppVersionNumber = ProgramVersion::Number;
    AppVersionText = ProgramVersion::Text;
    const QString applicationTitle = QStringLiteral("Quillmoor - ") + ProgramVersion::Name;
    setWindowTitle(applicationTitle);
    MessageBoxes::setTitle(applicationTitle);
}

void TForm1::startMinimized()
{
    Minimize->start();
}

void TForm1::RadiostationsClick()
{
    m_radio.tuneRow(m_stationList->selectedRow());
}

void TForm1::Button9Click()
{
    m_radio.stop();
}

void TForm1::VolChange()
{
    m_radio.setVolumePosition(ui->Vol->value());
}

void TForm1::showStatus(const QString& status)
{
    ui->Status->setText(status.isEmpty() ? tr("Ready") : status);
}

void TForm1::showSleepTimeLeft(std::optional<int> minutesLeft)
{
    ui->SleepTimeLeft->setText(minutesLeft ? sleepTimeLeftText(*minutesLeft) : QString());
}

void TForm1::showChannelCount()
{
    ui->Channels->setText(channelCountText(m_radio.stationNames().size()));
}

void TForm1::showSelectedRow(int row)
{
    if (row < 0)
        m_stationList->clearSelection();
    else
        m_stationList->selectRow(row);
}

QSystemTrayIcon& TForm1::trayIcon() const
{
    Q_ASSERT(m_tray.icon());
    return *m_tray.icon();
}

void TForm1::MinimizeTimer()
{
    showMinimized();
}

// Minimizing by any route (the minimize box, the window manager, start minimized) sends the
// window to the tray, once the state change has been handled.
void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        QTimer::singleShot(0, this, guarded([this] { MinimizeToTray(); }));
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        showTexts();
    }
}

// The texts set here rather than by the form, again in each language the program changes to.
void TForm1::showTexts()
{
    showStatus(m_radio.status());
    showChannelCount();
}

void TForm1::MinimizeToTray()
{
    if (m_inTray || !m_tray.holdsIcon())
        return;
    m_placeBeforeTray = pos();
    m_inTray = true;
    hide();
}

// A tray that appears takes the window that waits minimized on the taskbar; a tray that goes
// away gives it back to the taskbar.
void TForm1::followTrays()
{
    if (!m_tray.holdsIcon())
        leaveTray();
    else if (isMinimized())
        MinimizeToTray();
}

void TForm1::leaveTray()
{
    if (!m_inTray)
        return;
    m_inTray = false;
    // Shown minimized alone, the hidden window came back normal under openbox: Qt still counts
    // it as minimized, so nothing tells the window manager. Shown first, it then minimizes.
    showNormal();
    showMinimized();
}

void TForm1::restoreApplication()
{
    if (m_inTray) {
        m_inTray = false;
        move(m_placeBeforeTray);
        bringBack();
    } else if (isMinimized()) {
        bringBack();
    }
}

// The window manager minimizes a window's dialogs with it; they come back with it, and the one
// that holds the input comes to the front, or nothing could be clicked.
void TForm1::bringBack()
{
    showNormal();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible() && window->isMinimized())
            window->showNormal();
    }
    QWidget* modal = QApplication::activeModalWidget();
    QWidget& front = modal ? *modal : *this;
    front.raise();
    front.activateWindow();
}

void TForm1::endProgram()
{
    close();
    QCoreApplication::quit();
}

void TForm1::Button5Click()
{
    if (m_channelManager)
        m_channelManager->showChannelManager();
}

void TForm1::Button6Click()
{
    if (m_options)
        m_options->showOptions();
}

void TForm1::Button7Click()
{
    if (m_about)
        m_about->exec();
}

void TForm1::Button8Click()
{
    endProgram();
}

void TForm1::Button12Click()
{
    if (m_update)
        m_update->startCheck(m_radio.programFolder(), AppVersionNumber, AppVersionText);
}

void TForm1::FindStationsClick()
{
    if (m_findStations)
        m_findStations->showFindStations();
}

void TForm1::HistoryClick()
{
    if (m_history)
        m_history->showHistory();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    runGuarded([this] { m_radio.blankLogForClose(); });
    event->accept();
    // The program ends with the window: no clock run may fill the log that the close query
    // has just blanked.
    m_radio.closeDown();
}

// Dropped or pasted stations go to the Channel Manager, which writes station files.
void TForm1::takeDroppedStations()
{
    new StationDrop(*this, {[this](const QString& playlistFile) {
                                if (m_channelManager)
                                    m_channelManager->importPlaylist(playlistFile);
                            },
                            [this](const QUrl& address) {
                                if (m_channelManager)
                                    m_channelManager->showNewStation(address);
                            }});
}

} // namespace wavelark
