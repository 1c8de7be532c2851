#include "platform/ui/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace wavelark {

namespace {

QString g_title;

QWidget* ownerWindow()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

class WidgetMessageBoxes final : public MessageBoxes
{
public:
    void showError(const QString& text) override { show(QMessageBox::Critical, text); }
    void showMessage(const QString& text) override { show(QMessageBox::NoIcon, text); }

private:
    static void show(QMessageBox::Icon icon, const QString& text)
    {
        QMessageBox box(icon, MessageBoxes::title(), text, QMessageBox::Ok, ownerWindow());
        box.exec();
    }
};

MessageBoxes* g_installed = nullptr;

} // namespace

MessageBoxes& MessageBoxes::instance()
{
    static WidgetMessageBoxes real;
    return g_installed ? *g_installed : real;
}

void MessageBoxes::install(MessageBoxes* boxes)
{
    g_installed = boxes;
}

const QString& MessageBoxes::title()
{
    return g_title;
}

void MessageBoxes::setTitle(const QString& title)
{
    g_title = title;
}

} // namespace wavelark
