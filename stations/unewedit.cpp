#include "stations/unewedit.h"

#include "platform/handler_guard.h"
#include "platform/ui/window_style.h"
#include "stations/find_file.h"
#include "stations/station_catalogue.h"
#include "stations/station_folder.h"
#include "stations/station_list.h"
#include "ui_unewedit.h"

#include <QFileInfo>
#include <QKeyEvent>

namespace wavelark {

namespace {

// What New writes; the user finds the row and fills it in.
const Station NewStation{QStringLiteral("Click Here!"), QStringLiteral("http://"),
                         QStringLiteral("http://")};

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
    findStationsIn(*FindFile1, AppPath);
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
    const Station keys = readStation(*station);
    ui->Channel->setText(keys.name);
    ui->Low->setText(keys.lowUrl);
    ui->High->setText(keys.highUrl);
}

void TNewEdit::Button9Click()
{
    createStation(AppPath, NewStation);
    Button4Click();
}

void TNewEdit::Button1Click()
{
    const std::optional<QByteArray> station = selectedStation();
    if (!station)
        return;
    // What could not be deleted stays in the list: the scan shows the folder as it is.
    deleteStation(*station);
    Button4Click();
}

void TNewEdit::Button2Click()
{
    const std::optional<QByteArray> station = selectedStation();
    if (!station)
        return;
    saveStation(*station, AppPath, {ui->Channel->text(), ui->Low->text(), ui->High->text()});
    Button4Click();
}

void TNewEdit::Button3Click()
{
    emit listUpdateRequested();
    accept();
}

} // namespace wavelark
