#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace wavelark::test {

// A small tmpfs mounted on a new folder, unmounted with the object: a file system that refuses
// writes to root as well, once remounted read-only or filled up. Mounting needs root, which the
// tests have in CI; isMounted() tells whether it worked, failure() why not.
class MountedFolder
{
public:
    explicit MountedFolder(const QString& path) : m_path(path)
    {
        QDir().mkpath(path);
        m_mounted = ::mount("tmpfs", encodedPath().constData(), "tmpfs", 0, Options) == 0;
        if (!m_mounted)
            m_failure = std::strerror(errno);
    }
    ~MountedFolder()
    {
        if (m_mounted)
            ::umount2(encodedPath().constData(), MNT_DETACH);
    }
    MountedFolder(const MountedFolder&) = delete;
    MountedFolder& operator=(const MountedFolder&) = delete;

    bool isMounted() const { return m_mounted; }
    const std::string& failure() const { return m_failure; }
    const QString& path() const { return m_path; }

    // As a system-wide install's folder is for its users.
    bool setReadOnly(bool readOnly) const
    {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        return ::mount(nullptr, encodedPath().constData(), nullptr, flags, Options) == 0;
    }

    // Takes every free page with a file "filler" of its own.
    void fill() const
    {
        const QByteArray filler = QFile::encodeName(m_path + QStringLiteral("/filler"));
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const QByteArray chunk(64 * 1024, '\0');
        while (::write(fd, chunk.constData(), chunk.size()) > 0) {
        }
        const int error = errno;
        ::close(fd);
        ASSERT_EQ(error, ENOSPC);
    }

    // The immutable attribute on the folder `name`: even root may then make no new file in it,
    // while the files already there stay writable.
    void refuseNewFiles(const QString& name) const
    {
        const QByteArray folder = QFile::encodeName(m_path + QLatin1Char('/') + name);
        const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        int flags = 0;
        ASSERT_EQ(::ioctl(fd, FS_IOC_GETFLAGS, &flags), 0);
        flags |= FS_IMMUTABLE_FL;
        ASSERT_EQ(::ioctl(fd, FS_IOC_SETFLAGS, &flags), 0) << std::strerror(errno);
        ::close(fd);
    }

private:
    static constexpr const char* Options = "size=256k,mode=0755";

    QByteArray encodedPath() const { return QFile::encodeName(m_path); }

    QString m_path;
    bool m_mounted = false;
    std::string m_failure;
};

} // namespace wavelark::test
