#include "platform/ui/error_box.h"

#include "platform/handler_guard.h"
#include "platform/ui/message_boxes.h"

#include <QSet>

namespace wavelark {

namespace {

// The timers keep firing while an error box is open. A failure that repeats on every tick
// would otherwise open a new box each time.
void showErrorOnce(const QString& message)
{
    static QSet<QString> openBoxes;
    const QString text = withFullStop(message);
    if (openBoxes.contains(text))
        return;
    openBoxes.insert(text);
    MessageBoxes::instance().showError(text, [text] { openBoxes.remove(text); });
}

} // namespace

QString withFullStop(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void showErrorsInBoxes()
{
    setErrorReporter(showErrorOnce);
}

} // namespace wavelark
