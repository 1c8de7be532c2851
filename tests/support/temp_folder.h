#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace wavelark::test {

// A fresh folder that is removed with the object; helpers to put files into it.
class TempFolder
{
public:
    TempFolder();

    QString path() const { return m_dir.path(); }
    // The folder with a trailing slash, as the program's folder paths are kept.
    QString slashed() const { return m_dir.path() + '/'; }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    void write(const QString& name, const QByteArray& bytes) const;
    // For names that are not text, such as Windows-1252 bytes; returns the file's path.
    QByteArray writeNamed(const QByteArray& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;
    void makeFolder(const QString& name) const;

private:
    QTemporaryDir m_dir;
};

} // namespace wavelark::test
