/*
 * Shows errors, notices and yes/no questions as Qt message boxes under one shared title. Errors
 * and notices go through instance(), which prefers an installed replacement, while askYesOrNo
 * builds its box directly. The title is read as each box is created, so setTitle must come first.
 */
#include "platform/ui/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace wavelark {

namespace {

QString g_title;

// An open modal dialog wins over the active window, so the new box belongs to the dialog that has
// the input; null when neither exists.
QWidget* ownerWindow()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

class WidgetMessageBoxes final : public MessageBoxes
{
public:
    void showError(const QString& text, std::function<void()> closed) override
    {
        auto* box = new QMessageBox(QMessageBox::Critical, MessageBoxes::title(), text,
                                    QMessageBox::Ok, ownerWindow());
        // Qt would otherwise detect the format itself and could render tags in a message as rich
        // text.
        box->setTextFormat(Qt::PlainText);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::ApplicationModal);
        // Called without a check, so closed must not be empty.
        QObject::connect(box, &QDialog::finished, box, [closed = std::move(closed)] { closed(); });
        box->show();
    }

    void showMessage(const QString& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, MessageBoxes::title(), text, QMessageBox::Ok,
                        ownerWindow());
        box.setTextFormat(Qt::PlainText);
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
    // Only the pointer is kept: the object must stay alive until another install call replaces it.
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

bool askYesOrNo(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Question, MessageBoxes::title(), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace wavelark
