#pragma once

#include <QByteArrayList>
#include <QObject>
#include <QString>

namespace wavelark {

// Lists the entries of one folder whose names match a wildcard mask: files and folders, hidden
// ones (a name that starts with ".") included, as the program's every search asks.
class TFindFile : public QObject
{
    Q_OBJECT

public:
    explicit TFindFile(QObject* owner = nullptr);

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
    QString m_path;
    QString m_fileMask = QStringLiteral("*.*");
    QByteArrayList m_files;
};

// "*" matches any run of characters, "?" one character; case is ignored. As on Windows, a
// mask ending in ".*" also matches the names without an extension, so "*.*" matches them all.
bool matchesWildcard(QStringView name, QStringView mask);

} // namespace wavelark
