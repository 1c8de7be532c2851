#pragma once

#include "platform/handler_guard.h"

#include <QAbstractButton>

class QDialog;

namespace wavelark {

// A click on the button runs the object's handler under the handler guard.
template <typename Object>
void connectClick(QAbstractButton& button, Object& object, void (Object::*handler)())
{
    QObject::connect(&button, &QAbstractButton::clicked, &object,
                     guarded([&object, handler] { (object.*handler)(); }));
}

// For a dialog without a cancel button: Escape, which Qt takes as Cancel, leaves it open.
void keepOpenOnEscape(QDialog& dialog);

} // namespace wavelark
