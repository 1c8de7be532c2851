#include "platform/ui/form_input.h"

#include <QDialog>
#include <QKeyEvent>

namespace wavelark {

namespace {

// Sees the keys that the dialog's controls leave to it, before the dialog does.
class EscapeFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void keepOpenOnEscape(QDialog& dialog)
{
    dialog.installEventFilter(new EscapeFilter(&dialog));
}

} // namespace wavelark
