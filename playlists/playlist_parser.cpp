#include "playlists/playlist_parser.h"

#include "platform/locale_text.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>

namespace wavelark {

namespace {

// An entry as the list spells it, before it is resolved: its address and those to fall back on.
struct RawEntry
{
    QStringList locations;
    QString title;
};

// Tab, line ends and printable bytes only: every playlist, never compressed audio.
bool isText(QByteArrayView content)
{
    return std::all_of(content.begin(), content.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 || byte == '\t' || byte == '\n' || byte == '\r';
    });
}

QList<PlaylistEntry> resolved(const QList<RawEntry>& entries, const QUrl& base)
{
    QList<PlaylistEntry> result;
    for (const RawEntry& entry : entries) {
        QList<QUrl> urls;
        for (const QString& spelt : entry.locations) {
            const QString location = spelt.trimmed();
            const QUrl url(location);
            if (url.isValid() && !location.isEmpty())
                urls.append(base.resolved(url));
        }
        if (!urls.isEmpty())
            result.append({urls.takeFirst(), entry.title.trimmed(), urls});
    }
    return result;
}

// Every entry from `first` on belongs to the list item that has just ended.
void giveTitle(QList<RawEntry>& entries, qsizetype first, const QString& title)
{
    for (qsizetype i = first; i < entries.size(); ++i)
        entries[i].title = title;
}

// [playlist] with File1=..., FileN=... and their TitleN; keys are matched without case, entries
// kept in number order whatever order the lines come in.
QList<RawEntry> plsEntries(const QString& text)
{
    static const QRegularExpression key(QStringLiteral("^[ \\t]*(file|title)(\\d+)[ \\t]*=(.*)$"),
                                        QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::MultilineOption);
    QMap<int, QString> files;
    QMap<int, QString> titles;
    for (auto it = key.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        const bool isFile =
            match.captured(1).compare(QLatin1String("file"), Qt::CaseInsensitive) == 0;
        (isFile ? files : titles).insert(match.captured(2).toInt(), match.captured(3).trimmed());
    }
    QList<RawEntry> entries;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        entries.append({{it.value()}, titles.value(it.key())});
    return entries;
}

// "#EXTINF:-1 tvg-name="a,b",Title": the title follows the first comma outside quotes.
QString extinfTitle(QStringView line)
{
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'"')
            quoted = !quoted;
        else if (line[i] == u',' && !quoted)
            return line.sliced(i + 1).toString();
    }
    return {};
}

// One entry a line, '#' starts a comment and #EXTINF titles the entry after it. Without the
// #EXTM3U header only absolute addresses count, so that a stray text file is not taken for a
// list of relative paths.
std::optional<QList<RawEntry>> m3uEntries(const QString& text)
{
    const bool extended = text.startsWith(QStringLiteral("#EXTM3U"));
    QList<RawEntry> entries;
    QString title;
    for (const QString& rawLine : text.split('\n')) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(QStringLiteral("#EXTINF:"), Qt::CaseInsensitive))
            title = extinfTitle(line);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (!extended && !line.contains(QStringLiteral("://")))
            return std::nullopt;
        entries.append({{line}, std::exchange(title, {})});
    }
    return entries;
}

// The character references that titles written by hand use, in one pass.
QString xmlText(QStringView text)
{
    static const std::pair<QLatin1StringView, QChar> named[] = {
        {QLatin1StringView("lt"), u'<'},   {QLatin1StringView("gt"), u'>'},
        {QLatin1StringView("quot"), u'"'}, {QLatin1StringView("apos"), u'\''},
        {QLatin1StringView("amp"), u'&'},
    };
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype end = text[i] == u'&' ? text.indexOf(u';', i) : -1;
        // A reference is short; a lone '&' stays as it is.
        if (end < 0 || end - i > 10) {
            result += text[i];
            continue;
        }
        const QStringView name = text.sliced(i + 1, end - i - 1);
        std::optional<char32_t> code;
        for (const auto& [entity, c] : named) {
            if (name == entity)
                code = c.unicode();
        }
        if (!code && name.startsWith(u'#')) {
            bool ok = false;
            const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
            const uint number = name.sliced(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
            if (ok && QChar::isPrint(number))
                code = number;
        }
        if (!code) {
            result += text[i];
            continue;
        }
        result += QString::fromUcs4(&*code, 1);
        i = end;
    }
    return result;
}

// An attribute's value in a tag's text, quoted with " or '.
QString attribute(QStringView tag, QLatin1StringView name)
{
    for (qsizetype at = tag.indexOf(name, 0, Qt::CaseInsensitive); at >= 0;
         at = tag.indexOf(name, at + 1, Qt::CaseInsensitive)) {
        qsizetype i = at + name.size();
        while (i < tag.size() && tag[i].isSpace())
            ++i;
        if (i >= tag.size() || tag[i] != u'=')
            continue;
        ++i;
        while (i < tag.size() && tag[i].isSpace())
            ++i;
        if (i >= tag.size() || (tag[i] != u'"' && tag[i] != u'\''))
            continue;
        const qsizetype close = tag.indexOf(tag[i], i + 1);
        if (close < 0)
            return {};
        return tag.sliced(i + 1, close - i - 1).toString();
    }
    return {};
}

