#include "stations/unewedit.h"

#include "platform/handler_guard.h"
#include "platform/ini_file.h"
#include "platform/locale_text.h"
#include "platform/ui/window_style.h"
#include "stations/find_file.h"
#include "stations/station_catalogue.h"
#include "stations/station_file.h"
#include "stations/station_list.h"
#include "ui_unewedit.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wavelark {

namespace {

const QString NewStationName = QStringLiteral("Click Here!");
const QString NewStationUrl = QStringLiteral("http://");

// Moves the entry to a name that must not exist yet; an existing entry is never replaced.
// Refusals (the name exists, is too long, or the source is gone) leave everything as it was.
void renameWithoutReplacing(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return;
    if (errno != EINVAL && errno != ENOSYS)
        return;
    // The file system lacks the no-replace flag: a hard link fails just as atomically on an
    // existing name.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return;
    }
    if (errno != EPERM && errno != EOPNOTSUPP)
        return;
    // Nor hard links (FAT): look first; only another program could slip in between.
    struct stat existing;
    if (::lstat(to.constData(), &existing) != 0 && errno == ENOENT)
        ::rename(from.constData(), to.constData());
}

// Names the station file after its channel, inside the program folder only: a text that
// would reach another folder, or that a file name cannot hold, leaves the name as it was. The
// name takes the channel as its Name key is written, on one line.
void renameAfterChannel(const QByteArray& stationFile, const QString& folder,
                        const QString& channel)
{
    if (channel.contains(QLatin1Char('/')) || channel.contains(QLatin1Char('\\')) ||
        channel.contains(QChar::Null))
        return;
    const QString name = singleLineValue(channel) + StationExtension;
    // A name from a Windows archive that already reads as the channel keeps its bytes.
    const QByteArray oldName = stationFile.sliced(stationFile.lastIndexOf('/') + 1);
    if (decodeLocalText(oldName) == name)
        return;
    renameWithoutReplacing(stationFile, QFile::encodeName(folder + name));
}

} // namespace

TNewEdit::TNewEdit(const QString& executablePath, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TNewEdit>()),
      m_catalogue(std::make_unique<StationCatalogue>())
{
    ui->setupUi(this);
    useCloseBoxOnly(*this);
    move(263, 133);
    useBannerTitleFont(*ui->Label2);
    FindFile1 = new TFindFile(this);
    FindFile1->setFileMask(QStringLiteral("*") + StationExtension);
    FindFile1->setFileAttr({TFileAttrKind::ffaAnyFile});
    m_stationList = new StationList(*ui->Radiostations, 1, [this] { RadiostationsClick(); });
    connectButtons();
    runGuarded([this, executablePath] { FormCreate(executablePath); });
}

TNewEdit::~TNewEdit() = default;

void TNewEdit::connectButtons()
{
    const auto onClick = [this](QAbstractButton* button, void (TNewEdit::*handler)()) {
        connect(button, &QAbstractButton::clicked, this,
                guarded([this, handler] { (this->*handler)(); }));
    };
    onClick(ui->Button9, &TNewEdit::Button9Click);
    onClick(ui->Button1, &TNewEdit::Button1Click);
    onClick(ui->Button2, &TNewEdit::Button2Click);
    onClick(ui->Button3, &TNewEdit::Button3Click);
}

void TNewEdit::keyPressEvent(QKeyEvent* event)
{
    // The dialog has no cancel button: Escape does not close it.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TNewEdit::FormCreate(const QString& executablePath)
{
    AppPath = QFileInfo(executablePath).absolutePath() + QLatin1Char('/');
    FindFile1->setPath(AppPath);
    Button4Click();
}

void TNewEdit::showChannelManager()
{
    m_stationList->clearSelection();
    clearFields();
    exec();
}

void TNewEdit::clearFields()
{
    ui->Channel->clear();
    ui->Low->clear();
    ui->High->clear();
}

std::optional<QByteArray> TNewEdit::selectedStation() const
{
    return m_catalogue->stationAt(m_stationList->selectedRow());
}

void TNewEdit::Button4Click()
{
    clearFields();
    m_catalogue->scan(*FindFile1);
    m_stationList->setNames(m_catalogue->names());
}

void TNewEdit::RadiostationsClick()
{
    const std::optional<QByteArray> station = selectedStation();
    if (!station)
        return;
    ui->Channel->setText(readStationKey(*station, StationKeys::Name));
    ui->Low->setText(readStationKey(*station, StationKeys::LowUrl));
    ui->High->setText(readStationKey(*station, StationKeys::HighUrl));
}

void TNewEdit::Button9Click()
{
    const QByteArray file = QFile::encodeName(AppPath + NewStationName + StationExtension);
    writeStationKey(file, StationKeys::Name, NewStationName);
    writeStationKey(file, StationKeys::LowUrl, NewStationUrl);
    writeStationKey(file, StationKeys::HighUrl, NewStationUrl);
    Button4Click();
}

void TNewEdit::Button1Click()
{
    const std::optional<QByteArray> station = selectedStation();
    if (!station)
        return;
    // A folder of that name, or a file already gone, stays as it is; the scan shows the truth.
    ::unlink(station->constData());
    Button4Click();
}

void TNewEdit::Button2Click()
{
    const std::optional<QByteArray> station = selectedStation();
    if (!station)
        return;
    const QString channel = ui->Channel->text();
    writeStationKey(*station, StationKeys::Name, channel);
    writeStationKey(*station, StationKeys::LowUrl, ui->Low->text());
    writeStationKey(*station, StationKeys::HighUrl, ui->High->text());
    renameAfterChannel(*station, AppPath, channel);
    Button4Click();
}

void TNewEdit::Button3Click()
{
    emit listUpdateRequested();
    accept();
}

} // namespace wavelark
