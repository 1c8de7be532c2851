#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <sys/mount.h>

namespace wavelark::test {

// A small tmpfs mounted on a new folder, unmounted with the object. Remounted read-only it
// refuses every write, to root as well, as a system-wide install's folder does for its users.
// Mounting needs root, which the tests have in CI; isMounted() tells whether it worked.
class MountedFolder
{
public:
    explicit MountedFolder(const QString& path) : m_path(path)
    {
        QDir().mkpath(path);
        m_mounted = ::mount("tmpfs", encodedPath().constData(), "tmpfs", 0, Options) == 0;
    }
    ~MountedFolder()
    {
        if (m_mounted)
            ::umount2(encodedPath().constData(), MNT_DETACH);
    }
    MountedFolder(const MountedFolder&) = delete;
    MountedFolder& operator=(const MountedFolder&) = delete;

    bool isMounted() const { return m_mounted; }
    const QString& path() const { return m_path; }

    bool setReadOnly(bool readOnly) const
    {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        return ::mount(nullptr, encodedPath().constData(), nullptr, flags, Options) == 0;
    }

private:
    static constexpr const char* Options = "size=256k,mode=0755";

    QByteArray encodedPath() const { return QFile::encodeName(m_path); }

    QString m_path;
    bool m_mounted = false;
};

} // namespace wavelark::test
