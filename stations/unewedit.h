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
class StationList;
class TFindFile;

// The Channel Manager: creates, edits, renames and deletes the station files of the program
// folder. It keeps its own catalogue; the main window's follows only after OK.
class TNewEdit : public QDialog
{
    Q_OBJECT

public:
    // The program folder is the executable's folder.
    explicit TNewEdit(const QString& executablePath, QWidget* parent = nullptr);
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

    // Handlers and internal commands, named after the controls that run them.
    void Button4Click();
    void RadiostationsClick();
    void Button9Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void ImportClick();

    QString AppPath;

signals:
    // OK asks the main window to rebuild its catalogue; closing otherwise does not.
    void listUpdateRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void FormCreate(const QString& executablePath);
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
    TFindFile* FindFile1 = nullptr;
    StationList* m_stationList = nullptr;
};

} // namespace wavelark
