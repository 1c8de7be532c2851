#pragma once

#include <QByteArray>
#include <QString>

namespace wavelark::test {

// A station file as the Channel Manager writes it.
inline QByteArray stationBytes(const QString& name, const QString& low, const QString& high)
{
    return ("[Wavelark]\r\nName=" + name + "\r\nLowURL=" + low + "\r\nHighURL=" + high + "\r\n")
        .toUtf8();
}

} // namespace wavelark::test
