#pragma once

#include <QStringView>

namespace wavelark {

// A version number as the version file holds it: a 32-bit signed whole number in decimal, or in
// hexadecimal after "$" or "0x", optionally signed. Anything else reads as 0, like a missing key.
qint32 parseVersionNumber(QStringView text);

} // namespace wavelark
