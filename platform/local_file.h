#pragma once

#include <QByteArray>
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

// Replaces a regular file's content, or creates the file; false when refused. Readers see
// the old or the new bytes: the new ones go to a temporary beside the file that then takes
// its place. Where the folder refuses new files but the file itself is writable, the new bytes
// are written over the old ones and the file is then cut to length, so a reader, or a kill,
// never finds it empty.
bool replaceFileContent(const QByteArray& path, const QByteArray& bytes);

// Removes the temporaries "<fileName>.XXXXXX" in the folder that a replacement killed on its
// way left behind.
void removeStrayTemporaries(const QByteArray& folder, const QByteArray& fileName);

} // namespace wavelark
