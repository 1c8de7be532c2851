#include "platform/local_file.h"

#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace wavelark {

namespace {

constexpr int TemporaryNameLength = 6;
static_assert(MaxReplaceableNameBytes == NAME_MAX - 1 - TemporaryNameLength);
constexpr int TemporaryNameTries = 100;
// As the kernel stops resolving links.
constexpr int MaxLinkDepth = 40;

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    // close() is where a delayed write error of some file systems shows.
    int close() { return ::close(std::exchange(m_fd, -1)) == 0 ? 0 : errno; }

private:
    int m_fd;
};

// The steps below give 0 when done and the errno value of the failure otherwise.

// A short write is no success: the next write says why (ENOSPC, EFBIG past the size limit).
int writeAll(int fd, const QByteArray& bytes, off_t offset)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), offset + done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return EIO;
        done += written;
    }
    return 0;
}

// As QSaveFile: the data reaches the disk before the name does. A file system that has nothing
// to sync is no failure; one that reports a lost write is.
int syncData(int fd)
{
    if (::fdatasync(fd) == 0 || errno == EINVAL || errno == EROFS)
        return 0;
    return errno;
}

// Takes the disk space for `size` bytes without changing the length, so that the writes that
// follow cannot run out of room halfway. A file system that cannot reserve is written without.
int reserveSpace(int fd, off_t size)
{
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) == 0 || errno == EOPNOTSUPP ||
        errno == ENOSYS)
        return 0;
    return errno;
}

// Like QSaveFile, a link is replaced by writing its final target, not the link itself.
QByteArray resolvedLinks(QByteArray path)
{
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        char target[4096];
        const ssize_t length = ::readlink(path.constData(), target, sizeof target);
        if (length <= 0 || length == ssize_t(sizeof target))
            return path;
        const QByteArray link(target, length);
        path = link.startsWith('/') ? link : path.left(path.lastIndexOf('/') + 1) + link;
    }
    return path;
}

