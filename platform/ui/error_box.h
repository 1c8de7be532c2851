#pragma once

#include <QString>

namespace wavelark {

// Sends the messages of failed handlers to the error box. While a box for a message is open,
// the same message is not shown again, so a timer that fails on every tick never piles up
// boxes.
void showErrorsInBoxes();

// The framework's rule: a full stop is added when the last character sorts after ".".
QString withFullStop(const QString& message);

} // namespace wavelark
