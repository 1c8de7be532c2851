#include "platform/ui/plain_text.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTextDocument>

namespace wavelark {

namespace {

// A widget is polished before it is first shown, so the format is plain before any text of the
// label is rendered. Tooltip labels are sized before that: tooltips are made plain where they
// are set, with plainToolTip.
class PlainTextLabels final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish) {
            auto* label = qobject_cast<QLabel*>(watched);
            if (label && !label->inherits("QTipLabel"))
                label->setTextFormat(Qt::PlainText);
        }
        return false;
    }
};

} // namespace

void showLabelsAsPlainText(QApplication& application)
{
    application.installEventFilter(new PlainTextLabels(&application));
}

QString plainToolTip(const QString& text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

} // namespace wavelark
