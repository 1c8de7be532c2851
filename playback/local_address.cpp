#include "playback/local_address.h"

#include "platform/local_file.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wavelark {

namespace {

// What fits the status label beside "Cannot play: " and the reason.
constexpr qsizetype ShortPathChars = 24;

// Opened without waiting, in case a FIFO has taken the file's place since it was looked at.
std::optional<StreamFailure::Kind> openFailure(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? StreamFailure::Kind::NotFound : StreamFailure::Kind::Unreadable;
    struct stat info = {};
    // An empty file holds no sound; the kernel's files in /proc look empty and regular, and some
    // (/proc/kmsg) make a read wait for ever.
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
    ::close(fd);
    if (!regular)
        return StreamFailure::Kind::NotSoundFile;
    return std::nullopt;
}

} // namespace

std::optional<StreamFailure> localFileFailure(const QUrl& url)
{
    if (!url.isLocalFile())
        return std::nullopt;
    using Kind = StreamFailure::Kind;
    const QByteArray path = QFile::encodeName(url.toLocalFile());
    std::optional<Kind> failure;
    // A device is only looked at: opening one may have effects of its own (a terminal, a tape).
    switch (entryKind(path)) {
    case EntryKind::Missing:
        failure = Kind::NotFound;
        break;
    case EntryKind::Other:
        failure = Kind::NotSoundFile;
        break;
    case EntryKind::RegularFile:
        failure = openFailure(path);
        break;
    }
    if (!failure)
        return std::nullopt;
    return StreamFailure(*failure, 0, localFileName(url));
}

QString localFileName(const QUrl& url)
{
    const QString path = QDir::cleanPath(url.toLocalFile());
    if (path.size() <= ShortPathChars)
        return path;
    return path.section('/', -1, -1, QString::SectionSkipEmpty);
}

} // namespace wavelark
