#pragma once

#include "stations/station_folder.h"

#include <QByteArray>
#include <QDialog>
#include <memory>
#include <optional>

class QUrl;

namespace Ui {
class TNewEdit;
}

namespace wavelark {

class StationCatalogue;
class StationLibrary;
class StationList;

// The Channel Manager: creates, edits, renames and deletes the station files of the library's
// folder. It keeps its own catalogue; the main window's follows only after OK.
class TNewEdit : public QDialog
{
    Q_OBJECT

public:
    explicit TNewEdit(const StationLibrary& stations, QWidget* parent = nullptr);
    ~TNewEdit() override;

    // Clears the selection and the fields and shows the dialog modally; it does not rescan.
    void showChannelManager();
    // Writes the stations of a playlist file, once the user has seen the list, and asks for the
    // list update.
    void importPlaylist(const QString& playlistFile);
    // Shows the dialog with a new station filled in with the address and a name from it, no
    // row selected: Save writes it as a new file under the name in the Channel field; nothing
    // is written otherwise.
    void showNewStation(const QUrl& address);

    // Rescans the folder into the list and clears the fields.
    void rescan();
    // Fills the fields with the keys of the selected row's station.
    void showSelectedStation();
    // Writes a new station "Click Here!" and lists it.
    void addNewStation();
    // Deletes the selected row's station file.
    void deleteSelectedStation();
    // Writes the fields into the selected station, or as a new station when the fields hold one.
    void saveFields();
    // OK: asks for the list update and closes.
    void acceptChanges();
    // Asks for a playlist file and imports it.
    void importChosenPlaylist();

signals:
    // OK asks the main window to rebuild its catalogue; closing otherwise does not.
    void listUpdateRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void Button4Click() { rescan(); }
    void RadiostationsClick() { showSelectedStation(); }
    void Button9Click() { addNewStation(); }
    void Button1Click() { deleteSelectedStation(); }
    void Button2Click() { saveFields(); }
    void Button3Click() { acceptChanges(); }
    void connectButtons();
    void clearFields();
    Station fieldsStation() const;
    std::optional<QByteArray> selectedStation() const;
    void saveNewStation();

    // What the fields hold: the selected station's keys, or a new station not yet written.
    enum class Fields { OfSelectedStation, OfNewStation };
    Fields m_fields = Fields::OfSelectedStation;

    std::unique_ptr<Ui::TNewEdit> ui;
    std::unique_ptr<StationCatalogue> m_catalogue;
    const StationLibrary& m_stations;
    StationList* m_stationList = nullptr;
};

} // namespace wavelark
