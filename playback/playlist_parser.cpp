#include "playback/playlist_parser.h"

#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>

namespace wavelark {

namespace {

// Tab, line ends and printable bytes only: every playlist, never compressed audio.
bool isText(QByteArrayView content)
{
    return std::all_of(content.begin(), content.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 || byte == '\t' || byte == '\n' || byte == '\r';
    });
}

QList<QUrl> resolved(const QStringList& entries, const QUrl& base)
{
    QList<QUrl> urls;
    for (const QString& entry : entries) {
        const QUrl url(entry.trimmed());
        if (url.isValid() && !entry.trimmed().isEmpty())
            urls.append(base.resolved(url));
    }
    return urls;
}

// [playlist] with File1=..., FileN=...; keys are matched without case, entries kept in number
// order whatever order the lines come in.
QStringList plsEntries(const QString& text)
{
    static const QRegularExpression fileKey(QStringLiteral("^\\s*file(\\d+)\\s*=(.*)$"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::MultilineOption);
    QMap<int, QString> byNumber;
    for (auto it = fileKey.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        byNumber.insert(match.captured(1).toInt(), match.captured(2).trimmed());
    }
    return byNumber.values();
}

// One entry a line, '#' starts a comment. Without the #EXTM3U header only absolute addresses
// count, so that a stray text file is not taken for a list of relative paths.
std::optional<QStringList> m3uEntries(const QString& text)
{
    const bool extended = text.startsWith(QStringLiteral("#EXTM3U"));
    QStringList entries;
    for (const QString& rawLine : text.split('\n')) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (!extended && !line.contains(QStringLiteral("://")))
            return std::nullopt;
        entries.append(line);
    }
    return entries;
}

// ASX files in the wild are rarely well-formed XML (upper-case tags, bare '&' in addresses),
// so the references are picked out by pattern rather than by an XML reader.
QStringList asxEntries(const QString& text)
{
    static const QRegularExpression ref(
        QStringLiteral("<(?:ref|entryref)\\s[^>]*href\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList entries;
    for (auto it = ref.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        QString href = match.captured(1) + match.captured(2);
        entries.append(href.replace(QStringLiteral("&amp;"), QStringLiteral("&")));
    }
    return entries;
}

QStringList xspfEntries(const QString& text)
{
    QStringList entries;
    QXmlStreamReader xml(text);
    bool inTrack = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("track"))
            inTrack = true;
        else if (xml.isEndElement() && xml.name() == QLatin1String("track"))
            inTrack = false;
        else if (inTrack && xml.isStartElement() && xml.name() == QLatin1String("location"))
            entries.append(xml.readElementText());
    }
    return entries;
}

} // namespace

bool hasPlaylistExtension(const QUrl& url)
{
    static const QRegularExpression extension(QStringLiteral("\\.(pls|m3u|asx|wax|wvx|xspf)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    return extension.match(url.path()).hasMatch();
}

std::optional<QList<QUrl>> parsePlaylist(QByteArrayView content, const QUrl& base)
{
    if (!isText(content))
        return std::nullopt;
    // Playlists are ASCII in their addresses; the rest (titles) is not used.
    QString text = QString::fromUtf8(content).trimmed();
    if (text.startsWith(QChar(0xFEFF)))
        text = text.mid(1).trimmed();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    // An HLS index is played by GStreamer's own demuxer.
    if (text.contains(QStringLiteral("#EXT-X-")))
        return std::nullopt;
    if (text.startsWith(QStringLiteral("[playlist]"), Qt::CaseInsensitive))
        return resolved(plsEntries(text), base);
    if (text.startsWith('<')) {
        if (text.contains(QStringLiteral("<asx"), Qt::CaseInsensitive))
            return resolved(asxEntries(text), base);
        if (text.contains(QStringLiteral("<playlist")))
            return resolved(xspfEntries(text), base);
        return std::nullopt;
    }
    const auto entries = m3uEntries(text);
    if (!entries)
        return std::nullopt;
    return resolved(*entries, base);
}

} // namespace wavelark
