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

} // namespace wavelark
