#include "platform/ini_file.h"

#include "platform/error.h"
#include "platform/local_file.h"
#include "platform/locale_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>
#include <functional>
#include <optional>

namespace wavelark {
namespace {

// GetPrivateProfileString fills a 2048-unit buffer, NUL included.
constexpr qsizetype maxValueLength = 2047;
constexpr QByteArrayView utf16Mark("\xFF\xFE", 2);
constexpr QLatin1StringView lineBreak("\r\n");

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\v';
}

QStringView trimmedBlanks(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// Names passed in by the caller lose only their outer spaces; a TAB in them is significant.
QString trimmedSpaces(const QString& name)
{
    qsizetype begin = 0;
    qsizetype end = name.size();
    while (begin < end && name[begin] == u' ')
        ++begin;
    while (end > begin && name[end - 1] == u' ')
        --end;
    return name.sliced(begin, end - begin);
}

char16_t foldAscii(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c;
}

// ASCII folding only: in an ANSI file the units are bytes of UTF-8 or Windows-1252 text, which
// Unicode folding would mangle.
bool sameName(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (foldAscii(a[i].unicode()) != foldAscii(b[i].unicode()))
            return false;
    }
    return true;
}

QStringView unquoted(QStringView value)
{
    const bool quoted = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
                        value.back() == value.front();
    return quoted ? value.sliced(1, value.size() - 2) : value;
}

QString capped(QString text)
{
    if (text.size() > maxValueLength)
        text.truncate(text[maxValueLength - 1].isHighSurrogate() ? maxValueLength - 1
                                                                 : maxValueLength);
    return text;
}

QString defaultText(const QString& defaultValue)
{
    qsizetype end = defaultValue.size();
    while (end > 0 && defaultValue[end - 1] == u' ')
        --end;
    return capped(defaultValue.first(end));
}

struct Line
{
    enum class Kind { Blank, Comment, Section, Key, Other };

    qsizetype begin = 0;
    qsizetype end = 0;  // end of the content, before the line break
    qsizetype next = 0; // start of the following line; equals end on a last line without a break
    qsizetype equals = -1;
    Kind kind = Kind::Blank;
    QStringView name;
    QStringView value;
};

void classify(Line& line, QStringView content)
{
    const QStringView body = trimmedBlanks(content);
    if (body.isEmpty()) {
        line.kind = Line::Kind::Blank;
    } else if (body.front() == u';') {
        line.kind = Line::Kind::Comment;
    } else if (body.front() == u'[') {
        const QStringView inside = body.sliced(1);
        const qsizetype close = inside.indexOf(u']');
        line.kind = Line::Kind::Section;
        line.name = trimmedBlanks(close < 0 ? inside : inside.first(close));
    } else if (const qsizetype equals = content.indexOf(u'='); equals >= 0) {
        line.kind = Line::Kind::Key;
        line.equals = line.begin + equals;
        line.name = trimmedBlanks(content.first(equals));
        line.value = trimmedBlanks(content.sliced(equals + 1));
    } else {
        line.kind = Line::Kind::Other;
    }
}

Line scanLine(QStringView text, qsizetype begin)
{
    Line line;
    line.begin = begin;
    qsizetype end = begin;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
        ++end;
    line.end = end;
    line.next = end;
    if (end < text.size()) {
        const bool crLf = text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n';
        line.next = end + (crLf ? 2 : 1);
    }
    classify(line, text.sliced(begin, end - begin));
    return line;
}

// Where a section's first block lies and what a read or write of one key needs from it.
struct Location
{
    std::optional<Line> header;
    std::optional<Line> key;     // the key's first line in the block
    std::optional<Line> lastKey; // the block's last key line, or its header
};

// The file as code units: bytes widened one to one for an ANSI file, UTF-16 code units behind
// the UTF-16LE mark. Every unit an edit does not touch goes back to the file as it was.
class IniText
{
public:
    explicit IniText(const QByteArray& bytes);

    QByteArray toBytes() const;
    std::optional<QString> value(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& value);

private:
    QString toUnits(const QString& text) const;
    QString fromUnits(QStringView units) const;
    Location locate(QStringView section, QStringView key) const;
    void appendSection(const QString& header, const QString& keyLine);

