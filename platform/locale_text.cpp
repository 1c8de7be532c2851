#include "platform/locale_text.h"

#include <QStringDecoder>
#include <array>

namespace wavelark {
namespace {

// Bytes 0x80..0x9F of Windows-1252; the five bytes it leaves undefined map to the control
// character of the same number, as Windows' own conversion does. The rest is Latin-1.
constexpr std::array<char16_t, 32> windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto code = static_cast<uchar>(byte);
        *out++ = QChar(code >= 0x80 && code < 0xA0 ? windows1252High[code - 0x80] : code);
    }
    return text;
}

} // namespace

QString decodeLocalText(QByteArrayView bytes)
{
    // A leading UTF-8 mark is text like any other here: Windows never skips it either.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? decodeWindows1252(bytes) : text;
}

QByteArray encodeLocalText(QStringView text)
{
    return text.toUtf8();
}

QString oneLineText(QString text)
{
    for (QChar& c : text) {
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            c = u' ';
            break;
        default:
            break;
        }
    }
    return text.simplified();
}

QString cutWithinUnits(QString text, qsizetype units)
{
    if (text.size() > units)
        text.truncate(units > 0 && text[units - 1].isHighSurrogate() ? units - 1 : units);
    return text;
}

} // namespace wavelark
