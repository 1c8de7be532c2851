#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace wavelark {

// Text in files is the locale's 8-bit encoding (UTF-8). Bytes that are not valid UTF-8 come
// from files written on Windows and are read as Windows-1252 rather than replacement characters.
QString decodeLocalText(QByteArrayView bytes);
QByteArray encodeLocalText(QStringView text);

// Text from outside shown on one line: line breaks, other control and format characters (a
// right-to-left override, which would show it reversed) become blanks, runs of blanks one.
QString oneLineText(QString text);

// The text cut to at most `units` code units, never inside a character of two.
QString cutWithinUnits(QString text, qsizetype units);

} // namespace wavelark
