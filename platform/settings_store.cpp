#include "platform/settings_store.h"

#include "platform/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace wavelark {

SettingsLocation SettingsLocation::standard()
{
    const QString configFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return {configFolder + QStringLiteral("/Quillmoor/Wavelark.conf")};
}

SettingsAccess::SettingsAccess(SettingsLocation location) : m_location(std::move(location)) {}

SettingsAccess::~SettingsAccess() = default;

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
    if (!createStoreFile(m_location.fileName))
        return false;
    m_settings = std::make_unique<QSettings>(m_location.fileName, QSettings::IniFormat);
    // A folder that refuses new files still holds a writable file; update that in place.
    m_settings->setAtomicSyncRequired(false);
    return true;
}

QString SettingsAccess::readString(const QString& name) const
{
    if (!m_settings)
        return {};
    const QVariant value = m_settings->value(name);
    if (!value.isValid())
        return {};
    if (value.typeId() != QMetaType::QString)
        throw Error(QStringLiteral("Invalid data type for '%1'").arg(name));
    const QString text = value.toString();
    return text.left(text.indexOf(QChar(0)));
}

void SettingsAccess::writeString(const QString& name, const QString& text)
{
    if (!m_settings)
        throw Error(QStringLiteral("Failed to set data for '%1'").arg(name));
    m_settings->setValue(name, text);
    m_settings->sync();
    if (m_settings->status() == QSettings::AccessError)
        throw Error(QStringLiteral("Failed to set data for '%1'").arg(name));
}

void SettingsAccess::deleteValue(const QString& name)
{
    if (!m_settings)
        return;
    m_settings->remove(name);
    m_settings->sync();
}

} // namespace wavelark
