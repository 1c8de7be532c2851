#include "app/uabout.h"

#include "ui_uabout.h"

namespace wavelark {

TAbout::TAbout(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TAbout>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPixelSize(24);
    ui->Label2->setFont(titleFont);
    connect(ui->Button7, &QPushButton::clicked, this, &QDialog::accept);
}

TAbout::~TAbout() = default;

} // namespace wavelark
