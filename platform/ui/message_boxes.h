#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace wavelark {

// The program's message boxes, all titled with the application title. Tests install their own
// implementation to answer them.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    // Error icon and one OK button. Returns at once, so the program's timers go on while the
    // box is open; closed runs when the user has closed it.
    virtual void showError(const QString& text, std::function<void()> closed) = 0;
    // The plain notice: text and OK, no icon; returns when the user has closed it.
    virtual void showMessage(const QString& text) = 0;

    // The application title: the caption of every box.
    static const QString& title();
    static void setTitle(const QString& title);

    static MessageBoxes& instance();
    // Replaces the boxes the program uses; nullptr restores the real ones.
    static void install(MessageBoxes* boxes);
};

// A question over `parent`, answered Yes or No, No the default; true for Yes. Returns when
// the user has answered.
bool askYesOrNo(QWidget* parent, const QString& text);

} // namespace wavelark
