#include "update/uupdate.h"

#include "platform/handler_guard.h"
#include "platform/ui/form_input.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/window_style.h"
#include "ui_uupdate.h"
#include "update/update_check.h"

#include <QDesktopServices>
#include <QTimer>
#include <QUrl>

namespace wavelark {

TUpdateForm::TUpdateForm(SettingsLocation settings, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TUpdateForm>()), m_settings(std::move(settings))
{
    ui->setupUi(this);
    useCloseBoxOnly(*this);
    move(356, 231);
    useBannerTitleFont(*ui->Label2);
    fitLabels();

    Check = new QTimer(this);
    Check->setObjectName(QStringLiteral("Check"));
    Check->setInterval(10);
    Check->setTimerType(Qt::PreciseTimer);
    connect(Check, &QTimer::timeout, this, guarded([this] { CheckTimer(); }));
    connectClick(*ui->Button1, *this, &TUpdateForm::Button1Click);
    connectClick(*ui->Button5, *this, &TUpdateForm::Button5Click);
}

TUpdateForm::~TUpdateForm() = default;

// The desktop's font may be wider than the one the dialog was laid out for, and a translation
// longer than the text it was laid out for.
void TUpdateForm::fitLabels()
{
    for (QLabel* label : {ui->Label1, ui->Label3, ui->Label4})
        label->adjustSize();
}

void TUpdateForm::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    fitLabels();
}

void TUpdateForm::startCheck(const QString& appPath, qint32 versionNumber,
                             const QString& versionText)
{
    m_appPath = appPath;
    m_versionNumber = versionNumber;
    m_versionText = versionText;
    // A request while one is pending does not push the check further out.
    if (!Check->isActive())
        Check->start();
}

void TUpdateForm::CheckTimer()
{
    Check->stop();
    const UpdateCheckResult result =
        checkForUpdate(updateServer(m_settings), m_appPath, m_versionNumber);
    switch (result.outcome) {
    case UpdateCheckResult::Outcome::NoConnection:
        MessageBoxes::instance().showMessage(
            tr("Error in update check! Connect to the internet and try again!"));
        break;
    case UpdateCheckResult::Outcome::UpToDate:
        MessageBoxes::instance().showMessage(tr("Your have the last version of Wavelark!"));
        break;
    case UpdateCheckResult::Outcome::NewerVersion:
        showNewerVersion(result.latestVersionText);
        break;
    case UpdateCheckResult::Outcome::Abandoned:
        break; // the program ends
    }
}

void TUpdateForm::showNewerVersion(const QString& latestVersionText)
{
    ui->Your->setText(m_versionText);
    ui->Your->adjustSize();
    ui->Last->setText(latestVersionText);
    ui->Last->adjustSize();
    exec();
}

// The browser's answer is not ours to judge; the dialog closes either way.
void TUpdateForm::Button1Click()
{
    QDesktopServices::openUrl(QUrl(downloadPageAddress(updateServer(m_settings))));
    close();
}

void TUpdateForm::Button5Click()
{
    close();
}

} // namespace wavelark
