#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TAbout;
}

namespace wavelark {

// The About dialog: the maker's notice; OK or the close box closes it.
class TAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TAbout(QWidget* parent = nullptr);
    ~TAbout() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void showTexts();

    std::unique_ptr<Ui::TAbout> ui;
};

} // namespace wavelark
