#pragma once

#include "platform/settings_store.h"

#include <QByteArray>
#include <QString>
#include <memory>

class QTranslator;

namespace wavelark {

// The language of the program's texts: a compiled translation from the program folder's
// Languages/, chosen by its file name, with Qt's own translation for the standard buttons of
// its boxes. Installing one makes every window retranslate at once. "English", a name that is
// no file there and a file that is no translation leave the texts as they stand, without a word:
// a language that cannot be had is no reason to stop the user.
class ProgramLanguage
{
public:
    // languageFolder ends with a "/".
    explicit ProgramLanguage(QString languageFolder);
    ~ProgramLanguage();
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

    // The row of the Options dialog that stands for the texts as they stand.
    static const QString English;

    // True when the texts now show in the language of that file.
    bool use(const QString& fileName);
    // The language that the stored "Language" names; English where it cannot be read.
    bool useStored(const SettingsLocation& settings);

private:
    void removeTranslators();

    QString m_folder;
    // A translator reads from these bytes as long as it is installed.
    QByteArray m_programBytes;
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
};

} // namespace wavelark
