#include "stations/find_file.h"

#include "platform/locale_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace wavelark {

namespace {

constexpr unsigned HiddenBit = 0x02;
constexpr unsigned DirectoryBit = 0x10;
// Hidden, system, volume label and directory entries are left out unless the mask has the bit.
constexpr unsigned ExcludingBits = 0x02 | 0x04 | 0x08 | 0x10;

struct DirCloser
{
    void operator()(DIR* dir) const { closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

struct Entry
{
    QByteArray name;
    bool isDirectory;
};

bool isFolder(const QByteArray& path)
{
    struct stat info
    {
    };
    return ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The entries of a folder in the order the file system returns them, "." and ".." included.
std::vector<Entry> listFolder(const QByteArray& folder)
{
    std::vector<Entry> entries;
    DirHandle dir(opendir(folder.constData()));
    if (!dir)
        return entries;
    while (const dirent* entry = readdir(dir.get())) {
        const QByteArray name(entry->d_name);
        bool isDirectory = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK)
            isDirectory = isFolder(folder + name);
        entries.push_back({name, isDirectory});
    }
    return entries;
}

unsigned attributesOf(const Entry& entry)
{
    unsigned bits = 0;
    if (entry.name.startsWith('.'))
        bits |= HiddenBit;
    if (entry.isDirectory)
        bits |= DirectoryBit;
    return bits;
}

bool letThrough(const Entry& entry, unsigned mask)
{
    return (attributesOf(entry) & ExcludingBits & ~mask) == 0;
}

bool isDotEntry(const QByteArray& name)
{
    return name == "." || name == "..";
}

unsigned bitsOf(TFileAttrKind kind)
{
    switch (kind) {
    case TFileAttrKind::ffaReadOnly:
        return 0x01;
    case TFileAttrKind::ffaHidden:
        return 0x02;
    case TFileAttrKind::ffaSysFile:
        return 0x04;
    case TFileAttrKind::ffaVolumeID:
        return 0x08;
    case TFileAttrKind::ffaDirectory:
        return 0x10;
    case TFileAttrKind::ffaArchive:
        return 0x20;
    case TFileAttrKind::ffaAnyFile:
        return 0x3F;
    }
    return 0;
}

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

unsigned attributeMask(const TFileAttr& attributes)
{
    unsigned mask = 0;
    for (TFileAttrKind kind : attributes)
        mask |= bitsOf(kind);
    return mask;
}

bool matchesWildcard(QStringView name, QStringView mask)
{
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
    m_path = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

const QByteArrayList& TFindFile::findFiles()
{
    m_files.clear();
    std::set<std::pair<dev_t, ino_t>> visited;
    searchFolder(QFile::encodeName(m_path), visited);
    return m_files;
}

void TFindFile::searchFolder(const QByteArray& folder, std::set<std::pair<dev_t, ino_t>>& visited)
{
    // Links to folders are followed, but a folder already searched is never entered again, so
    // a link loop ends.
    struct stat info
    {
    };
    if (stat(folder.constData(), &info) != 0 || !visited.insert({info.st_dev, info.st_ino}).second)
        return;

    const std::vector<Entry> entries = listFolder(folder);
    const unsigned mask = attributeMask(m_fileAttr);
    for (const Entry& entry : entries) {
        if (!isDotEntry(entry.name) && matchesWildcard(decodeLocalText(entry.name), m_fileMask) &&
            letThrough(entry, mask))
            m_files.append(folder + entry.name);
    }
    if (!m_inSubFolders)
        return;
    for (const Entry& entry : entries) {
        if (entry.isDirectory && !isDotEntry(entry.name) && letThrough(entry, DirectoryBit))
            searchFolder(folder + entry.name + '/', visited);
    }
}

} // namespace wavelark
