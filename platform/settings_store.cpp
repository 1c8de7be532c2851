#include "platform/settings_store.h"

#include "platform/error.h"
#include "platform/local_file.h"
#include "platform/logging.h"
#include "platform/settings_text.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <functional>
#include <sys/file.h>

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

constexpr int LockWaitMs = 10'000;

// Where the folder takes no new files there is no lock file; the settings file is then written
// over in place (see replaceFileContent), so a lock on the file itself holds across writes.
bool writeUnderFileLock(const QString& fileName, const std::function<bool()>& write)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QDeadlineTimer deadline(LockWaitMs);
    while (::flock(file.handle(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK || deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return write();
}

// Copies of the program, and Qt's own tools, write the one file. Each write reads the file as
// it is and changes its one value under the lock that QSettings takes as well, so no write
// undoes another's. QLockFile takes over a lock whose owner was killed.
bool writeLocked(const QString& fileName, const std::function<bool()>& write)
{
    QLockFile lock(fileName + QStringLiteral(".lock"));
    // Another write holds it for a few milliseconds; QLockFile's own waiting sleeps 100 ms
    // and longer between its tries.
    const QDeadlineTimer deadline(LockWaitMs);
    while (!lock.tryLock(0) && lock.error() == QLockFile::LockFailedError && !deadline.hasExpired())
        QThread::msleep(2);
    if (lock.isLocked())
        return write();
    return lock.error() == QLockFile::PermissionError && writeUnderFileLock(fileName, write);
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
        throw Error(
            QCoreApplication::translate("SettingsStore", "Invalid data type for '%1'").arg(name));
    return value.text.left(value.text.indexOf(QChar(0)));
}

void SettingsAccess::writeString(const QString& name, const QString& text)
{
    const bool stored =
        m_open && writeLocked(m_location.fileName, [&] {
            return editFileContent(QFile::encodeName(m_location.fileName), [&](QByteArray bytes) {
                SettingsText settings(std::move(bytes));
                settings.setText(name, text);
                return settings.bytes();
            });
        });
    qCDebug(settingsLog) << "write" << name << (stored ? "stored" : "refused") << "in"
                         << m_location.fileName;
    if (!stored)
        throw Error(
            QCoreApplication::translate("SettingsStore", "Failed to set data for '%1'").arg(name));
}

} // namespace wavelark
