#pragma once

#include "platform/autostart.h"
#include "platform/settings_store.h"

#include <QDialog>
#include <QStringList>
#include <memory>

namespace Ui {
class TOptions;
}

namespace wavelark {

class StationLibrary;
class TFindFile;

// The Options dialog: shows the stored settings and stores them all at once on Apply. Its
// start-up channel and language rows are fixed when it is created.
class TOptions : public QDialog
{
    Q_OBJECT

public:
    // The start-up channel rows are the library's stations; the language files are those
    // beside executablePath, which the autostart entry starts.
    TOptions(const StationLibrary& stations, const QString& executablePath,
             SettingsLocation settings, AutostartLocation autostart, QWidget* parent = nullptr);
    ~TOptions() override;

    // Reset, the stored settings, then shown modally with the focus on Reset. A stored value
    // that cannot be read throws before the dialog shows, so the caller's handler guard
    // reports it.
    void showOptions();

    // Fills the start-up channel and language rows from the folders.
    void listChoices();
    // Unticks every box and selects the first row of every list.
    void reset();
    // Shows the stored settings in the controls.
    void showStoredSettings();
    // Stores every setting, asks for the list update and closes, also when storing failed.
    void apply();
    // Writes or removes the autostart entry as the start-up box says.
    void storeAutostart();

signals:
    // Apply asks the main window for its list update, also when storing failed; Cancel and
    // the close box do not.
    void listUpdateRequested();
    // Apply names the language file of the chosen row, "English" for the texts as they stand,
    // also when storing failed: the choice is the user's either way.
    void languageChosen(const QString& language);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void Button4Click() { listChoices(); }
    void Button9Click() { reset(); }
    void Get_SettingsClick() { showStoredSettings(); }
    void Button1Click() { apply(); }
    void Button3Click() { storeAutostart(); }
    void Button2Click() { reject(); }
    void connectButtons();
    void storeSettings();
    void fitLabels();

    std::unique_ptr<Ui::TOptions> ui;
    QString m_executablePath;
    SettingsLocation m_settings;
    AutostartLocation m_autostart;
    const StationLibrary& m_stations;
    TFindFile* m_languageFinder = nullptr;
};

} // namespace wavelark
