#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace wavelark {

// The station files of a program folder and the changes the Channel Manager makes to them, for
// any part of the program that lists, creates, renames or deletes stations. The folder is given
// with a trailing "/". A station file's path is kept in the bytes the folder listing gave (see
// TFindFile), so that a name that is not valid UTF-8 still names its file.

// The keys of a station file.
struct Station
{
    QString name;
    QString lowUrl;
    QString highUrl;
    // The icon's address. Nothing leaves the file's Icon key as it is; an empty text clears it
    // where the file has one and writes no key where it has none, so that a file without an
    // icon stays as other readers know it.
    std::optional<QString> icon = std::nullopt;
};

// A station name made of any text, so that it can name the station's file: slashes would reach
// another folder and become dashes; line breaks and other hidden characters (a right-to-left
// override), blanks at either end and enclosing quotes would not read back from the Name key as
// written, and the file would not sort as its name; a name too long for a file name is cut as
// fittedStationName cuts it. The one rule for every station named by the program.
QString stationNameFor(QString text);

// The name cut at its end, never inside a character, so that the file of a station named the
// name followed by the suffix (" (2)") can be written: a safe write's temporary takes the file
// name and a few bytes more, within the file system's limit. Linear in the name's length.
QString fittedStationName(QString name, const QString& suffix = {});

// The file name of a station of that name: the name as its Name key is written, on one line,
// followed by ".station". Nothing for a name that would reach another folder or that a file
// name cannot hold: one with a slash, a backslash or a NUL.
std::optional<QString> stationFileName(const QString& name);

// A missing file or key reads as the empty text.
Station readStation(const QByteArray& stationFile);

// Writes Name, LowURL and HighURL in this order, then the icon as Station says, in one
// replacement of the file; a missing file
// is created, the file's other keys stay. A refused write throws Error("Unable to write to
// <path>") and leaves the file as it was.
void writeStation(const QByteArray& stationFile, const Station& station);

// Writes the station into the file named after it in the folder (see stationFileName), which
// is created, or keeps its other keys when it exists. Returns that file; nothing, and no file
// written, when the name cannot be a file name. Throws as writeStation does.
std::optional<QByteArray> createStation(const QString& folder, const Station& station);

// Writes the station into its file, then names the file after the station inside the folder.
// The file keeps its name when the station's name cannot be a file name, already reads as the
// file's name (a name from a Windows archive keeps its bytes), or names an entry that exists:
// that one is never replaced. A rename the file system refuses leaves the name as well, and
// none of these is reported. Returns the file's path afterwards. A refused write throws as
// writeStation does, before any rename.
QByteArray saveStation(const QByteArray& stationFile, const QString& folder,
                       const Station& station);

// Removes the temporaries that station writes killed on their way left in the folder (see
// removeStrayTemporaries): those of every name the station list would take for a station file.
void removeStrayStationTemporaries(const QString& folder);

// Deletes the station file at once. A folder of that name, or a file already gone, stays as it
// is; nothing is reported.
void deleteStation(const QByteArray& stationFile);

} // namespace wavelark
