#include "platform/local_file.h"

#include <QRandomGenerator>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace wavelark {

namespace {

constexpr int TemporaryNameLength = 6;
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
    bool close() { return ::close(std::exchange(m_fd, -1)) == 0; }

private:
    int m_fd;
};

bool writeAll(int fd, const QByteArray& bytes, off_t offset)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), offset + done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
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

enum class Outcome { Done, NoTemporary, Failed };

Outcome replaceThroughTemporary(const QByteArray& target, const QByteArray& bytes,
                                std::optional<mode_t> keptMode)
{
    QByteArray temporary;
    int fd = -1;
    for (int i = 0; i < TemporaryNameTries && fd < 0; ++i) {
        temporary = target + '.' + randomSuffix();
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return errno == EACCES || errno == EPERM ? Outcome::NoTemporary : Outcome::Failed;
    FileDescriptor file(fd);
    if (keptMode)
        ::fchmod(fd, *keptMode);
    const bool written = writeAll(fd, bytes, 0);
    // As QSaveFile: the data reaches the disk before the name does; an error here is not fatal.
    ::fdatasync(fd);
    if (written && file.close() && ::rename(temporary.constData(), target.constData()) == 0)
        return Outcome::Done;
    ::unlink(temporary.constData());
    return Outcome::Failed;
}

// The file never gets shorter than the old or the new content. A growing file is lengthened
// first: a write past the end makes the new length visible only once its bytes are copied, and
// a reader in between would find the new text cut at the old length. Until the new bytes are
// in, the old text is followed by zeros, which an INI reader passes over as a line of its own.
bool overwriteInPlace(const QByteArray& target, const QByteArray& bytes)
{
    FileDescriptor file(::open(target.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info
    {
    };
    if (!file.isOpen() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    const bool grows = bytes.size() > info.st_size;
    const bool written = (!grows || ::ftruncate(file.get(), bytes.size()) == 0) &&
                         writeAll(file.get(), bytes, 0) &&
                         (grows || ::ftruncate(file.get(), bytes.size()) == 0);
    return file.close() && written;
}

bool isTemporaryOf(const QByteArray& name, const QByteArray& fileName)
{
    if (name.size() != fileName.size() + 1 + TemporaryNameLength || !name.startsWith(fileName) ||
        name[fileName.size()] != '.')
        return false;
    for (const char c : name.sliced(fileName.size() + 1)) {
        if (!(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9'))
            return false;
    }
    return true;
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

bool replaceFileContent(const QByteArray& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return false;
    const QByteArray target = resolvedLinks(path);
    struct stat info
    {
    };
    const bool exists = ::stat(target.constData(), &info) == 0;
    // A target the user may not write is refused, as Windows refuses it, where a rename
    // would replace it.
    if (exists && (!S_ISREG(info.st_mode) || ::access(target.constData(), W_OK) != 0))
        return false;
    const std::optional<mode_t> keptMode =
        exists ? std::optional<mode_t>(info.st_mode & 07777) : std::nullopt;
    switch (replaceThroughTemporary(target, bytes, keptMode)) {
    case Outcome::Done:
        return true;
    case Outcome::Failed:
        return false;
    case Outcome::NoTemporary:
        break;
    }
    return exists && overwriteInPlace(target, bytes);
}

void removeStrayTemporaries(const QByteArray& folder, const QByteArray& fileName)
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
        const QByteArray name(entry->d_name);
        struct stat info
        {
        };
        const QByteArray path = prefix + name;
        if (isTemporaryOf(name, fileName) && ::lstat(path.constData(), &info) == 0 &&
            S_ISREG(info.st_mode))
            ::unlink(path.constData());
    }
}

} // namespace wavelark
