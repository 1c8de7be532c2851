#include "update/version_number.h"

#include <limits>
#include <optional>

namespace wavelark {

namespace {

// ASCII only: other scripts' digits are not numbers here. -1 when not a hexadecimal digit.
int digitValue(QChar c)
{
    const char16_t code = c.unicode();
    if (code >= u'0' && code <= u'9')
        return code - u'0';
    const char16_t lower = code | 0x20;
    if (lower >= u'a' && lower <= u'f')
        return lower - u'a' + 10;
    return -1;
}

// The magnitude must fit 32 bits; hexadecimal fills all of them, as the classic string-to-integer
// routines do, so "$FFFFFFFF" is -1.
std::optional<quint32> parseMagnitude(QStringView digits, int base)
{
    if (digits.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (QChar c : digits) {
        const int digit = digitValue(c);
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = value * base + digit;
        if (value > std::numeric_limits<quint32>::max())
            return std::nullopt;
    }
    return static_cast<quint32>(value);
}

} // namespace

qint32 parseVersionNumber(QStringView text)
{
    while (text.startsWith(u' '))
        text = text.mid(1);
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.mid(1);

    int base = 10;
    if (text.startsWith(u'$')) {
        base = 16;
        text = text.mid(1);
    } else if (text.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        text = text.mid(2);
    }

    const std::optional<quint32> magnitude = parseMagnitude(text, base);
    if (!magnitude)
        return 0;
    const qint64 signedLimit = negative ? qint64(1) << 31 : (qint64(1) << 31) - 1;
    if (base == 10 && *magnitude > signedLimit)
        return 0;
    const quint32 bits = negative ? 0u - *magnitude : *magnitude;
    return static_cast<qint32>(bits);
}

} // namespace wavelark
