#pragma once

#include "platform/settings_store.h"

#include <QDialog>
#include <memory>

class QTimer;

namespace Ui {
class TUpdateForm;
}

namespace wavelark {

// The Update dialog and the check that decides whether to show it. The check runs on the
// one-shot timer Check, so the click that asks for it ends first. While it waits for the server,
// the program's timers, repaints and D-Bus calls go on; the user's clicks and keys wait for it.
class TUpdateForm : public QDialog
{
    Q_OBJECT

public:
    explicit TUpdateForm(SettingsLocation settings, QWidget* parent = nullptr);
    ~TUpdateForm() override;

    // Keeps the program's folder and version for the check and arms Check; returns at once.
    void startCheck(const QString& appPath, qint32 versionNumber, const QString& versionText);

    void CheckTimer();
    void Button1Click();
    void Button5Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitLabels();
    void showNewerVersion(const QString& latestVersionText);

    std::unique_ptr<Ui::TUpdateForm> ui;
    SettingsLocation m_settings;
    QTimer* Check = nullptr;
    QString m_appPath;
    qint32 m_versionNumber = 0;
    QString m_versionText;
};

} // namespace wavelark
