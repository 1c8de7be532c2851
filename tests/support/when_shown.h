#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

namespace wavelark::test {

// Answers the next modal dialog of that kind once it shows, as a user would: the code that
// opened it waits in the dialog's own event loop meanwhile.
template <typename Dialog> void whenShown(std::function<void(Dialog&)> answer)
{
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        answer(*dialog);
    });
    poll->start();
}

} // namespace wavelark::test
