#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace wavelark {

// An INI file with the semantics of the Windows profile routines (private-profile rules):
// the file is read afresh on every call, nothing is cached, and every write replaces the file
// atomically. Reading never fails; a refused write throws Error("Unable to write to <path>").
class IniFile
{
public:
    using Entries = std::vector<std::pair<QString, QString>>;

    explicit IniFile(QString fileName);

    const QString& fileName() const { return m_fileName; }

    // At most 2047 characters; the default when the file, section or key is missing.
    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    void writeString(const QString& section, const QString& key, const QString& value);
    // The same result as writing the entries one by one, in one replacement of the file;
    // a file whose bytes would not change is left untouched.
    void writeStrings(const QString& section, const Entries& entries);
    void deleteKey(const QString& section, const QString& key);
    void eraseSection(const QString& section);

private:
    QString m_fileName;
};

} // namespace wavelark
