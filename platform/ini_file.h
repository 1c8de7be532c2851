#pragma once

#include "platform/local_file.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace wavelark {

// Values are single-line: CR and LF in a written value become blanks.
QString singleLineValue(QString value);

// An INI file with the semantics of the Windows profile routines (private-profile rules):
// the file is read afresh on every call, nothing is cached, and every write replaces the file
// so that readers never find it empty (see replaceFileContent). Reading never fails: anything
// but a regular file within the size cap reads as missing (see readRegularFile). A refused
// write throws Error("Unable to write to <path>").
class IniFile
{
public:
    using Entries = std::vector<std::pair<QString, QString>>;

    // Unsynced for a status file that need not outlive a power cut (see Durability).
    explicit IniFile(QString fileName, Durability durability = Durability::Synced);
    // The path's bytes as a directory listing gave them; the file name shown is their text.
    explicit IniFile(QByteArray localPath);

    const QString& fileName() const { return m_fileName; }

    // At most 2047 characters; the default when the file, section or key is missing.
    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    // Several keys from one reading of the file, each as readString with an empty default.
    QStringList readStrings(const QString& section, const QStringList& keys) const;
    void writeString(const QString& section, const QString& key, const QString& value);
    // The same result as writing the entries one by one, in one replacement of the file;
    // a file whose bytes would not change is left untouched.
    void writeStrings(const QString& section, const Entries& entries);

private:
    QByteArray m_path;
    QString m_fileName;
    Durability m_durability = Durability::Synced;
};

} // namespace wavelark
