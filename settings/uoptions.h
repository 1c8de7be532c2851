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

class TFindFile;

// The Options dialog: shows the stored settings and stores them all at once on Apply. Its
// start-up channel and language rows are fixed when it is created.
class TOptions : public QDialog
{
    Q_OBJECT

public:
    // appPath is the folder of the station files with a trailing "/"; the language files are
    // those beside executablePath, which the autostart entry starts.
    TOptions(const QString& appPath, const QString& executablePath, SettingsLocation settings,
             AutostartLocation autostart, QWidget* parent = nullptr);
    ~TOptions() override;

    // Reset, the stored settings, then shown modally with the focus on Reset. A stored value
    // that cannot be read throws before the dialog shows, so the caller's handler guard
    // reports it.
    void showOptions();

    // Handlers and internal commands, named after the controls that run them.
    void Button4Click();
    void Button9Click();
    void Get_SettingsClick();
    void Button1Click();
    void Button3Click();
    void Button2Click();

    const QString AppPath;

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
    void connectButtons();
    void storeSettings();
    void fitLabels();

    std::unique_ptr<Ui::TOptions> ui;
    QString m_executablePath;
    SettingsLocation m_settings;
    AutostartLocation m_autostart;
    TFindFile* FindFile1 = nullptr;
    TFindFile* FindFile2 = nullptr;
    QByteArrayList Find_Stations;
    QByteArrayList LanguageList;
};

} // namespace wavelark
