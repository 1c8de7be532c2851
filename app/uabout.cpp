/*
 * Sets up the About dialog and renews its texts when the language changes.
 */
#include "app/uabout.h"

#include "platform/ui/window_style.h"
#include "ui_uabout.h"
#include "wavelark/version.h"

namespace wavelark {

TAbout::TAbout(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TAbout>())
{
    ui->setupUi(this);
    useCloseBoxOnly(*this);
    useBannerTitleFont(*ui->Label2);
    showTexts();
    connect(ui->Button7, &QPushButton::clicked, this, &QDialog::accept);
}

void TAbout::showTexts()
{
    setWindowTitle(tr("About %1").arg(ProgramVersion::Name));
}

void TAbout::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The window title is put together at run time with the program's name, so it is set again
    // after the form's own texts.
    ui->retranslateUi(this);
    showTexts();
}

TAbout::~TAbout() = default;

} // namespace wavelark
