/*
 * Defines the playback log category, which drops debug and info messages unless logging rules
 * enable them.
 */
#include "playback/playback_log.h"

Q_LOGGING_CATEGORY(lcPlayback, "wavelark.playback", QtWarningMsg)
