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
    setWindowTitle(QStringLiteral("About ") + ProgramVersion::Name);
    connect(ui->Button7, &QPushButton::clicked, this, &QDialog::accept);
}

TAbout::~TAbout() = default;

} // namespace wavelark
