#pragma once

#include <QString>

namespace wavelark {

// The program's message boxes, all titled with the application title. Tests install their own
// implementation to answer them.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    // Error icon and one OK button; returns when the user has closed it.
    virtual void showError(const QString& text) = 0;
    // The plain notice: text and OK, no icon.
    virtual void showMessage(const QString& text) = 0;

    // The application title: the caption of every box.
    static const QString& title();
    static void setTitle(const QString& title);

    static MessageBoxes& instance();
    // Replaces the boxes the program uses; nullptr restores the real ones.
    static void install(MessageBoxes* boxes);
};

} // namespace wavelark
