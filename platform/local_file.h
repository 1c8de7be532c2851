#pragma once

#include <QByteArray>
#include <functional>
#include <optional>

namespace wavelark {

// Paths here are the bytes the file system uses, kept exactly as a directory listing returned
// them: a name unpacked from a Windows archive need not be valid UTF-8.

// The most a file we read but did not make may hold; far above any station file.
inline constexpr qint64 MaxReadBytes = 16 * 1024 * 1024;

enum class EntryKind { Missing, RegularFile, Other };

// What the path names once links are followed; a dangling link is missing.
EntryKind entryKind(const QByteArray& path);

// The content of a regular file (after following links). Anything else, a FIFO, a device, a
// folder, a missing file or one larger than the cap, gives nothing; opening never blocks.
std::optional<QByteArray> readRegularFile(const QByteArray& path, qint64 cap = MaxReadBytes);

// Whether a replacement reaches the disk before it takes the old file's place. A status file
// rewritten every second for other programs to read need not outlive a power cut, and a sync
// each time would keep the disk busy for nothing.
enum class Durability { Synced, Unsynced };

// Replaces a regular file's content, or creates the file; false when refused, with the errno
// value of the step that failed in `error` when given. The file holds either its old bytes or
// all of the new ones: the new ones go to a temporary beside the file, every write, the sync (if
// Synced) and the close are checked, and only then does the temporary take the file's place.
// Where the folder refuses new files but the file itself is writable, the room for the new bytes
// is taken first, then they are written over the old ones and the file is cut to length, so a
// reader, or a kill, never finds it empty, and a full disk or the file-size limit leaves it as
// it was.
bool replaceFileContent(const QByteArray& path, const QByteArray& bytes, int* error = nullptr,
                        Durability durability = Durability::Synced);
// The longest file name, in bytes, that a replacement can create: its temporary takes the name
// and ".XXXXXX", which has to fit the file system's limit of 255 too.
inline constexpr int MaxReplaceableNameBytes = 255 - 7;

// Replaces the file's content with what the edit makes of it: a missing file reads as empty,
// anything but a regular file within the size cap is refused. A file whose bytes would not
// change is left untouched. False when the file cannot be read or replaced.
bool editFileContent(const QByteArray& path,
                     const std::function<QByteArray(QByteArray bytes)>& edit,
                     Durability durability = Durability::Synced);

// Moves the entry to a name that must not exist yet: an existing entry there, a dangling link
// included, is never replaced. False when it did not move (the name exists, the file system
// refuses it, or the source is gone); everything then stays as it was.
bool renameWithoutReplacing(const QByteArray& from, const QByteArray& to);

// Removes a file. False when it could not (a folder, a file already gone); nothing changes then.
bool removeFile(const QByteArray& path);

// Removes the temporaries "<name>.XXXXXX" in the folder that a replacement killed on its way
// left behind, for the names that `replaces` accepts. A temporary that a replacement running
// now, in this or another process, is writing is never removed: each is held under a lock that
// ends with its writer.
void removeStrayTemporaries(const QByteArray& folder,
                            const std::function<bool(QByteArrayView fileName)>& replaces);
// The same for the one file name.
void removeStrayTemporaries(const QByteArray& folder, const QByteArray& fileName);

// Past the file-size limit (ulimit -f) the kernel sends SIGXFSZ, which ends the program without
// a word. Ignored, the write fails with EFBIG instead and takes the error path of a full disk.
void ignoreFileSizeLimitSignal();

} // namespace wavelark
