/*
 * Writes, reads and removes the desktop entry that starts the program with the session. On the way
 * out a path is quoted, its percent signs are doubled and the result is escaped as a string value;
 * on the way in execArguments() undoes the string layer first and the quoting after it, so both
 * directions have to change together. AutostartEntry depends on a successful open(): without it
 * readCommand() gives an empty list, write() throws and remove() does nothing.
 */
#include "platform/autostart.h"

#include "platform/error.h"
#include "platform/local_file.h"
#include "wavelark/version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace wavelark {

const QString AutostartEntry::Name = QStringLiteral("Quillmoor Wavelark");

AutostartLocation AutostartLocation::standard()
{
    const QString configFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString folder = configFolder + QStringLiteral("/autostart/");
    return {folder + DesktopId + QStringLiteral(".desktop"),
            folder + QStringLiteral("quillmoor-wavelark.desktop")};
}

namespace {

// Inside double quotes these four keep their meaning for the launcher unless escaped.
bool needsQuoteEscape(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
           c == QLatin1Char('\\');
}

QString escapeStringValue(const QString& text)
{
    QString escaped;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            escaped += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            escaped += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            escaped += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            escaped += QStringLiteral("\\r");
        else
            escaped += c;
    }
    return escaped;
}

QString unescapeStringValue(const QString& text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A backslash that ends the text has nothing to escape and stays as it is.
        if (text[i] != QLatin1Char('\\') || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        // Steps over the escaped character as well, so the second of two backslashes does not
        // start another escape. An unknown escape loses its backslash and keeps its character.
        const QChar next = text[++i];
        if (next == QLatin1Char('s'))
            plain += QLatin1Char(' ');
        else if (next == QLatin1Char('n'))
            plain += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            plain += QLatin1Char('\t');
        else if (next == QLatin1Char('r'))
            plain += QLatin1Char('\r');
        else
            plain += next;
    }
    return plain;
}

bool isSeparator(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

// The Exec rules: blanks separate arguments; inside double quotes a backslash keeps the next
// of " ` $ \ literal; "%%" is a percent sign and any other field code stands for no files.
QStringList splitExec(const QString& exec)
{
    QStringList arguments;
    QString current;
    // Tells an empty quoted argument from no argument at all: a "" b gives three arguments, the
    // middle one empty, while a run of blanks adds none.
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        const bool hasNext = i + 1 < exec.size();
        // Tested ahead of the quote state, so "%%" becomes one percent sign inside quotes too,
        // where execValueFor() puts it. A code such as %f is skipped with its letter and does not
        // start an argument by itself. A percent sign at the very end is kept as plain text.
        if (c == QLatin1Char('%') && hasNext) {
            if (exec[++i] == QLatin1Char('%')) {
                current += QLatin1Char('%');
                inArgument = true;
            }
        } else if (quoted) {
            if (c == QLatin1Char('"'))
                quoted = false;
            else if (c == QLatin1Char('\\') && hasNext && needsQuoteEscape(exec[i + 1]))
                current += exec[++i];
            else
                current += c;
        } else if (c == QLatin1Char('"')) {
            quoted = inArgument = true;
        } else if (isSeparator(c)) {
            if (inArgument)
                arguments << current;
            current.clear();
            inArgument = false;
        } else {
            current += c == QLatin1Char('\\') && hasNext ? exec[++i] : c;
            inArgument = true;
        }
    }
    if (quoted)
        return {};
    if (inArgument)
        arguments << current;
    return arguments;
}

// The values of the keys of the [Desktop Entry] group, as stored.
struct EntryValues
{
    QString exec;
    QString hidden;
    QString gnomeEnabled;
};

EntryValues readEntryValues(const QByteArray& bytes)
{
    EntryValues values;
    bool inMainGroup = false;
    for (QString line : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(QLatin1Char('['))) {
            // Every group header sets this anew, so an Exec line in another group, such as that of
            // a desktop action, does not replace the main one. A key given twice in the main group
            // keeps its last value.
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inMainGroup || line.startsWith(QLatin1Char('#')) || equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QLatin1String("Exec"))
            values.exec = value;
        else if (key == QLatin1String("Hidden"))
            values.hidden = value;
        else if (key == QLatin1String("X-GNOME-Autostart-enabled"))
            values.gnomeEnabled = value;
    }
    return values;
}

} // namespace

QString execValueFor(const QString& executablePath)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : executablePath) {
        if (needsQuoteEscape(c))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    // The string escape has to come last because a reader undoes it first. The path /a$b is
    // "/a\$b" after quoting and "/a\\$b" as stored; a single backslash in the path ends up as
    // four.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return escapeStringValue(quoted);
}

QStringList execArguments(const QString& storedValue)
{
    return splitExec(unescapeStringValue(storedValue));
}

bool AutostartEntry::open()
{
    const QFileInfo info(m_location.fileName);
    // An empty file name has no folder to make and counts as a failure. mkpath() also succeeds
    // when the folder is already there.
    m_open = !m_location.fileName.isEmpty() && QDir().mkpath(info.absolutePath());
    return m_open;
}

QStringList AutostartEntry::readCommand() const
{
    QFile file(m_location.fileName);
    // Existence alone decides which file is read: an entry of today's name that is turned off
    // still hides one of the former name.
    if (!file.exists() && !m_location.formerFileName.isEmpty())
        file.setFileName(m_location.formerFileName);
    if (!m_open || !file.open(QIODevice::ReadOnly))
        return {};
    const EntryValues values = readEntryValues(file.readAll());
    // Desktops turn an entry off by marking it rather than deleting it: the standard mark, and
    // the one GNOME's session tools write.
    if (values.hidden == QLatin1String("true") || values.gnomeEnabled == QLatin1String("false"))
        return {};
    return execArguments(values.exec);
}

void AutostartEntry::write(const QString& executablePath)
{
    // Both place markers are filled in by one arg() call, so a "%1" or "%2" that comes from the
    // executable's path is not taken for a marker and replaced in turn.
    const QByteArray entry = QStringLiteral("[Desktop Entry]\n"
                                            "Type=Application\n"
                                            "Name=%1\n"
                                            "Exec=%2\n")
                                 .arg(Name, execValueFor(executablePath))
                                 .toUtf8();
    if (!m_open || !replaceFileContent(QFile::encodeName(m_location.fileName), entry))
        throw Error(
            QCoreApplication::translate("Autostart", "Failed to set data for '%1'").arg(Name));
    // Reached only once the new entry is in place. A failed write throws above and leaves the
    // former entry to start the program as before.
    removeFormerEntry();
}

void AutostartEntry::remove()
{
    if (!m_open)
        return;
    QFile::remove(m_location.fileName);
    removeFormerEntry();
}

void AutostartEntry::removeFormerEntry()
{
    if (!m_location.formerFileName.isEmpty())
        QFile::remove(m_location.formerFileName);
}

} // namespace wavelark
