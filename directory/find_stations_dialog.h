#pragma once

#include "directory/directory_client.h"
#include "directory/directory_play.h"
#include "platform/settings_store.h"

#include <QDialog>
#include <QPointer>
#include <QSet>
#include <functional>
#include <memory>

namespace Ui {
class FindStationsDialog;
}

namespace wavelark {

class RadioCore;
class StationIcons;

// The dialog "Find Stations": searches the community station directory, plays what it finds
// through the radio core and adds it to the station files. Modeless: the radio goes on being
// driven meanwhile. Closing it stops its requests.
class FindStationsDialog : public QDialog
{
    Q_OBJECT

public:
    // Asked before another station's file is replaced; true: replace it.
    using Question = std::function<bool(const QString& text)>;

    FindStationsDialog(RadioCore& radio, SettingsLocation settings, QWidget* parent = nullptr);
    ~FindStationsDialog() override;

    DirectoryClient& client() { return m_client; }
    void setQuestion(Question question) { m_question = std::move(question); }
    // A control of the main window that the dialog, when it opens, leaves in view.
    void keepInView(const QWidget* control) { m_keptInView = control; }

    // Shows the dialog, or brings it to the front.
    void showFindStations();

    // Handlers, named after the controls that run them.
    void search();
    void showNextPage();
    void playSelected();
    void addSelected();

protected:
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void connectControls();
    void startSearch();
    void showResults(DirectoryClient::Outcome outcome, const QList<DirectoryStation>& stations);
    void appendRow(const DirectoryStation& station);
    void showIcon(const QUrl& address, const QImage& icon);
    void updateButtons();
    // The message is made again in each language the program changes to.
    void setMessage(std::function<QString()> text);
    void showMessage();
    void placeBesideMainWindow();
    std::optional<DirectoryStation> selectedStation() const;

    std::unique_ptr<Ui::FindStationsDialog> ui;
    RadioCore& m_radio;
    SettingsLocation m_settings;
    DirectoryClient m_client;
    DirectoryPlay m_play;
    StationIcons* m_icons;
    Question m_question;
    SearchQuery m_query;
    // Every station of the search so far, in the order of the table's rows.
    QList<DirectoryStation> m_stations;
    QSet<QUrl> m_iconsAsked;
    std::function<QString()> m_messageText;
    // The whole text, of which the message line shows what fits.
    QString m_message;
    QPointer<const QWidget> m_keptInView;
};

} // namespace wavelark
