#include "platform/settings_store.h"

#include "platform/error.h"
#include "platform/local_file.h"
#include "platform/settings_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace wavelark {

SettingsLocation SettingsLocation::standard()
{
    const QString configFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return {configFolder + QStringLiteral("/Quillmoor/Wavelark.conf")};
}

void removeStraySettingsTemporaries(const SettingsLocation& location)
{
    const QFileInfo info(location.fileName);
    removeStrayTemporaries(QFile::encodeName(info.absolutePath()),
                           QFile::encodeName(info.fileName()));
}

namespace {

// Creating the key means creating the file and the folders above it, as the registry creates
// every missing key along the path. The key is opened with full access, so a file the user
// may read but not write does not count as opened: writes after a successful open must work.
bool createStoreFile(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (fileName.isEmpty() || info.isDir())
        return false;
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    if (info.exists() && !info.isFile())
        return false;
    QFile file(fileName);
    return file.open(QIODevice::ReadWrite | QIODevice::Append);
}

} // namespace

bool SettingsAccess::openKey()
{
    m_open = createStoreFile(m_location.fileName);
    return m_open;
}

QString SettingsAccess::readString(const QString& name) const
{
    if (!m_open)
        return {};
    const std::optional<QByteArray> bytes = readRegularFile(QFile::encodeName(m_location.fileName));
    const StoredValue value = SettingsText(bytes.value_or(QByteArray())).value(name);
    if (value.kind == StoredValue::Kind::Other)
        throw Error(QStringLiteral("Invalid data type for '%1'").arg(name));
    return value.text.left(value.text.indexOf(QChar(0)));
}

void SettingsAccess::writeString(const QString& name, const QString& text)
{
    const bool stored =
        m_open && editFileContent(QFile::encodeName(m_location.fileName), [&](QByteArray bytes) {
            SettingsText settings(std::move(bytes));
            settings.setText(name, text);
            return settings.bytes();
        });
    if (!stored)
        throw Error(QStringLiteral("Failed to set data for '%1'").arg(name));
}

} // namespace wavelark
