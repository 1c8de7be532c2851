#include "app/uwavelark.h"

#include "app/uabout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/window_style.h"
#include "playback/media_player.h"
#include "settings/settings_values.h"
#include "stations/find_file.h"
#include "stations/station_catalogue.h"
#include "stations/station_file.h"
#include "stations/station_list.h"
#include "stations/unewedit.h"
#include "ui_uwavelark.h"
#include "update/uupdate.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QSystemTrayIcon>
#include <QTimer>

namespace wavelark {

namespace {

const QString ApplicationTitle = QStringLiteral("Quillmoor - Wavelark 2006 v.1.0");
const QString TrayHint = QStringLiteral("Wavelark 2006 v.1.0 ");

QString channelCountText(qsizetype count)
{
    return QString::number(count) +
           (count == 1 ? QStringLiteral(" channel") : QStringLiteral(" channels"));
}

} // namespace

TForm1::TForm1(ProgramContext context, MediaPlayer& player, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), m_context(std::move(context)),
      m_player(player), m_catalogue(std::make_unique<StationCatalogue>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    useBannerTitleFont(*ui->Label2);
    FindFile1 = new TFindFile(this);
    FindFile1->setFileMask(QStringLiteral("*") + StationExtension);
    FindFile1->setFileAttr({TFileAttrKind::ffaAnyFile});
    CoolTrayIcon1 = new QSystemTrayIcon(windowIcon(), this);
    CoolTrayIcon1->setToolTip(TrayHint);
    m_stationList = new StationList(*ui->Radiostations, 3, [this] { RadiostationsClick(); });
    createTimers();
    connectControls();
    runGuarded([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::setDialogs(TNewEdit* channelManager, TAbout* about, TUpdateForm* update)
{
    m_channelManager = channelManager;
    m_about = about;
    m_update = update;
    connect(m_channelManager, &TNewEdit::listUpdateRequested, ListUpdate,
            qOverload<>(&QTimer::start));
}

QTimer* TForm1::addTimer(const char* name, int interval, void (TForm1::*handler)())
{
    auto* timer = new QTimer(this);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(interval);
    connect(timer, &QTimer::timeout, this, guarded([this, handler] { (this->*handler)(); }));
    return timer;
}

void TForm1::createTimers()
{
    Timer1 = addTimer("Timer1", 10, &TForm1::Timer1Timer);
    Timer2 = addTimer("Timer2", 10, &TForm1::Timer2Timer);
    ListUpdate = addTimer("ListUpdate", 10, &TForm1::ListUpdateTimer);
    Minimize = addTimer("Minimize", 1000, &TForm1::MinimizeTimer);
    // Window timers never run faster than every 10 ms.
    SaveStatus = addTimer("SaveStatus", 10, &TForm1::SaveStatusTimer);
    Timer1->start();
    Timer2->start();
}

void TForm1::connectControls()
{
    const auto onClick = [this](QAbstractButton* button, void (TForm1::*handler)()) {
        connect(button, &QAbstractButton::clicked, this,
                guarded([this, handler] { (this->*handler)(); }));
    };
    onClick(ui->Button5, &TForm1::Button5Click);
    onClick(ui->Button7, &TForm1::Button7Click);
    onClick(ui->Button8, &TForm1::Button8Click);
    onClick(ui->Button9, &TForm1::Button9Click);
    onClick(ui->Button12, &TForm1::Button12Click);
    connect(ui->Vol, &QScrollBar::valueChanged, this, guarded([this] { VolChange(); }));
}

void TForm1::FormCreate()
{
    SavePathClick();
    MSNClick();
    QualityClick();
    AppVersionNumber = 10;
    AppVersionText = QStringLiteral("1.0");
    setWindowTitle(ApplicationTitle);
    MessageBoxes::setTitle(ApplicationTitle);
    loadStartupVolume();
    readStartMinimized();
    AppPath = QFileInfo(m_context.executablePath).absolutePath() + QLatin1Char('/');
    FindFile1->setPath(AppPath);
    Button4Click();
    StartupChannelClick();
}

void TForm1::loadStartupVolume()
{
    RegKey = SettingsValues::KeyPath;
    RegValue = SettingsValues::Volume;
    SettingsAccess access(m_context.settings);
    const std::optional<qint32> stored = access.openKey()
                                             ? parseStoredVolume(access.readString(RegValue))
                                             : std::optional<qint32>(0);
    setVolumeBar(volumeBarPosition(stored));
}

void TForm1::readStartMinimized()
{
    RegValue = SettingsValues::StartMinimized;
    if (isOn(settingsText(RegValue)))
        Minimize->start();
}

QString TForm1::settingsText(const QString& name)
{
    SettingsAccess access(m_context.settings);
    access.openKey();
    return access.readString(name);
}

void TForm1::SavePathClick()
{
    RegKey = SettingsValues::KeyPath;
    RegValue = SettingsValues::WavelarkPath;
    SettingsAccess access(m_context.settings);
    if (access.openKey())
        access.writeString(RegValue, m_context.executablePath);
}

void TForm1::MSNClick()
{
    loadSettingCopy(SettingsValues::MsnSongInformations, MsnSetting);
}

void TForm1::QualityClick()
{
    loadSettingCopy(SettingsValues::StreamQuality, QualitySetting);
}

// The copy keeps its value when the settings key cannot be opened.
void TForm1::loadSettingCopy(const QString& name, QString& copy)
{
    RegKey = SettingsValues::KeyPath;
    RegValue = name;
    SettingsAccess access(m_context.settings);
    if (access.openKey())
        copy = access.readString(RegValue);
}

void TForm1::Button4Click()
{
    m_catalogue->scan(*FindFile1);
    showCatalogue();
}

void TForm1::showCatalogue()
{
    m_stationList->setNames(m_catalogue->names());
}

void TForm1::Timer2Timer()
{
    ui->Channels->setText(channelCountText(m_stationList->names().size()));
}

void TForm1::ListUpdateTimer()
{
    MSNClick();
    QualityClick();
    Button4Click();
    ListUpdate->stop();
}

void TForm1::MinimizeTimer()
{
    showMinimized();
    Minimize->stop();
}

void TForm1::Button5Click()
{
    if (m_channelManager)
        m_channelManager->showChannelManager();
}

void TForm1::Button7Click()
{
    if (m_about)
        m_about->exec();
}

void TForm1::Button8Click()
{
    close();
}

void TForm1::Button12Click()
{
    if (m_update)
        m_update->startCheck(AppPath, AppVersionNumber, AppVersionText);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    runGuarded([this] { FormCloseQuery(); });
    event->accept();
    // The window's timers go with it: a tick between the close and the end of the message
    // loop would fill the log that the close query has just blanked.
    for (QTimer* timer : findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
        timer->stop();
}

} // namespace wavelark
