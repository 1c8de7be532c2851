#include "stations/unewedit.h"

#include "platform/error.h"
#include "platform/handler_guard.h"
#include "platform/ui/form_input.h"
#include "platform/ui/window_style.h"
#include "stations/import_dialog.h"
#include "stations/playlist_import.h"
#include "stations/station_catalogue.h"
#include "stations/station_folder.h"
#include "stations/station_library.h"
#include "stations/station_list.h"
#include "ui_unewedit.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

namespace wavelark {

namespace {

// What New writes; the user finds the row and fills it in.
Station newStation()
{
    return {QCoreApplication::translate("TNewEdit", "Click Here!"), QStringLiteral("http://"),
            QStringLiteral("http://")};
}

QString playlistFilter()
{
    QStringList patterns;
    for (const QString& suffix : PlaylistSuffixes)
        patterns.append(QStringLiteral("*.") + suffix);
    return QCoreApplication::translate("TNewEdit", "Playlists (%1);;All files (*)")
        .arg(patterns.join(u' '));
}

} // namespace

TNewEdit::TNewEdit(const StationLibrary& stations, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TNewEdit>()),
      m_catalogue(std::make_unique<StationCatalogue>()), m_stations(stations)
{
    ui->setupUi(this);
    useCloseBoxOnly(*this);
    move(263, 133);
    useBannerTitleFont(*ui->Label2);
    keepOpenOnEscape(*this);
    m_stationList = new StationList(*ui->Radiostations, 1, [this] { RadiostationsClick(); });
    connectButtons();
    runGuarded([this] { FormCreate(); });
}

TNewEdit::~TNewEdit() = default;

void TNewEdit::connectButtons()
{
    connectClick(*ui->Button9, *this, &TNewEdit::Button9Click);
    connectClick(*ui->Button1, *this, &TNewEdit::Button1Click);
    connectClick(*ui->Button2, *this, &TNewEdit::Button2Click);
    connectClick(*ui->Button3, *this, &TNewEdit::Button3Click);
    connectClick(*ui->Import, *this, &TNewEdit::importChosenPlaylist);
}

void TNewEdit::FormCreate()
{
    Button4Click();
}

void TNewEdit::showChannelManager()
{
    m_stationList->clearSelection();
    clearFields();
    m_fields = Fields::OfSelectedStation;
    exec();
}

void TNewEdit::clearFields()
{
    ui->Channel->clear();
    ui->Low->clear();
    ui->High->clear();
    ui->Icon->clear();
}

std::optional<QByteArray> TNewEdit::selectedStation() const
{
    return m_catalogue->stationAt(m_stationList->selectedRow());
}

void TNewEdit::rescan()
{
    clearFields();
    m_fields = Fields::OfSelectedStation;
    *m_catalogue = m_stations.scan();
    m_stationList->setNames(m_catalogue->names());
}

void TNewEdit::showSelectedStation()
{
    const std::optional<QByteArray> station = selectedStation();
    if (!station)
        return;
    const Station keys = readStation(*station);
    m_fields = Fields::OfSelectedStation;
    ui->Channel->setText(keys.name);
    ui->Low->setText(keys.lowUrl);
    ui->High->setText(keys.highUrl);
    ui->Icon->setText(keys.icon.value_or(QString()));
}

// An icon field left empty writes no Icon key into a station that has none.
Station TNewEdit::fieldsStation() const
{
    return {ui->Channel->text(), ui->Low->text(), ui->High->text(), ui->Icon->text().trimmed()};
}

void TNewEdit::addNewStation()
{
    createStation(m_stations.folder(), newStation());
    rescan();
}

void TNewEdit::deleteSelectedStation()
{
    const std::optional<QByteArray> station = selectedStation();
    if (!station)
        return;
    // What could not be deleted stays in the list: the scan shows the folder as it is.
    deleteStation(*station);
    rescan();
}

void TNewEdit::saveFields()
{
    if (m_fields == Fields::OfNewStation) {
        saveNewStation();
        return;
    }
    const std::optional<QByteArray> station = selectedStation();
    if (!station)
        return;
    saveStation(*station, m_stations.folder(), fieldsStation());
    rescan();
}

void TNewEdit::acceptChanges()
{
    emit listUpdateRequested();
    accept();
}

void TNewEdit::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void TNewEdit::importChosenPlaylist()
{
    const QString playlistFile =
        QFileDialog::getOpenFileName(this, tr("Import Stations"), QString(), playlistFilter());
    if (!playlistFile.isEmpty())
        importPlaylist(playlistFile);
}

// The folder is rescanned and the main list updated even when a write was refused or the
// writing cancelled: the stations written before it are there.
void TNewEdit::importPlaylist(const QString& playlistFile)
{
    ImportDialog import(playlistFile, m_stations.folder(), isVisible() ? this : parentWidget());
    import.exec();
    if (import.wroteStations()) {
        rescan();
        emit listUpdateRequested();
    }
    if (const std::optional<QString> failure = import.failure())
        runGuarded([&failure] { throw Error(*failure); });
}

// The station is the form's alone until Save writes it: New's "Click Here!", which may be a
// station the user saved without renaming it, stays as it is.
void TNewEdit::showNewStation(const QUrl& address)
{
    m_stationList->clearSelection();
    ui->Icon->clear();
    ui->Channel->setText(stationNameFor({address, {}}));
    ui->High->setText(address.toString());
    ui->Low->setText(address.toString());
    m_fields = Fields::OfNewStation;
    ui->Channel->setFocus();
    ui->Channel->selectAll();
    exec();
}

// A new station gets a file of its own name; it never takes the place of another's, and a
// name that cannot be a file name is refused, so the user can give another.
void TNewEdit::saveNewStation()
{
    const Station station = fieldsStation();
    const std::optional<QString> fileName = stationFileName(station.name);
    if (!fileName)
        throw Error(
            tr("A station's name cannot hold a slash or a backslash: %1").arg(station.name));
    const QFileInfo there(m_stations.folder() + *fileName);
    if (there.exists() || there.isSymLink())
        throw Error(tr("A station named %1 exists already").arg(station.name));
    createStation(m_stations.folder(), station);
    rescan();
}

} // namespace wavelark
