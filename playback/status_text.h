#pragma once

#include <QString>

namespace wavelark::statustext {

// The player's status texts. Short, so they fit the main window's status label.
QString connecting();
QString buffering(int percent);
QString playing(const QString& title);
QString stopped();
QString reconnecting(int seconds);
QString cannotPlay(const QString& reason);

} // namespace wavelark::statustext
