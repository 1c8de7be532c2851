#pragma once

#include <QLoggingCategory>

// The player's debug lines, for a bug report: QT_LOGGING_RULES="wavelark.playback.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcPlayback)
