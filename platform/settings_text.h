#pragma once

#include <QByteArray>
#include <QString>

namespace wavelark {

// A value as the settings file holds it: missing, text, or something else (a list, a byte
// array, a number stored by another tool), which the store reports as not a string.
struct StoredValue
{
    enum class Kind { Missing, Text, Other };

    Kind kind = Kind::Missing;
    QString text;

    bool operator==(const StoredValue&) const = default;
};

// The settings file's text in QSettings' INI format, the format of every earlier settings
// file, so that those and Qt's own tools read and write it as before. Only the values at the
// top level ("[General]") are read and written. An edit changes the lines of that one value and
// leaves every other byte of the file as it was, sections, comments and values of other types
// included; in a file that would then read otherwise (a line edited by hand that runs on over
// the lines after it), the file is made anew from the top-level values as they read, followed
// by the lines of the other groups. The text is made here and written by the caller, whole.
class SettingsText
{
public:
    explicit SettingsText(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    const QByteArray& bytes() const { return m_bytes; }

    // As QSettings reads it: the last line of that name counts.
    StoredValue value(const QString& name) const;
    // The value as QSettings writes a text value.
    void setText(const QString& name, const QString& text);

private:
    QByteArray m_bytes;
};

} // namespace wavelark