// ASX files in the wild are rarely well-formed XML (upper-case tags, bare '&' in addresses),
// so the tags are picked out by hand rather than by an XML reader, in one pass over the text:
// a tag or a title that never closes ends the reading instead of being sought again and again.
// The REFs of one ENTRY are one station, its first address and the others to fall back on.
QList<RawEntry> asxEntries(const QString& text)
{
    QList<RawEntry> entries;
    bool entryOpen = false; // the last of the entries is the open ENTRY
    qsizetype titleEnd = 0; // where the next "</title" lies, once sought; -1: nowhere
    const auto endEntry = [&] {
        if (entryOpen && entries.last().locations.isEmpty())
            entries.removeLast();
        entryOpen = false;
    };
    for (qsizetype at = text.indexOf(u'<'); at >= 0;) {
        const qsizetype end = text.indexOf(u'>', at + 1);
        if (end < 0)
            break;
        const QStringView tag = QStringView(text).sliced(at + 1, end - at - 1);
        const bool closing = tag.startsWith(u'/');
        qsizetype nameEnd = closing ? 1 : 0;
        while (nameEnd < tag.size() && tag[nameEnd].isLetter())
            ++nameEnd;
        const QStringView name = tag.sliced(closing ? 1 : 0, nameEnd - (closing ? 1 : 0));
        const auto is = [&name](const char* word) {
            return name.compare(QLatin1StringView(word), Qt::CaseInsensitive) == 0;
        };
        qsizetype next = end + 1;
        if (is("entry") && !closing) {
            endEntry();
            entries.append(RawEntry{});
            entryOpen = true;
        } else if (is("entry")) {
            endEntry();
        } else if (is("title") && !closing && entryOpen) {
            if (titleEnd >= 0 && titleEnd < next)
                titleEnd = text.indexOf(QLatin1StringView("</title"), next, Qt::CaseInsensitive);
            if (titleEnd >= 0 && entries.last().title.isEmpty())
                entries.last().title =
                    xmlText(QStringView(text).sliced(next, titleEnd - next)).simplified();
            if (titleEnd >= 0)
                next = titleEnd;
        } else if ((is("ref") || is("entryref")) && !closing) {
            QString href = attribute(tag, QLatin1StringView("href"));
            href.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            if (entryOpen && is("ref"))
                entries.last().locations.append(href);
            else // before the open ENTRY, which is listed once it ends
                entries.insert(entries.size() - (entryOpen ? 1 : 0), {{href}, {}});
        }
        at = text.indexOf(u'<', next);
    }
    endEntry();
    return entries;
}

QList<RawEntry> xspfEntries(const QString& text)
{
    QList<RawEntry> entries;
    QXmlStreamReader xml(text);
    std::optional<qsizetype> trackStart; // the first location of the open track
    QString trackTitle;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("track")) {
            trackStart = entries.size();
            trackTitle.clear();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("track") && trackStart) {
            giveTitle(entries, *std::exchange(trackStart, std::nullopt), trackTitle);
        } else if (trackStart && xml.isStartElement() && xml.name() == QLatin1String("location")) {
            entries.append({{xml.readElementText()}, {}});
        } else if (trackStart && xml.isStartElement() && xml.name() == QLatin1String("title")) {
            trackTitle = xml.readElementText();
        }
    }
    return entries;
}

std::optional<QList<RawEntry>> rawEntries(QByteArrayView content)
{
    if (!isText(content))
        return std::nullopt;
    // Lists written on Windows carry their titles in Windows-1252.
    QString text = decodeLocalText(content).trimmed();
    if (text.startsWith(QChar(0xFEFF)))
        text = text.mid(1).trimmed();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    // An HLS index is played by GStreamer's own demuxer.
    if (text.contains(QStringLiteral("#EXT-X-")))
        return std::nullopt;
    if (text.startsWith(QStringLiteral("[playlist]"), Qt::CaseInsensitive))
        return plsEntries(text);
    if (text.startsWith('<')) {
        if (text.contains(QStringLiteral("<asx"), Qt::CaseInsensitive))
            return asxEntries(text);
        if (text.contains(QStringLiteral("<playlist")))
            return xspfEntries(text);
        return std::nullopt;
    }
    return m3uEntries(text);
}

} // namespace

bool hasPlaylistExtension(const QUrl& url)
{
    static const QRegularExpression extension(QStringLiteral("\\.(pls|m3u|asx|wax|wvx|xspf)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    return extension.match(url.path()).hasMatch();
}

std::optional<QList<PlaylistEntry>> parsePlaylistEntries(QByteArrayView content, const QUrl& base)
{
    const auto entries = rawEntries(content);
    if (!entries)
        return std::nullopt;
    return resolved(*entries, base);
}

std::optional<QList<QUrl>> parsePlaylist(QByteArrayView content, const QUrl& base)
{
    const auto entries = parsePlaylistEntries(content, base);
    if (!entries)
        return std::nullopt;
    QList<QUrl> urls;
    for (const PlaylistEntry& entry : *entries)
        urls += QList<QUrl>{entry.address} + entry.fallbacks;
    return urls;
}

} // namespace wavelark
