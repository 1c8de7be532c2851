#pragma once

#include <QByteArrayList>
#include <QObject>
#include <QString>
#include <set>

namespace wavelark {

enum class TFileAttrKind {
    ffaReadOnly,
    ffaHidden,
    ffaSysFile,
    ffaVolumeID,
    ffaDirectory,
    ffaArchive,
    ffaAnyFile
};
using TFileAttr = std::set<TFileAttrKind>;

// The attribute bits of a directory search that the set lets through.
unsigned attributeMask(const TFileAttr& attributes);

// Lists the entries of one folder (and on request of its subfolders) whose names match a
// wildcard mask. On Linux an entry is hidden when its name starts with "."; no entry is a
// system file or a volume label.
class TFindFile : public QObject
{
    Q_OBJECT

public:
    explicit TFindFile(QObject* owner = nullptr);

    const TFileAttr& fileAttr() const { return m_fileAttr; }
    void setFileAttr(TFileAttr attributes) { m_fileAttr = std::move(attributes); }
    bool inSubFolders() const { return m_inSubFolders; }
    void setInSubFolders(bool on) { m_inSubFolders = on; }
    const QString& path() const { return m_path; }
    // Ignored when empty, unchanged or not an existing folder; stored with a trailing "/".
    void setPath(const QString& path);
    const QString& fileMask() const { return m_fileMask; }
    void setFileMask(const QString& mask) { m_fileMask = mask; }

    // Empties and refills the same list on every search; callers copy the rows at once. Each
    // row is the folder's path followed by the entry's name, in the bytes the directory gave:
    // a name need not be valid UTF-8, and text made of it would no longer name the file.
    const QByteArrayList& findFiles();

private:
    void searchFolder(const QByteArray& folder, std::set<std::pair<dev_t, ino_t>>& visited);

    TFileAttr m_fileAttr{TFileAttrKind::ffaAnyFile};
    bool m_inSubFolders = false;
    QString m_path;
    QString m_fileMask = QStringLiteral("*.*");
    QByteArrayList m_files;
};

// "*" matches any run of characters, "?" one character; case is ignored. As on Windows, a
// mask ending in ".*" also matches the names without an extension, so "*.*" matches them all.
bool matchesWildcard(QStringView name, QStringView mask);

} // namespace wavelark
