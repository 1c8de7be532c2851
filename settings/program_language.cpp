#include "settings/program_language.h"

#include "platform/error.h"
#include "platform/local_file.h"
#include "settings/settings_values.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

namespace wavelark {

namespace {

Q_LOGGING_CATEGORY(languageLog, "wavelark.language", QtWarningMsg)

// A translation of every text of the program takes some tens of kilobytes.
constexpr qint64 MaxLanguageBytes = 4 * 1024 * 1024;

// Only a file of the folder itself: the stored value is a file name.
bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains(u'/') && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

} // namespace

const QString ProgramLanguage::English = QStringLiteral("English");

ProgramLanguage::ProgramLanguage(QString languageFolder) : m_folder(std::move(languageFolder)) {}

ProgramLanguage::~ProgramLanguage()
{
    removeTranslators();
}

void ProgramLanguage::removeTranslators()
{
    for (std::unique_ptr<QTranslator>* translator : {&m_program, &m_qt}) {
        if (*translator)
            QCoreApplication::removeTranslator(translator->get());
        translator->reset();
    }
    m_programBytes.clear();
}

bool ProgramLanguage::use(const QString& fileName)
{
    removeTranslators();
    if (fileName == English || !isPlainFileName(fileName))
        return false;
    const QString path = m_folder + fileName;
    // The translator reads from these bytes for as long as it is installed.
    m_programBytes =
        readRegularFile(QFile::encodeName(path), MaxLanguageBytes).value_or(QByteArray());
    auto program = std::make_unique<QTranslator>();
    if (!program->load(reinterpret_cast<const uchar*>(m_programBytes.constData()),
                       int(m_programBytes.size())) ||
        program->isEmpty()) {
        m_programBytes.clear();
        qCWarning(languageLog) << "Not a translation, the texts stay English:" << path;
        return false;
    }
    // Qt's own texts first, so that ours come before them where both translate a text.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(program->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        m_qt = std::move(qt);
    }
    QCoreApplication::installTranslator(program.get());
    m_program = std::move(program);
    qCDebug(languageLog) << "Texts in" << m_program->language() << "from" << path;
    return true;
}

bool ProgramLanguage::useStored(const SettingsLocation& settings)
{
    try {
        SettingsAccess access(settings);
        return use(access.openKey() ? access.readString(SettingsValues::Language) : QString());
    } catch (const Error& error) {
        qCWarning(languageLog) << error.message();
        return use(QString());
    }
}

} // namespace wavelark
