/*
 * Searches one folder for entries whose names match a wildcard mask. findFiles reads the raw names
 * from the directory, drops the dot entries, decodes each name just for the matching and stores
 * the folder's path followed by the undecoded bytes. The folder and mask set before the call
 * decide the result, and a folder that cannot be read gives an empty list.
 */
#include "stations/find_file.h"

#include "platform/locale_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <dirent.h>
#include <memory>

namespace wavelark {

namespace {

struct DirCloser
{
    void operator()(DIR* dir) const { closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

// The names of a folder's entries in the order the file system returns them, "." and ".."
// included; none for a folder that is missing or cannot be read.
QByteArrayList listFolder(const QByteArray& folder)
{
    QByteArrayList names;
    DirHandle dir(opendir(folder.constData()));
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir.get()))
        names.append(QByteArray(entry->d_name));
    return names;
}

bool isDotEntry(const QByteArray& name)
{
    return name == "." || name == "..";
}

// On a mismatch the last "*" takes one more character and matching resumes after it: for "abcb"
// and "*b" the star takes "a", then "ab", then "abc", and the final "b" matches.
bool matchesCharacters(QStringView name, QStringView mask)
{
    // Iterative matching with one backtrack point for the last "*": linear in practice.
    qsizetype n = 0, m = 0, starMask = -1, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == QLatin1Char('*')) {
            starMask = m++;
            starName = n;
        } else if (m < mask.size() && (mask[m] == QLatin1Char('?') ||
                                       mask[m].toCaseFolded() == name[n].toCaseFolded())) {
            ++m;
            ++n;
        } else if (starMask >= 0) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == QLatin1Char('*'))
        ++m;
    return m == mask.size();
}

} // namespace

bool matchesWildcard(QStringView name, QStringView mask)
{
    // "song.*" is tried as "song" first; "song.pls" fails there and needs the whole mask below.
    if (mask.endsWith(QLatin1String(".*")) && matchesCharacters(name, mask.chopped(2)))
        return true;
    return matchesCharacters(name, mask);
}

TFindFile::TFindFile(QObject* owner) : QObject(owner)
{
    setPath(QDir::currentPath());
}

void TFindFile::setPath(const QString& path)
{
    if (path.isEmpty() || path == m_path || !QFileInfo(path).isDir())
        return;
    // findFiles joins path and name without adding a separator.
    m_path = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

const QByteArrayList& TFindFile::findFiles()
{
    m_files.clear();
    const QByteArray folder = QFile::encodeName(m_path);
    for (const QByteArray& name : listFolder(folder)) {
        if (!isDotEntry(name) && matchesWildcard(decodeLocalText(name), m_fileMask))
            m_files.append(folder + name);
    }
    return m_files;
}

} // namespace wavelark
