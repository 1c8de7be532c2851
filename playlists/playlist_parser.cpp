#include "playlists/playlist_parser.h"

#include "platform/locale_text.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>

namespace wavelark {

namespace {

// An entry as the list spells it, before it is resolved.
struct RawEntry
{
    QString location;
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
        const QString location = entry.location.trimmed();
        const QUrl url(location);
        if (url.isValid() && !location.isEmpty())
            result.append({base.resolved(url), entry.title.trimmed()});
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
    static const QRegularExpression key(QStringLiteral("^\\s*(file|title)(\\d+)\\s*=(.*)$"),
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
        entries.append({it.value(), titles.value(it.key())});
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
        entries.append({line, std::exchange(title, {})});
    }
    return entries;
}

// The character references that titles written by hand use.
QString xmlText(QString text)
{
    static const QRegularExpression numeric(QStringLiteral("&#(x?)([0-9a-fA-F]+);"));
    for (auto it = numeric.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        bool ok = false;
        const char32_t code = match.captured(2).toUInt(&ok, match.captured(1).isEmpty() ? 10 : 16);
        if (ok && QChar::isPrint(code))
            text.replace(match.captured(0), QString::fromUcs4(&code, 1));
    }
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// ASX files in the wild are rarely well-formed XML (upper-case tags, bare '&' in addresses),
// so the references, and the TITLE of the ENTRY around them, are picked out by pattern rather
// than by an XML reader.
QList<RawEntry> asxEntries(const QString& text)
{
    static const QRegularExpression part(
        QStringLiteral("<(entry)\\b[^>]*>|</(entry)\\s*>|<title\\s*>(.*?)</title\\s*>|"
                       "<(?:ref|entryref)\\s[^>]*href\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QList<RawEntry> entries;
    std::optional<qsizetype> entryStart; // the first reference of the open entry
    QString entryTitle;
    for (auto it = part.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        if (match.hasCaptured(1)) {
            entryStart = entries.size();
            entryTitle.clear();
        } else if (match.hasCaptured(2) && entryStart) {
            giveTitle(entries, *std::exchange(entryStart, std::nullopt), entryTitle);
        } else if (match.hasCaptured(3)) {
            if (entryStart && entryTitle.isEmpty())
                entryTitle = xmlText(match.captured(3)).simplified();
        } else {
            QString href = match.captured(4) + match.captured(5);
            entries.append({href.replace(QStringLiteral("&amp;"), QStringLiteral("&")), {}});
        }
    }
    if (entryStart)
        giveTitle(entries, *entryStart, entryTitle);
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
            entries.append({xml.readElementText(), {}});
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
        urls.append(entry.address);
    return urls;
}

} // namespace wavelark
