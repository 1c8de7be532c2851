#include "platform/settings_text.h"

#include <QDataStream>
#include <QIODevice>
#include <QVariant>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace wavelark {

namespace {

constexpr QByteArrayView Utf8Mark("\xEF\xBB\xBF");

bool isLineBreak(char c)
{
    return c == '\n' || c == '\r';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// ---- Lines ------------------------------------------------------------------------------------

// One line as QSettings' reader cuts the file: white space and comment lines (';' first) before
// it are passed over; a quoted part runs on over line breaks and a backslash takes the character
// after it along, so neither ends the line; a ';' outside quotes ends the content and starts a
// comment up to the line break.
struct Line
{
    enum class Kind { TopLevelHeader, Header, Key, Other };

    Kind kind = Kind::Other;
    bool topLevel = false; // the line lies in the top-level section
    qsizetype begin = 0;   // the first character of the content
    qsizetype end = 0;     // after the content
    qsizetype next = 0;    // after the comment and the line break that close the line
    qsizetype equals = -1; // the first '=' outside quotes
};

qsizetype endOfPhysicalLine(QByteArrayView text, qsizetype pos)
{
    while (pos < text.size() && !isLineBreak(text[pos]))
        ++pos;
    return pos;
}

// "\r\n" and "\n\r" are one line break, as the reader takes them.
qsizetype afterLineBreak(QByteArrayView text, qsizetype pos)
{
    if (pos == text.size())
        return pos;
    const char first = text[pos++];
    if (pos < text.size() && isLineBreak(text[pos]) && text[pos] != first)
        ++pos;
    return pos;
}

qsizetype afterEscape(QByteArrayView text, qsizetype backslash)
{
    const qsizetype escaped = backslash + 1;
    return escaped == text.size()       ? escaped
           : isLineBreak(text[escaped]) ? afterLineBreak(text, escaped)
                                        : escaped + 1;
}

qsizetype startOfContent(QByteArrayView text, qsizetype pos)
{
    for (;;) {
        while (pos < text.size() && (isBlank(text[pos]) || isLineBreak(text[pos])))
            ++pos;
        if (pos == text.size() || text[pos] != ';')
            return pos;
        pos = endOfPhysicalLine(text, pos);
    }
}

Line scanLine(QByteArrayView text, qsizetype begin)
{
    Line line;
    line.begin = begin;
    bool quoted = false;
    qsizetype pos = begin;
    while (pos < text.size() && (quoted || (!isLineBreak(text[pos]) && text[pos] != ';'))) {
        if (text[pos] == '\\') {
            pos = afterEscape(text, pos);
            continue;
        }
        if (text[pos] == '"')
            quoted = !quoted;
        else if (text[pos] == '=' && !quoted && line.equals < 0)
            line.equals = pos;
        ++pos;
    }
    line.end = pos;
    line.next = afterLineBreak(text, endOfPhysicalLine(text, pos));
    return line;
}

// "[General]" in any case is the top level; "[%General]" is a group of that name.
bool namesTopLevel(QByteArrayView header)
{
    QByteArrayView name = header.sliced(1);
    const qsizetype close = name.indexOf(']');
    if (close >= 0)
        name = name.first(close);
    return name.toByteArray().trimmed().compare("general", Qt::CaseInsensitive) == 0;
}

// The keys before the first section header belong to the top level too.
std::vector<Line> linesOf(QByteArrayView text, qsizetype start)
{
    std::vector<Line> lines;
    bool topLevel = true;
    for (qsizetype pos = startOfContent(text, start); pos < text.size();) {
        Line line = scanLine(text, pos);
        if (text[line.begin] == '[') {
            topLevel = namesTopLevel(text.sliced(line.begin, line.end - line.begin));
            line.kind = topLevel ? Line::Kind::TopLevelHeader : Line::Kind::Header;
        } else if (line.equals >= 0) {
            line.kind = Line::Kind::Key;
        }
        line.topLevel = topLevel;
        lines.push_back(line);
        pos = startOfContent(text, line.next);
    }
    return lines;
}

// ---- Reading ----------------------------------------------------------------------------------

QString unescapedKey(QByteArrayView key)
{
    const QString decoded = QString::fromUtf8(key);
    QString name;
    for (qsizetype i = 0; i < decoded.size();) {
        if (decoded[i] == u'\\') {
            name += u'/';
            ++i;
            continue;
        }
        if (decoded[i] == u'%') {
            const bool wide = i + 1 < decoded.size() && decoded[i + 1] == u'U';
            const qsizetype first = i + (wide ? 2 : 1);
            const qsizetype digits = wide ? 4 : 2;
            bool ok = false;
            const ushort code = first + digits <= decoded.size()
                                    ? QStringView(decoded).sliced(first, digits).toUShort(&ok, 16)
                                    : 0;
            if (ok) {
                name += QChar(code);
                i = first + digits;
                continue;
            }
        }
        name += decoded[i++];
    }
    return name;
}

QString keyOf(QByteArrayView text, const Line& line)
{
    qsizetype end = line.equals;
    while (end > line.begin && isBlank(text[end - 1]))
        --end;
    return unescapedKey(text.sliced(line.begin, end - line.begin));
}

int digitValue(char c, int base)
{
    const int value = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    return value < base ? value : -1;
}

// After a backslash: a C escape, "\x" with hex digits or octal digits for one UTF-16 unit, a
// line break that continues the value on the next line; any other character is dropped.
qsizetype appendEscape(QByteArrayView raw, qsizetype pos, QString& text)
{
    static constexpr std::pair<char, char> named[] = {
        {'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
        {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    if (pos == raw.size())
        return pos;
    const char c = raw[pos++];
    for (const auto& [code, character] : named) {
        if (c == code) {
            text += QLatin1Char(character);
            return pos;
        }
    }
    if (c == 'x' || digitValue(c, 8) >= 0) {
        const int base = c == 'x' ? 16 : 8;
        char16_t unit = c == 'x' ? 0 : char16_t(c - '0');
        bool any = c != 'x';
        for (; pos < raw.size() && digitValue(raw[pos], base) >= 0; ++pos, any = true)
            unit = char16_t(unit * base + digitValue(raw[pos], base));
        if (any)
            text += QChar(unit);
        return pos;
    }
    return isLineBreak(c) ? afterLineBreak(raw, pos - 1) : pos;
}

qsizetype afterBlanks(QByteArrayView raw, qsizetype pos)
{
    while (pos < raw.size() && isBlank(raw[pos]))
        ++pos;
    return pos;
}

struct UnescapedValue
{
    bool isList = false; // an unquoted comma makes a string list
    QString text;
};

// Blanks around an item go unless quoted or escaped.
UnescapedValue unescapedValue(QByteArrayView raw)
{
    UnescapedValue value;
    QString& text = value.text;
    bool inQuotes = false;
    bool quoted = false;
    qsizetype kept = 0; // units before this are never cut as trailing blanks
    const auto cutTrailingBlanks = [&] {
        while (!quoted && text.size() > kept && (text.back() == u' ' || text.back() == u'\t'))
            text.chop(1);
    };
    for (qsizetype pos = afterBlanks(raw, 0); pos < raw.size();) {
        const char c = raw[pos];
        if (c == '\\') {
            pos = appendEscape(raw, pos + 1, text);
            kept = text.size();
        } else if (c == '"') {
            quoted = true;
            inQuotes = !inQuotes;
            pos = inQuotes ? pos + 1 : afterBlanks(raw, pos + 1);
        } else if (c == ',' && !inQuotes) {
            cutTrailingBlanks();
            value.isList = true;
            text.clear();
            quoted = false;
            kept = 0;
            pos = afterBlanks(raw, pos + 1);
        } else {
            qsizetype end = pos + 1;
            while (end < raw.size() && raw[end] != '\\' && raw[end] != '"' && raw[end] != ',')
                ++end;
            text += QString::fromUtf8(raw.sliced(pos, end - pos));
            pos = end;
        }
    }
    cutTrailingBlanks();
    return value;
}

StoredValue streamedValue(const QString& text, qsizetype offset, QDataStream::Version version)
{
    QByteArray bytes = QStringView(text).sliced(offset).toLatin1();
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    stream.setVersion(version);
    QVariant variant;
    stream >> variant;
    if (!variant.isValid())
        return {};
    if (variant.typeId() != QMetaType::QString)
        return {StoredValue::Kind::Other, {}};
    return {StoredValue::Kind::Text, variant.toString()};
}

bool hasArguments(const QString& text, QLatin1StringView type, qsizetype count)
{
    return text.startsWith(type) &&
           text.sliced(type.size(), text.size() - type.size() - 1).count(u' ') + 1 == count;
}

// QSettings' markers for values that are not plain text; "@@" stands for a text's leading '@'.
StoredValue classified(const QString& text)
{
    const StoredValue other{StoredValue::Kind::Other, {}};
    if (text.startsWith(u'@') && text.endsWith(u')')) {
        if (text.startsWith(QLatin1StringView("@ByteArray(")))
            return other;
        if (text.startsWith(QLatin1StringView("@String(")))
            return {StoredValue::Kind::Text, text.sliced(8).chopped(1)};
        if (text.startsWith(QLatin1StringView("@Variant(")))
            return streamedValue(text, 9, QDataStream::Qt_4_0);
        if (text.startsWith(QLatin1StringView("@DateTime(")))
            return streamedValue(text, 10, QDataStream::Qt_5_6);
        if (hasArguments(text, QLatin1StringView("@Rect("), 4) ||
            hasArguments(text, QLatin1StringView("@Size("), 2) ||
            hasArguments(text, QLatin1StringView("@Point("), 2))
            return other;
        if (text == QLatin1StringView("@Invalid()"))
            return {};
    }
    return {StoredValue::Kind::Text,
            text.startsWith(QLatin1StringView("@@")) ? text.sliced(1) : text};
}

// ---- Writing ----------------------------------------------------------------------------------

bool isAsciiLetterOrDigit(char16_t unit)
{
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') ||
           (unit >= u'0' && unit <= u'9');
}

// Names as QSettings writes keys: '/' as a backslash, other characters than letters, digits and
// "_-." as %XX or %UXXXX.
QByteArray escapedKey(const QString& name)
{
    QByteArray key;
    for (const QChar c : name) {
        const char16_t unit = c.unicode();
        if (unit == u'/')
            key += '\\';
        else if (isAsciiLetterOrDigit(unit) || unit == u'_' || unit == u'-' || unit == u'.')
            key += char(unit);
        else if (unit <= 0xFF)
            key += '%' + QByteArray::number(uint(unit), 16).toUpper().rightJustified(2, '0');
        else
            key += "%U" + QByteArray::number(uint(unit), 16).toUpper().rightJustified(4, '0');
    }
    return key;
}

char namedEscape(char16_t unit)
{
    switch (unit) {
    case u'\a':
        return 'a';
    case u'\b':
        return 'b';
    case u'\f':
        return 'f';
    case u'\n':
        return 'n';
    case u'\r':
        return 'r';
    case u'\t':
        return 't';
    case u'\v':
        return 'v';
    case u'"':
        return '"';
    case u'\\':
        return '\\';
    default:
        return 0;
    }
}

// Control characters as escapes, everything else as UTF-8. A hex digit right after "\0" or a
// "\x" escape would extend it, so it is escaped too. Quotes keep separators and outer blanks.
QByteArray escapedValue(const QString& text)
{
    QByteArray value;
    bool hexExtends = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (hexExtends && unit < 0x80 && digitValue(char(unit), 16) >= 0) {
            value += "\\x" + QByteArray::number(uint(unit), 16);
            continue;
        }
        hexExtends = unit < 0x20 && !namedEscape(unit);
        if (unit == 0) {
            value += "\\0";
        } else if (const char name = namedEscape(unit)) {
            value += '\\';
            value += name;
        } else if (unit < 0x20) {
            value += "\\x" + QByteArray::number(uint(unit), 16);
        } else {
            const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            value += QStringView(text).sliced(i, length).toUtf8();
            i += length - 1;
        }
    }
    const bool separators = text.contains(u';') || text.contains(u',') || text.contains(u'=');
    if (separators || value.startsWith(' ') || value.endsWith(' '))
        return '"' + value + '"';
    return value;
}

// As QSettings stores a text: one holding a NUL character as "@String(...)", a leading '@'
// doubled.
QByteArray keyLine(const QString& name, const QString& text)
{
    QString stored = text;
    if (text.contains(QChar::Null))
        stored = QStringLiteral("@String(") + text + u')';
    else if (text.startsWith(u'@'))
        stored.prepend(u'@');
    return escapedKey(name) + '=' + escapedValue(stored);
}

StoredValue valueOf(QByteArrayView text, const Line& line)
{
    const qsizetype valueStart = line.equals + 1;
    const UnescapedValue value = unescapedValue(text.sliced(valueStart, line.end - valueStart));
    return value.isList ? StoredValue{StoredValue::Kind::Other, {}} : classified(value.text);
}

// Changes the lines of that one value and leaves every other byte as it was.
void editInPlace(QByteArray& bytes, const QString& name, const QString& text)
{
    const QByteArray line = keyLine(name, text);
    const qsizetype start = bytes.startsWith(Utf8Mark) ? Utf8Mark.size() : 0;
    const std::vector<Line> lines = linesOf(bytes, start);
    std::vector<Line> matches;
    std::optional<Line> after;
    for (const Line& candidate : lines) {
        if (candidate.kind == Line::Kind::TopLevelHeader && !after)
            after = candidate;
        if (candidate.kind == Line::Kind::Key && candidate.topLevel) {
            after = candidate;
            if (keyOf(bytes, candidate) == name)
                matches.push_back(candidate);
        }
    }
    if (!matches.empty()) {
        // The first line of the name takes the value; later ones would override it.
        for (auto match = matches.rbegin(); match + 1 != matches.rend(); ++match)
            bytes.remove(match->begin, match->next - match->begin);
        bytes.replace(matches.front().begin, matches.front().end - matches.front().begin, line);
    } else if (after) {
        const bool broken = after->next > after->end && isLineBreak(bytes[after->next - 1]);
        bytes.insert(after->next, broken ? line + '\n' : '\n' + line + '\n');
    } else {
        const QByteArray section = "[General]\n" + line + '\n';
        bytes.insert(start, start < bytes.size() ? section + '\n' : section);
    }
}

// ---- Checking ---------------------------------------------------------------------------------

struct TopLevelValue
{
    QString name;
    StoredValue value;
    QByteArrayView line; // the line that gives the value
};

// Each top-level name once, in the order the names first appear, with the value of its last
// line, as the reader takes it.
std::vector<TopLevelValue> topLevelValues(QByteArrayView text)
{
    const qsizetype start = text.startsWith(Utf8Mark) ? Utf8Mark.size() : 0;
    std::vector<TopLevelValue> values;
    for (const Line& line : linesOf(text, start)) {
        if (line.kind != Line::Kind::Key || !line.topLevel)
            continue;
        TopLevelValue value{keyOf(text, line), valueOf(text, line),
                            text.sliced(line.begin, line.end - line.begin)};
        const auto same = std::find_if(values.begin(), values.end(), [&](const TopLevelValue& v) {
            return v.name == value.name;
        });
        if (same == values.end())
            values.push_back(std::move(value));
        else
            *same = std::move(value);
    }
    return values;
}

bool readsAs(QByteArrayView text, const std::vector<TopLevelValue>& expected)
{
    const std::vector<TopLevelValue> values = topLevelValues(text);
    return values.size() == expected.size() &&
           std::all_of(expected.begin(), expected.end(), [&](const TopLevelValue& e) {
               return std::any_of(values.begin(), values.end(), [&](const TopLevelValue& v) {
                   return v.name == e.name && v.value == e.value;
               });
           });
}

// A value that is not text keeps its line when that line, on its own, reads as such a value
// again and leaves the line after it alone.
bool keepsAlone(const TopLevelValue& value)
{
    const QByteArray probe = "[General]\n" + value.line.toByteArray() + "\n";
    const std::vector<TopLevelValue> values = topLevelValues(probe);
    return values.size() == 1 && values.front().value == value.value &&
           topLevelValues(probe + "x=1\n").size() == 2;
}

// The lines of the other groups, as they stand, their headers included.
QByteArray otherGroups(QByteArrayView text)
{
    const qsizetype start = text.startsWith(Utf8Mark) ? Utf8Mark.size() : 0;
    QByteArray groups;
    for (const Line& line : linesOf(text, start)) {
        if (line.topLevel)
            continue;
        groups += text.sliced(line.begin, line.next - line.begin);
        if (!isLineBreak(groups.back()))
            groups += '\n';
    }
    return groups;
}

// The file written anew: the top-level values as they read, then the other groups' lines as
// they stand, unless those would change a top-level value.
QByteArray rebuilt(QByteArrayView text, const std::vector<TopLevelValue>& values)
{
    QByteArray bytes = "[General]\n";
    for (const TopLevelValue& value : values) {
        if (value.value.kind == StoredValue::Kind::Text)
            bytes += keyLine(value.name, value.value.text) + '\n';
        else if (value.value.kind == StoredValue::Kind::Other && keepsAlone(value))
            bytes += value.line.toByteArray() + '\n';
    }
    const QByteArray groups = otherGroups(text);
    if (groups.isEmpty())
        return bytes;
    QByteArray withGroups = bytes + '\n' + groups;
    return readsAs(withGroups, topLevelValues(bytes)) ? withGroups : bytes;
}

} // namespace

StoredValue SettingsText::value(const QString& name) const
{
    const qsizetype start = m_bytes.startsWith(Utf8Mark) ? Utf8Mark.size() : 0;
    std::optional<Line> found;
    for (const Line& line : linesOf(m_bytes, start)) {
        if (line.kind == Line::Kind::Key && line.topLevel && keyOf(m_bytes, line) == name)
            found = line;
    }
    return found ? valueOf(m_bytes, *found) : StoredValue{};
}

// A file edited by hand may hold a line that runs on over the lines after it (an open quote, a
// backslash at the very end) and would take in the edit. The edit is read back, and when it or
// any other value then reads otherwise, the file is written anew from the values as they read.
void SettingsText::setText(const QString& name, const QString& text)
{
    std::vector<TopLevelValue> expected = topLevelValues(m_bytes);
    const StoredValue stored{StoredValue::Kind::Text, text};
    const auto same = std::find_if(expected.begin(), expected.end(),
                                   [&](const TopLevelValue& v) { return v.name == name; });
    if (same == expected.end())
        expected.push_back({name, stored, {}});
    else
        same->value = stored;
    QByteArray edited = m_bytes;
    editInPlace(edited, name, text);
    m_bytes = readsAs(edited, expected) ? std::move(edited) : rebuilt(m_bytes, expected);
}

} // namespace wavelark
