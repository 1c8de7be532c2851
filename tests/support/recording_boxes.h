#pragma once

#include "platform/ui/message_boxes.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <list>

namespace wavelark::test {

// Answers the program's message boxes and records them. An error box closes on the next turn of
// the event loop, or after keepOpenMs, as a user would close it; boxes still open when the
// recorder goes are closed then, so no later test finds them open.
class RecordingBoxes final : public MessageBoxes
{
public:
    RecordingBoxes() { MessageBoxes::install(this); }
    ~RecordingBoxes() override
    {
        MessageBoxes::install(nullptr);
        for (const auto& close : m_pending)
            close();
    }

    void showError(const QString& text, std::function<void()> closed) override
    {
        errors << text;
        maxOpen = std::max(maxOpen, int(m_pending.size()) + 1);
        const auto box = m_pending.insert(m_pending.end(), std::move(closed));
        QTimer::singleShot(keepOpenMs, &m_context, [this, box] {
            const auto close = std::move(*box);
            m_pending.erase(box);
            close();
        });
    }
    void showMessage(const QString& text) override { messages << text; }

    QStringList errors;
    QStringList messages;
    int keepOpenMs = 0;
    int maxOpen = 0;

private:
    QObject m_context;
    std::list<std::function<void()>> m_pending;
};

} // namespace wavelark::test