    QString m_units;
    bool m_utf16 = false;
};

IniText::IniText(const QByteArray& bytes) : m_utf16(bytes.startsWith(utf16Mark))
{
    if (!m_utf16) {
        m_units = QString::fromLatin1(bytes);
        return;
    }
    const qsizetype count = (bytes.size() - utf16Mark.size()) / 2;
    m_units.resize(count);
    qFromLittleEndian<char16_t>(bytes.constData() + utf16Mark.size(), count, m_units.data());
}

QByteArray IniText::toBytes() const
{
    if (!m_utf16)
        return m_units.toLatin1();
    QByteArray bytes(utf16Mark.size() + m_units.size() * 2, Qt::Uninitialized);
    std::memcpy(bytes.data(), utf16Mark.data(), utf16Mark.size());
    qToLittleEndian<char16_t>(m_units.constData(), m_units.size(), bytes.data() + utf16Mark.size());
    return bytes;
}

QString IniText::toUnits(const QString& text) const
{
    return m_utf16 ? text : QString::fromLatin1(encodeLocalText(text));
}

QString IniText::fromUnits(QStringView units) const
{
    return m_utf16 ? units.toString() : decodeLocalText(units.toLatin1());
}

Location IniText::locate(QStringView section, QStringView key) const
{
    Location found;
    for (qsizetype pos = 0; pos < m_units.size();) {
        const Line line = scanLine(m_units, pos);
        pos = line.next;
        if (line.kind == Line::Kind::Section) {
            if (found.header)
                break;
            if (sameName(line.name, section))
                found.header = found.lastKey = line;
        } else if (found.header && line.kind == Line::Kind::Key) {
            found.lastKey = line;
            if (!found.key && sameName(line.name, key))
                found.key = line;
        }
    }
    return found;
}

std::optional<QString> IniText::value(const QString& section, const QString& key) const
{
    const Location found = locate(toUnits(section), toUnits(key));
    if (!found.key)
        return std::nullopt;
    return capped(fromUnits(unquoted(found.key->value)));
}

void IniText::setValue(const QString& section, const QString& key, const QString& value)
{
    const QString sectionUnits = toUnits(section);
    const QString keyUnits = toUnits(key);
    const QString valueUnits = toUnits(value);
    const Location found = locate(sectionUnits, keyUnits);
    if (found.key) {
        // The line keeps everything up to its first '=', so the file's spelling stays.
        const Line& line = *found.key;
        if (line.next == line.end)
            m_units.append(lineBreak);
        m_units.replace(line.equals + 1, line.end - line.equals - 1, valueUnits);
    } else if (found.header) {
        // New keys go below the last key, above any comments and blank lines closing the section.
        const Line& after = *found.lastKey;
        const QString keyLine = keyUnits + u'=' + valueUnits + lineBreak;
        m_units.insert(after.next, after.next == after.end ? lineBreak + keyLine : keyLine);
    } else {
        appendSection(u'[' + sectionUnits + u']', keyUnits + u'=' + valueUnits);
    }
}

void IniText::appendSection(const QString& header, const QString& keyLine)
{
    // A file holding only the UTF-16 mark is not empty: the header still starts on a new line.
    const bool empty = m_units.isEmpty() && !m_utf16;
    if (!empty && !m_units.endsWith(u'\n'))
        m_units.append(lineBreak);
    m_units.append(header + lineBreak + keyLine + lineBreak);
}

// Applies the change to the file's current text and stores the result. The now-playing log is
// rewritten many times a second, mostly with the same text, which leaves the file alone.
bool storeEdited(const QByteArray& path, Durability durability,
                 const std::function<void(IniText&)>& change)
{
    return editFileContent(
        path,
        [&](const QByteArray& bytes) {
            IniText text(bytes);
            change(text);
            return text.toBytes();
        },
        durability);
}

} // namespace

QString singleLineValue(QString value)
{
    return value.replace(u'\r', u' ').replace(u'\n', u' ');
}

IniFile::IniFile(QString fileName, Durability durability)
    : m_path(QFile::encodeName(fileName)), m_fileName(std::move(fileName)), m_durability(durability)
{
}

IniFile::IniFile(QByteArray localPath)
    : m_path(std::move(localPath)), m_fileName(decodeLocalText(m_path))
{
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& defaultValue) const
{
    const std::optional<QByteArray> bytes = readRegularFile(m_path);
    if (!bytes)
        return defaultText(defaultValue);
    const IniText text(*bytes);
    return text.value(trimmedSpaces(section), trimmedSpaces(key))
        .value_or(defaultText(defaultValue));
}

QStringList IniFile::readStrings(const QString& section, const QStringList& keys) const
{
    const std::optional<QByteArray> bytes = readRegularFile(m_path);
    const IniText text(bytes.value_or(QByteArray()));
    QStringList values;
    values.reserve(keys.size());
    for (const QString& key : keys)
        values.append(text.value(trimmedSpaces(section), trimmedSpaces(key)).value_or(QString()));
    return values;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    writeStrings(section, {{key, value}});
}

void IniFile::writeStrings(const QString& section, const Entries& entries)
{
    if (entries.empty())
        return;
    const bool stored = storeEdited(m_path, m_durability, [&](IniText& text) {
        for (const auto& [key, value] : entries)
            text.setValue(trimmedSpaces(section), trimmedSpaces(key), singleLineValue(value));
    });
    if (!stored)
        throw Error(
            QCoreApplication::translate("IniFile", "Unable to write to %1").arg(m_fileName));
}

} // namespace wavelark
