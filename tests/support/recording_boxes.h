#pragma once

#include "platform/ui/message_boxes.h"

#include <QStringList>
#include <QTimer>
#include <algorithm>

namespace wavelark::test {

// Answers the program's message boxes and records them. An error box closes on the next turn of
// the event loop, or after keepOpenMs, as a user would close it.
class RecordingBoxes final : public MessageBoxes
{
public:
    RecordingBoxes() { MessageBoxes::install(this); }
    ~RecordingBoxes() override { MessageBoxes::install(nullptr); }

    void showError(const QString& text, std::function<void()> closed) override
    {
        errors << text;
        ++open;
        maxOpen = std::max(maxOpen, open);
        QTimer::singleShot(keepOpenMs, [this, closed = std::move(closed)] {
            --open;
            closed();
        });
    }
    void showMessage(const QString& text) override { messages << text; }

    QStringList errors;
    QStringList messages;
    int keepOpenMs = 0;
    int open = 0;
    int maxOpen = 0;
};

} // namespace wavelark::test
