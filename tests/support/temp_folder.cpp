/*
 * Puts files into a temporary folder for tests and reads them back; failed writes throw, so a test
 * does not run on with incomplete input.
 */
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <stdexcept>

namespace wavelark::test {

TempFolder::TempFolder()
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

void TempFolder::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file " + name.toStdString());
}

QByteArray TempFolder::writeNamed(const QByteArray& name, const QByteArray& bytes) const
{
    // The name is appended as raw bytes, since a detour through QString could change them.
    const QByteArray path = QFile::encodeName(slashed()) + name;
    std::FILE* file = std::fopen(path.constData(), "wb");
    const bool written =
        file && std::fwrite(bytes.constData(), 1, bytes.size(), file) == size_t(bytes.size());
    // fclose() writes out the buffer, so a late write error shows here; it comes before the test
    // of `written` so that a short write still closes the file.
    if (!file || std::fclose(file) != 0 || !written)
        throw std::runtime_error("cannot write test file " + path.toStdString());
    return path;
}

QByteArray TempFolder::read(const QString& name) const
{
    QFile file(filePath(name));
    // A missing file reads like an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void TempFolder::makeFolder(const QString& name) const
{
    QDir(path()).mkpath(name);
}

} // namespace wavelark::test