QByteArray randomSuffix()
{
    static constexpr char chars[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(TemporaryNameLength, Qt::Uninitialized);
    for (char& c : suffix)
        c = chars[QRandomGenerator::global()->bounded(int(sizeof chars - 1))];
    return suffix;
}

// A temporary is held under an exclusive flock from its creation until it has taken the file's
// place, so that the clean-up of strays (removeStrayTemporaries) knows it from one that a killed
// writer left: the kernel lets go of the lock of a process that ends in any way. The clean-up
// may have taken a new temporary's lock first, between its creation and the writer's lock; it
// then removes the file, which the writer sees by its link count and tries another name.
int createHeldTemporary(const QByteArray& target, QByteArray& temporary)
{
    int openError = EEXIST;
    for (int i = 0; i < TemporaryNameTries && (openError == EEXIST || openError == ENOENT); ++i) {
        temporary = target + '.' + randomSuffix();
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        openError = fd < 0 ? errno : 0;
        if (fd < 0)
            continue;
        // Where the file system has no locks, the temporary goes unheld, as it used to.
        ::flock(fd, LOCK_EX);
        struct stat info
        {
        };
        if (::fstat(fd, &info) != 0 || info.st_nlink > 0)
            return fd;
        ::close(fd);
        openError = ENOENT;
    }
    return -openError;
}

// `existing` is the target's status when there is one; the new file keeps its permissions.
int replaceThroughTemporary(const QByteArray& target, const QByteArray& bytes,
                            const struct stat* existing, Durability durability)
{
    QByteArray temporary;
    const int fd = createHeldTemporary(target, temporary);
    if (fd < 0)
        return -fd;
    FileDescriptor file(fd);
    // The lock lasts while any descriptor of the open file does: this one keeps it until the
    // rename is done, after the checked close of the other.
    const FileDescriptor lockHolder(::dup(fd));
    if (existing)
        ::fchmod(fd, existing->st_mode & 07777);
    int failure = writeAll(fd, bytes, 0);
    if (failure == 0 && durability == Durability::Synced)
        failure = syncData(fd);
    if (failure == 0)
        failure = file.close();
    if (failure == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        failure = errno;
    if (failure != 0)
        ::unlink(temporary.constData());
    return failure;
}

// The file never gets shorter than the old or the new content. A growing file is lengthened
// first: a write past the end makes the new length visible only once its bytes are copied, and
// a reader in between would find the new text cut at the old length. Until the new bytes are
// in, the old text is followed by zeros, which an INI reader passes over as a line of its own.
int overwriteInPlace(const QByteArray& target, const QByteArray& bytes)
{
    FileDescriptor file(::open(target.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info
    {
    };
    if (!file.isOpen() || ::fstat(file.get(), &info) != 0)
        return errno;
    if (!S_ISREG(info.st_mode))
        return EINVAL;
    const bool grows = bytes.size() > info.st_size;
    int failure = grows ? reserveSpace(file.get(), bytes.size()) : 0;
    if (failure == 0 && grows && ::ftruncate(file.get(), bytes.size()) != 0)
        failure = errno;
    if (failure == 0)
        failure = writeAll(file.get(), bytes, 0);
    if (failure == 0 && !grows && ::ftruncate(file.get(), bytes.size()) != 0)
        failure = errno;
    const int closeFailure = file.close();
    return failure != 0 ? failure : closeFailure;
}

int replacement(const QByteArray& path, const QByteArray& bytes, Durability durability)
{
    if (path.isEmpty())
        return ENOENT;
    const QByteArray target = resolvedLinks(path);
    struct stat info
    {
    };
    const bool exists = ::stat(target.constData(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode))
        return EINVAL;
    // A target the user may not write is refused, as Windows refuses it, where a rename
    // would replace it.
    if (exists && ::access(target.constData(), W_OK) != 0)
        return errno;
    const int failure =
        replaceThroughTemporary(target, bytes, exists ? &info : nullptr, durability);
    // A folder that refuses new files may still hold a file the user may write.
    const bool folderRefuses = failure == EACCES || failure == EPERM;
    return exists && folderRefuses ? overwriteInPlace(target, bytes) : failure;
}

// The name of the file that a temporary of that name replaces; nothing for other names.
std::optional<QByteArrayView> replacedBy(QByteArrayView name)
{
    const qsizetype dot = name.size() - 1 - TemporaryNameLength;
    if (dot < 1 || name[dot] != '.')
        return std::nullopt;
    for (const char c : name.sliced(dot + 1)) {
        if (!(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9'))
            return std::nullopt;
    }
    return name.first(dot);
}

// Only a regular file that no writer holds goes (see createHeldTemporary). The name is looked up
// again under the lock: the writer may have renamed the file to its place meanwhile, and the
// name may since belong to a new temporary.
void removeUnheldTemporary(const QByteArray& path)
{
    const FileDescriptor file(
        ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened
    {
    };
    struct stat named
    {
    };
    if (!file.isOpen() || ::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        ::flock(file.get(), LOCK_EX | LOCK_NB) != 0)
        return;
    if (::lstat(path.constData(), &named) == 0 && named.st_dev == opened.st_dev &&
        named.st_ino == opened.st_ino)
        ::unlink(path.constData());
}

} // namespace

EntryKind entryKind(const QByteArray& path)
{
    struct stat info
    {
    };
    if (path.isEmpty() || ::stat(path.constData(), &info) != 0)
        return EntryKind::Missing;
    return S_ISREG(info.st_mode) ? EntryKind::RegularFile : EntryKind::Other;
}

std::optional<QByteArray> readRegularFile(const QByteArray& path, qint64 cap)
{
    // Looking before opening: opening a device can have effects of its own, and opening a FIFO
    // without O_NONBLOCK waits for a writer.
    if (entryKind(path) != EntryKind::RegularFile)
        return std::nullopt;
    const FileDescriptor file(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info
    {
    };
    if (!file.isOpen() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_size > cap)
        return std::nullopt;
    // The size is only a hint: the file may grow while it is read, so the cap counts the bytes.
    QByteArray bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            return bytes;
        if (bytes.size() + count > cap)
            return std::nullopt;
        bytes.append(buffer, count);
    }
}

bool replaceFileContent(const QByteArray& path, const QByteArray& bytes, int* error,
                        Durability durability)
{
    const int failure = replacement(path, bytes, durability);
    if (error)
        *error = failure;
    return failure == 0;
}

bool editFileContent(const QByteArray& path,
                     const std::function<QByteArray(QByteArray bytes)>& edit, Durability durability)
{
    const EntryKind kind = entryKind(path);
    if (kind == EntryKind::Other)
        return false;
    const std::optional<QByteArray> before =
        kind == EntryKind::Missing ? QByteArray() : readRegularFile(path);
    if (!before)
        return false;
    const QByteArray after = edit(*before);
    return (kind == EntryKind::RegularFile && after == *before) ||
           replaceFileContent(path, after, nullptr, durability);
}

bool renameWithoutReplacing(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // The file system lacks the no-replace flag: a hard link fails just as atomically on an
    // existing name.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return true;
    }
    if (errno != EPERM && errno != EOPNOTSUPP)
        return false;
    // Nor hard links (FAT): look first; only another program could slip in between.
    struct stat existing
    {
    };
    return ::lstat(to.constData(), &existing) != 0 && errno == ENOENT &&
           ::rename(from.constData(), to.constData()) == 0;
}

bool removeFile(const QByteArray& path)
{
    return ::unlink(path.constData()) == 0;
}

void removeStrayTemporaries(const QByteArray& folder,
                            const std::function<bool(QByteArrayView fileName)>& replaces)
{
    struct DirCloser
    {
        void operator()(DIR* dir) const { ::closedir(dir); }
    };
    const std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.constData()));
    if (!dir)
        return;
    const QByteArray prefix = folder.endsWith('/') ? folder : folder + '/';
    while (const dirent* entry = ::readdir(dir.get())) {
        const QByteArrayView name(entry->d_name);
        const std::optional<QByteArrayView> target = replacedBy(name);
        if (target && replaces(*target))
            removeUnheldTemporary(prefix + name.toByteArray());
    }
}

void removeStrayTemporaries(const QByteArray& folder, const QByteArray& fileName)
{
    if (!fileName.isEmpty())
        removeStrayTemporaries(folder, [&](QByteArrayView name) { return name == fileName; });
}

void ignoreFileSizeLimitSignal()
{
    ::signal(SIGXFSZ, SIG_IGN);
}

} // namespace wavelark
